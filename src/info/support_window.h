#pragma once

#include "info/support_window_layout.h"
#include "platform/form.h"
#include "platform/shell.h"
#include "texts/texts.h"

namespace vexmira {

// The support window: an appeal to recommend the product and "Click here",
// which opens the recommendation page and leaves the window open.
class SupportWindow {
 public:
  // Each showing reads its texts in the language in use then.
  SupportWindow(FormBackend& forms, Shell& shell, const Texts& texts);

  // Show, Unload and the controls. The close box unloads it.
  FormOf<SupportControl>& form() { return form_; }

 private:
  Shell& shell_;
  FormOf<SupportControl> form_;
};

}  // namespace vexmira
