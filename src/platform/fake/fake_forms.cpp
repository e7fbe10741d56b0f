#include "platform/fake/fake_forms.h"

#include <stdexcept>

namespace vexmira::fake {

FakeFormWindow::FakeFormWindow(FakeFormBackend& backend, WindowId id, const FormSpec& spec,
                               std::string caption, std::vector<ControlState> state,
                               FormEvents& events)
    : backend_(backend),
      id_(id),
      controls_(spec.controls),
      caption_(std::move(caption)),
      state_(std::move(state)),
      events_(events) {}

FakeFormWindow::~FakeFormWindow() { backend_.windows_.erase(id_); }

void FakeFormWindow::ShowEntries(int control, const std::vector<std::string>& entries,
                                 int selected) {
  state_[control].entries = entries;
  state_[control].selected = selected;
}

bool FakeFormWindow::Renew() {
  if (!renewable_) return false;
  ++renewed_;
  all_selected_ = -1;
  return true;
}

int FakeFormWindow::Index(ControlId control) const {
  if (control.index < 0 || control.index >= static_cast<int>(controls_.size()))
    throw std::invalid_argument("no " + Describe(control.index));
  return control.index;
}

std::string FakeFormWindow::Describe(int control) const {
  return "control " + std::to_string(control) + " in " + caption_;
}

void FakeFormWindow::RequireEnabled(int control) const {
  if (!state_[control].enabled) throw std::logic_error(Describe(control) + " is disabled");
}

void FakeFormWindow::RequireVisible(const char* action) const {
  if (!visible_)
    throw std::logic_error(std::string("cannot ") + action + " in a hidden window: " + caption_);
}

void FakeFormWindow::Click(ControlId control) {
  RequireVisible("click");
  const int index = Index(control);
  RequireEnabled(index);
  switch (controls_[index].kind) {
    case ControlKind::CheckBox:
      events_.UserToggled(index);
      break;
    case ControlKind::Button:
    case ControlKind::Picture:
    case ControlKind::Label:
      events_.UserClicked(index);
      break;
    default:
      throw std::invalid_argument("a click on " + Describe(index) + " does nothing here");
  }
}

void FakeFormWindow::Type(ControlId control, const std::string& text) {
  RequireVisible("type");
  const int index = Index(control);
  RequireEnabled(index);
  if (controls_[index].kind != ControlKind::TextBox)
    throw std::invalid_argument(Describe(index) + " is not a text box");
  state_[index].text = text;
  events_.UserEdited(index, text);
}

void FakeFormWindow::PressKey(ControlId control, int key_code, int shift_state) {
  RequireVisible("press a key");
  const int index = Index(control);
  if (key_code == kKeyEscape && !events_.TakesKey(index, key_code)) {
    for (std::size_t i = 0; i < controls_.size(); ++i)
      if (controls_[i].cancel_button) events_.UserClicked(static_cast<int>(i));
    return;
  }
  events_.UserKeyDown(index, key_code, shift_state);
}

void FakeFormWindow::Select(ControlId control, int index) {
  RequireVisible("select");
  const int list = Index(control);
  RequireEnabled(list);
  if (!HasEntries(controls_[list].kind))
    throw std::invalid_argument(Describe(list) + " is not a list box");
  events_.UserSelected(list, index);
}

void FakeFormWindow::CloseBox() {
  RequireVisible("close");
  events_.UserClosed();
}

std::optional<std::intptr_t> FakeFormWindow::Send(std::uint32_t message, std::uintptr_t wparam,
                                                  std::intptr_t lparam) {
  return events_.Message(message, wparam, lparam);
}

std::unique_ptr<FormWindow> FakeFormBackend::Create(const FormSpec& spec,
                                                    const std::string& caption,
                                                    const std::vector<ControlState>& state,
                                                    FormEvents& events) {
  const WindowId id = next_id_;
  next_id_ += 4;
  ++created_;
  auto window = std::make_unique<FakeFormWindow>(*this, id, spec, caption, state, events);
  windows_[id] = window.get();
  return window;
}

FakeFormWindow* FakeFormBackend::Find(WindowId id) const {
  const auto found = windows_.find(id);
  return found == windows_.end() ? nullptr : found->second;
}

FakeFormWindow& FakeFormBackend::Window(const std::string& caption) const {
  FakeFormWindow* match = nullptr;
  for (const auto& [id, window] : windows_) {
    if (window->caption() != caption) continue;
    if (match != nullptr) throw std::logic_error("several windows titled " + caption);
    match = window;
  }
  if (match == nullptr) throw std::logic_error("no window titled " + caption);
  return *match;
}

}  // namespace vexmira::fake
