#pragma once

#include "info/about_window_layout.h"
#include "platform/form.h"
#include "platform/launcher.h"
#include "platform/message_box.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "policies/policies.h"
#include "texts/texts.h"

namespace vexmira {

struct AboutServices {
  Registry& registry;
  Launcher& launcher;
  Shell& shell;
  MessageBoxes& message_boxes;
  // In the language in use when the window is made.
  const Texts& texts;
  // Read again by the program when they change; PoliciesChanged() follows.
  const Policies& policies = NoPolicies();
};

// The about window: title, version, a description, the home-page link, OK
// and "System Info...". Its load sets the caption, title and version. When
// policies are in force, a line names them, so a helpdesk can see them.
class AboutWindow {
 public:
  AboutWindow(FormBackend& forms, AboutServices services);

  // Show, Unload and the controls. OK, Enter, Esc and the close box unload it.
  FormOf<AboutControl>& form() { return form_; }

  // The policies were read again: an open window is made again when the line
  // naming them changed.
  void PoliciesChanged();

 private:
  std::string PoliciesNote() const;
  void LoadSteps();
  void SysInfoClick();

  AboutServices services_;
  FormOf<AboutControl> form_;
  std::string shown_note_;  // as of the last load
};

}  // namespace vexmira
