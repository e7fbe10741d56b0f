#include "platform/form.h"

#include <stdexcept>
#include <string_view>

#include "platform/mnemonic.h"

namespace vexmira {

Form::Form(FormSpec spec, FormBackend& backend) : spec_(std::move(spec)), backend_(backend) {
  CheckDeclaration(spec_);
  ResetToDesign();
}

void Form::CheckDeclaration(const FormSpec& spec) {
  const int count = static_cast<int>(spec.controls.size());
  for (int i = 0; i < count; ++i) {
    const ControlSpec& control = spec.controls[i];
    const std::string row = " (row " + std::to_string(i) + ")";
    if (control.id.index != i)
      throw std::logic_error("the controls of the " + spec.name +
                             " are not declared in the order of their enum" + row);
    const int target = control.label_for.index;
    const bool is_label = control.kind == ControlKind::Label;
    if (target != -1 && !is_label)
      throw std::logic_error("only a label of the " + spec.name + " names a control" + row);
    // A label that shows its text as it is has no underlined letter, "&" or not.
    const bool has_letter =
        is_label && !control.literal_text && MnemonicOffset(std::string_view(control.text));
    if (target == -1 && !has_letter) continue;
    // Alt and the letter would lead nowhere, or to a control that cannot have the focus.
    if (target < 0 || target >= count || !TakesFocus(spec.controls[target].kind))
      throw std::logic_error("the label \"" + control.text + "\" of the " + spec.name +
                             " names no control that takes the focus" + row);
  }
}

void Form::Redeclare(FormSpec spec) {
  CheckDeclaration(spec);
  std::vector<ControlState> kept = std::move(state_);
  const std::vector<ControlSpec> old_controls = std::move(spec_.controls);
  const bool design_caption = caption_ == spec_.caption;
  spec_ = std::move(spec);
  if (design_caption) caption_ = spec_.caption;
  state_.assign(spec_.controls.size(), ControlState{});
  for (std::size_t i = 0; i < spec_.controls.size(); ++i) {
    const ControlSpec& design = spec_.controls[i];
    if (i < kept.size() && old_controls[i].kind == design.kind) {
      state_[i] = std::move(kept[i]);
      // What no code changed follows the new declaration (a renamed row, say).
      if (state_[i].text == old_controls[i].text) state_[i].text = design.text;
      if (state_[i].value == old_controls[i].value) state_[i].value = design.value;
    } else {
      state_[i].text = design.text;
      state_[i].value = design.value;
    }
  }
}

Form::~Form() = default;

void Form::ResetToDesign() {
  caption_ = spec_.caption;
  state_.assign(spec_.controls.size(), ControlState{});
  for (std::size_t i = 0; i < spec_.controls.size(); ++i) {
    state_[i].text = spec_.controls[i].text;
    state_[i].value = spec_.controls[i].value;
  }
}

std::string Form::Describe(int control) const {
  return "control " + std::to_string(control) + " of the " + spec_.name;
}

int Form::IndexOf(ControlId control) const {
  if (control.index < 0 || control.index >= static_cast<int>(spec_.controls.size()))
    throw std::invalid_argument("the " + spec_.name + " has no " + Describe(control.index));
  return control.index;
}

int Form::IndexOfList(ControlId control) const {
  const int index = IndexOf(control);
  if (!HasEntries(spec_.controls[index].kind))
    throw std::invalid_argument(Describe(index) + " has no entries");
  return index;
}

int Form::IndexOfKind(ControlId control, ControlKind kind) const {
  const int index = IndexOf(control);
  if (spec_.controls[index].kind != kind)
    throw std::invalid_argument(Describe(index) + " is of another kind");
  return index;
}

void Form::OnClick(ControlId control, Handler handler) {
  on_click_[IndexOf(control)] = std::move(handler);
}

void Form::OnKeyDown(ControlId control, KeyHandler handler) {
  on_key_down_[IndexOfKind(control, ControlKind::TextBox)] = std::move(handler);
}

void Form::OnChange(ControlId control, Handler handler) {
  on_change_[IndexOfKind(control, ControlKind::TextBox)] = std::move(handler);
}

void Form::TakeEscapeWhile(ControlId control, std::function<bool()> wanted) {
  escape_wanted_[IndexOfKind(control, ControlKind::TextBox)] = std::move(wanted);
}

void Form::Load() {
  if (window_ != nullptr) return;
  const std::optional<FormSpec> parked_spec =
      parked_ != nullptr ? std::optional<FormSpec>(spec_) : std::nullopt;
  if (on_declare_) Redeclare(on_declare_());
  const bool reused = parked_spec && TakeParkedWindow(*parked_spec);
  if (!reused) {
    parked_.reset();
    MakeWindow();
  }
  if (on_load_) on_load_();
  // A reused window still shows the last load's state where the handler left it.
  if (reused) PushAll();
}

void Form::PushAll() {
  if (window_ == nullptr) return;
  if (shown_caption_ != caption_) window_->SetCaption(caption_);
  shown_caption_ = caption_;
  for (std::size_t i = 0; i < state_.size(); ++i) Push(static_cast<int>(i));
}

void Form::MakeWindow() {
  window_ = backend_.Create(spec_, caption_, state_, *this);
  shown_caption_ = caption_;
  shown_ = state_;
}

bool Form::TakeParkedWindow(const FormSpec& parked_spec) {
  if (!(parked_spec == spec_) || !parked_->Renew()) return false;
  window_ = std::move(parked_);
  return true;
}

// Sends the window what it does not show yet of one control.
void Form::Push(int control) {
  if (window_ == nullptr) return;
  ControlState& shown = shown_[control];
  const ControlState& wanted = state_[control];
  if (shown.text != wanted.text) window_->ShowText(control, wanted.text);
  if (shown.value != wanted.value) window_->ShowValue(control, wanted.value);
  if (shown.entries != wanted.entries)
    window_->ShowEntries(control, wanted.entries, wanted.selected);
  else if (shown.selected != wanted.selected)
    window_->ShowSelection(control, wanted.selected);
  if (shown.enabled != wanted.enabled) window_->ShowEnabled(control, wanted.enabled);
  shown = wanted;
}

void Form::Show() {
  Load();
  // The load handler may have unloaded the form again.
  if (window_ != nullptr) window_->SetVisible(true);
}

void Form::ShowUnder(const Form& anchor, ControlId control, int client_height) {
  if (anchor.window_ == nullptr) return;
  const WindowId handle = anchor.window_->ControlHandle(anchor.IndexOf(control));
  Load();
  if (window_ != nullptr) window_->ShowUnder(handle, client_height);
}

void Form::Hide() {
  if (window_ != nullptr) window_->SetVisible(false);
}

void Form::Unload() {
  if (window_ == nullptr) return;
  if (on_unload_) on_unload_();
  // Move the window out first: destroying or hiding it can send messages back to
  // this form.
  std::unique_ptr<FormWindow> window = std::move(window_);
  if (spec_.reuse_window) {
    window->SetVisible(false);
    parked_ = std::move(window);
  }
  if (window) backend_.Dispose(std::move(window));
  ResetToDesign();
}

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (window_ == nullptr || shown_caption_ == caption) return;
  window_->SetCaption(caption);
  shown_caption_ = caption;
}

const std::string& Form::Text(ControlId control) const {
  return state_[IndexOf(control)].text;
}

void Form::SetText(ControlId control, const std::string& text) {
  const int index = IndexOf(control);
  state_[index].text = text;
  Push(index);
}

int Form::Value(ControlId control) const {
  const int index = IndexOf(control);
  if (spec_.controls[index].kind != ControlKind::Label) IndexOfKind(control, ControlKind::CheckBox);
  return state_[index].value;
}

void Form::SetValue(ControlId control, int value) {
  const int index = IndexOf(control);
  if (spec_.controls[index].kind != ControlKind::Label) {
    ChangeValue(IndexOfKind(control, ControlKind::CheckBox), value);
    return;
  }
  if (value < 0 || value > 1)
    throw std::out_of_range("a label's value is 0 or 1, not " + std::to_string(value));
  state_[index].value = value;
  Push(index);
}

const std::vector<std::string>& Form::Entries(ControlId control) const {
  return state_[IndexOfList(control)].entries;
}

void Form::AddEntry(ControlId control, const std::string& text) {
  const int index = IndexOfList(control);
  state_[index].entries.push_back(text);
  Push(index);
}

void Form::ClearEntries(ControlId control) {
  const int index = IndexOfList(control);
  state_[index].entries.clear();
  state_[index].selected = -1;
  Push(index);
}

int Form::Selected(ControlId control) const {
  return state_[IndexOfList(control)].selected;
}

void Form::SetSelected(ControlId control, int index) {
  const int list = IndexOfList(control);
  const int count = static_cast<int>(state_[list].entries.size());
  if (index < -1 || index >= count)
    throw std::out_of_range(Describe(list) + " has no entry " + std::to_string(index));
  ChangeSelection(list, index);
}

bool Form::Enabled(ControlId control) const { return state_[IndexOf(control)].enabled; }

void Form::SetEnabled(ControlId control, bool enabled) {
  const int index = IndexOf(control);
  if (state_[index].enabled == enabled) return;
  state_[index].enabled = enabled;
  Push(index);
}

void Form::SelectAllText(ControlId control) {
  const int index = IndexOfKind(control, ControlKind::TextBox);
  if (window_ != nullptr) window_->SelectAllText(index);
}

void Form::RunClick(int control) {
  const auto found = on_click_.find(control);
  if (found == on_click_.end() || !found->second) return;
  // Copy: the handler may replace itself.
  const Handler handler = found->second;
  handler();
}

void Form::ChangeValue(int control, int value) {
  if (value < 0 || value > 2)
    throw std::out_of_range("a check box holds 0, 1 or 2, not " + std::to_string(value));
  if (state_[control].value == value) return;
  state_[control].value = value;
  Push(control);
  RunClick(control);
}

void Form::ChangeSelection(int control, int index) {
  if (state_[control].selected == index) return;
  state_[control].selected = index;
  Push(control);
  RunClick(control);
}

void Form::UserClicked(int control) { RunClick(control); }

void Form::UserToggled(int control) {
  // A click on a ticked or grey box clears it; on a clear box it ticks it.
  ChangeValue(control, state_[control].value == 0 ? 1 : 0);
}

void Form::UserEdited(int control, const std::string& text) {
  state_[control].text = text;
  if (window_ != nullptr) shown_[control].text = text;  // the user typed it there
  const auto found = on_change_.find(control);
  if (found == on_change_.end() || !found->second) return;
  const Handler handler = found->second;
  handler();
}

void Form::UserSelected(int control, int index) {
  const int count = static_cast<int>(state_[control].entries.size());
  if (index < -1 || index >= count) return;
  ChangeSelection(control, index);
}

void Form::UserKeyDown(int control, int key_code, int shift_state) {
  const auto found = on_key_down_.find(control);
  if (found == on_key_down_.end() || !found->second) return;
  const KeyHandler handler = found->second;
  handler(key_code, shift_state);
}

bool Form::TakesKey(int control, int key_code) const {
  const auto handler = on_key_down_.find(control);
  if (handler == on_key_down_.end() || !handler->second) return false;
  if (key_code == kKeyReturn) return true;
  if (key_code != kKeyEscape) return false;
  const auto wanted = escape_wanted_.find(control);
  return wanted != escape_wanted_.end() && wanted->second && wanted->second();
}

void Form::UserClosed() {
  if (on_close_) {
    const Handler handler = on_close_;
    handler();
    return;
  }
  if (spec_.close_action == CloseAction::Hide)
    Hide();
  else
    Unload();
}

void Form::UserDeactivated() {
  if (!on_deactivate_) return;
  const Handler handler = on_deactivate_;
  handler();
}

void Form::UserMoved() {
  if (!on_move_) return;
  const Handler handler = on_move_;
  handler();
}

std::optional<std::intptr_t> Form::Message(std::uint32_t message, std::uintptr_t wparam,
                                           std::intptr_t lparam) {
  if (!on_message_) return std::nullopt;
  const MessageHandler handler = on_message_;
  return handler(message, wparam, lparam);
}

}  // namespace vexmira
