#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/form_declaration.h"
#include "platform/look.h"
#include "platform/types.h"

namespace vexmira {

// The run-time state of one control. The form object holds it; a backend shows it.
struct ControlState {
  std::string text;
  int value = 0;                     // check box; label: 1 a chosen row
  std::vector<std::string> entries;  // list box, in the order added
  int selected = -1;                 // list box; -1: none
  bool enabled = true;               // false: shown greyed, takes no input
};

// What a backend reports about the user's actions on a window. Controls are
// given by their index in FormSpec::controls.
class FormEvents {
 public:
  virtual ~FormEvents() = default;
  virtual void UserClicked(int control) = 0;  // button, picture, label
  virtual void UserToggled(int control) = 0;  // check box clicked or space pressed
  virtual void UserEdited(int control, const std::string& text) = 0;
  virtual void UserSelected(int control, int index) = 0;  // list box
  virtual void UserKeyDown(int control, int key_code, int shift_state) = 0;
  // Whether a text box takes Enter or Esc itself. Otherwise they are dialog
  // keys: Enter the default button, Esc the cancel button.
  virtual bool TakesKey(int control, int key_code) const = 0;
  virtual void UserClosed() = 0;  // the close box or Alt+F4
  virtual void UserDeactivated() = 0;  // another window took the focus
  virtual void UserMoved() = 0;        // the window moved or changed its size
  // Every window message before the form's own handling; an answer ends it.
  virtual std::optional<std::intptr_t> Message(std::uint32_t message, std::uintptr_t wparam,
                                               std::intptr_t lparam) = 0;
};

// One live window. Destroying the object destroys the window.
class FormWindow {
 public:
  virtual ~FormWindow() = default;
  virtual WindowId id() const = 0;
  virtual bool visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void ShowText(int control, const std::string& text) = 0;
  virtual void ShowValue(int control, int value) = 0;
  virtual void ShowEntries(int control, const std::vector<std::string>& entries, int selected) = 0;
  virtual void ShowSelection(int control, int selected) = 0;
  virtual void ShowEnabled(int control, bool enabled) = 0;
  // Gives a text box the focus with all its text selected, so typing replaces it.
  virtual void SelectAllText(int control) = 0;
  // Readies a hidden window for another load, as a new window would be: its
  // declared place and size, no remembered focus, caret or undo. False when it
  // cannot be (minimised or maximised, say): the form makes a new one then.
  virtual bool Renew() = 0;
  // The platform handle of a made control; 0 when it has none yet.
  virtual WindowId ControlHandle(int control) const = 0;
  // Shows the window, without taking the focus, right under the control with
  // that handle (of another window, which then owns it), as wide as the
  // control and `client_height` twips high.
  virtual void ShowUnder(WindowId control, int client_height) = 0;
};

// Makes windows from form declarations: the real one for the program, a fake for tests.
class FormBackend {
 public:
  virtual ~FormBackend() = default;
  // A hidden window showing `caption` and `state` (one entry per control).
  virtual std::unique_ptr<FormWindow> Create(const FormSpec& spec, const std::string& caption,
                                             const std::vector<ControlState>& state,
                                             FormEvents& events) = 0;
  // Takes a window its form is done with. From now on nothing it does reaches
  // the form; it is destroyed once no handler of it runs any more, so a
  // handler may unload its own form and go on.
  virtual void Dispose(std::unique_ptr<FormWindow> window) { window.reset(); }
  // How every window is painted: the open ones repaint at once when it differs
  // from what they show, later ones are made with it. Light until set.
  virtual void SetLook(Look look) = 0;
  // Whether the system's high-contrast setting is on.
  virtual bool HighContrast() const = 0;
  // The face that windows made from now on draw in place of the forms' default
  // face ("" keeps it): a language may need glyphs the default lacks.
  virtual void SetFace(std::string face) = 0;
};

}  // namespace vexmira
