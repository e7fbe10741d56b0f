#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/form_backend.h"
#include "platform/form_declaration.h"
#include "platform/types.h"

namespace vexmira {

// One form of the program: its declaration, its handlers and, while loaded, its
// window. There is one Form object per form, so each window exists at most once.
//
//   Load   creates the window (hidden) and runs the load handler; nothing when loaded.
//   Show   loads when needed and makes the window visible (modeless, no owner).
//   Hide   makes it invisible; it stays loaded.
//   Unload runs the unload handler and destroys the window; the controls go back
//          to their design state and a later Load makes a new window with a new id.
//          A form declared with reuse_window hides its window instead and the next
//          Load takes it again, made like new; to its callers it is unloaded all
//          the same (loaded() false, id() 0, the same handlers run).
//
// Control state lives here and is reachable whether or not the window exists;
// changes made while unloaded are shown by the next load. A check box's or list
// box's click handler runs whenever its value or selection changes, by the user
// or by code. Handlers stay set across loads. Controls are named through the
// form's control enum (FormOf below), so a wrong name does not compile; a
// declaration whose rows are not in that enum's order, or with a label whose
// underlined letter leads to no control that takes the focus, is refused.
class Form : private FormEvents {
 public:
  using Handler = std::function<void()>;
  using KeyHandler = std::function<void(int key_code, int shift_state)>;
  // Sees every window message first; an answer ends its handling.
  using MessageHandler = std::function<std::optional<std::intptr_t>(
      std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam)>;

  Form(FormSpec spec, FormBackend& backend);
  ~Form() override;  // destroys the window without running the unload handler
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  void OnLoad(Handler handler) { on_load_ = std::move(handler); }
  void OnUnload(Handler handler) { on_unload_ = std::move(handler); }
  void OnMessage(MessageHandler handler) { on_message_ = std::move(handler); }
  // The close box or Alt+F4: when set, runs instead of the declared close action.
  void OnClose(Handler handler) { on_close_ = std::move(handler); }
  // Another window took the focus from this one.
  void OnDeactivate(Handler handler) { on_deactivate_ = std::move(handler); }
  // The window moved or changed its size.
  void OnMove(Handler handler) { on_move_ = std::move(handler); }
  // For a form whose rows depend on data: when set, every Load first asks it
  // for the declaration of the window it makes (checked like the first one).
  // Rows the old and the new declaration share keep what code or the user
  // changed; the rest, and new rows, take the new declaration's design state.
  void OnDeclare(std::function<FormSpec()> declare) { on_declare_ = std::move(declare); }

  void Load();
  void Show();
  void Hide();
  void Unload();
  // A popup form: shown (loaded when needed) right under a control of a loaded
  // form, as wide as it and `client_height` twips high, without taking the
  // focus from it. Nothing when that form is not loaded.
  void ShowUnder(const Form& anchor, ControlId control, int client_height);

  bool loaded() const { return window_ != nullptr; }
  bool visible() const { return window_ != nullptr && window_->visible(); }
  // The platform handle of the window; 0 while not loaded.
  WindowId id() const { return window_ != nullptr ? window_->id() : 0; }
  const FormSpec& spec() const { return spec_; }

  const std::string& caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 protected:
  void OnClick(ControlId control, Handler handler);
  void OnKeyDown(ControlId control, KeyHandler handler);
  // A text box's change handler runs when the user edits its text.
  void OnChange(ControlId control, Handler handler);
  // A text box whose key-down handler takes Esc while `wanted` says so;
  // otherwise Esc presses the cancel button, as in any dialog.
  void TakeEscapeWhile(ControlId control, std::function<bool()> wanted);
  // Text of a label, text box, button or check box.
  const std::string& Text(ControlId control) const;
  void SetText(ControlId control, const std::string& text);
  // Check box value: 0 clear, 1 ticked, 2 grey. Label: 1 shows it as the
  // chosen row of a list (no click handler runs for a label's value).
  int Value(ControlId control) const;
  void SetValue(ControlId control, int value);
  // List box and drop-down list.
  const std::vector<std::string>& Entries(ControlId control) const;
  void AddEntry(ControlId control, const std::string& text);
  void ClearEntries(ControlId control);
  int Selected(ControlId control) const;  // -1: none
  void SetSelected(ControlId control, int index);
  // Any control: a disabled one is greyed and takes no input.
  bool Enabled(ControlId control) const;
  void SetEnabled(ControlId control, bool enabled);
  // Text box of a loaded window: the focus, with all its text selected.
  void SelectAllText(ControlId control);

 private:
  void UserClicked(int control) override;
  void UserToggled(int control) override;
  void UserEdited(int control, const std::string& text) override;
  void UserSelected(int control, int index) override;
  void UserKeyDown(int control, int key_code, int shift_state) override;
  bool TakesKey(int control, int key_code) const override;
  void UserClosed() override;
  void UserDeactivated() override;
  void UserMoved() override;
  std::optional<std::intptr_t> Message(std::uint32_t message, std::uintptr_t wparam,
                                       std::intptr_t lparam) override;

  void ResetToDesign();
  void MakeWindow();
  bool TakeParkedWindow(const FormSpec& parked_spec);
  void Push(int control);
  void PushAll();
  void Redeclare(FormSpec spec);
  static void CheckDeclaration(const FormSpec& spec);
  void RunClick(int control);
  void ChangeValue(int control, int value);
  void ChangeSelection(int control, int index);
  int IndexOf(ControlId control) const;
  int IndexOfKind(ControlId control, ControlKind kind) const;
  int IndexOfList(ControlId control) const;  // a list box or a drop-down list
  std::string Describe(int control) const;

  FormSpec spec_;
  FormBackend& backend_;
  std::unique_ptr<FormWindow> window_;
  std::unique_ptr<FormWindow> parked_;  // reuse_window: hidden since the last Unload
  std::string caption_;
  std::vector<ControlState> state_;
  // What the window (live or parked) shows, so that only differences are sent.
  std::string shown_caption_;
  std::vector<ControlState> shown_;
  std::map<int, Handler> on_click_;
  std::map<int, KeyHandler> on_key_down_;
  std::map<int, Handler> on_change_;
  Handler on_load_;
  Handler on_unload_;
  Handler on_close_;
  Handler on_deactivate_;
  Handler on_move_;
  std::map<int, std::function<bool()>> escape_wanted_;
  MessageHandler on_message_;
  std::function<FormSpec()> on_declare_;
};

// A form whose controls are named by the enum Control and by nothing else.
template <typename Control>
  requires std::is_enum_v<Control>
class FormOf : public Form {
 public:
  using Form::Form;

  void OnClick(Control control, Handler handler) { Form::OnClick(control, std::move(handler)); }
  void OnKeyDown(Control control, KeyHandler handler) {
    Form::OnKeyDown(control, std::move(handler));
  }
  void OnChange(Control control, Handler handler) { Form::OnChange(control, std::move(handler)); }
  void TakeEscapeWhile(Control control, std::function<bool()> wanted) {
    Form::TakeEscapeWhile(control, std::move(wanted));
  }
  const std::string& Text(Control control) const { return Form::Text(control); }
  void SetText(Control control, const std::string& text) { Form::SetText(control, text); }
  int Value(Control control) const { return Form::Value(control); }
  void SetValue(Control control, int value) { Form::SetValue(control, value); }
  const std::vector<std::string>& Entries(Control control) const { return Form::Entries(control); }
  void AddEntry(Control control, const std::string& text) { Form::AddEntry(control, text); }
  void ClearEntries(Control control) { Form::ClearEntries(control); }
  int Selected(Control control) const { return Form::Selected(control); }
  void SetSelected(Control control, int index) { Form::SetSelected(control, index); }
  bool Enabled(Control control) const { return Form::Enabled(control); }
  void SetEnabled(Control control, bool enabled) { Form::SetEnabled(control, enabled); }
  void SelectAllText(Control control) { Form::SelectAllText(control); }
};

}  // namespace vexmira
