#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/form_backend.h"

namespace vexmira::fake {

class FakeFormBackend;

// A window in memory: what it shows, and the user's actions on it.
class FakeFormWindow : public FormWindow {
 public:
  FakeFormWindow(FakeFormBackend& backend, WindowId id, const FormSpec& spec, std::string caption,
                 std::vector<ControlState> state, FormEvents& events);
  ~FakeFormWindow() override;

  WindowId id() const override { return id_; }
  bool visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void ShowText(int control, const std::string& text) override { state_[control].text = text; }
  void ShowValue(int control, int value) override { state_[control].value = value; }
  void ShowEntries(int control, const std::vector<std::string>& entries, int selected) override;
  void ShowSelection(int control, int selected) override { state_[control].selected = selected; }
  void ShowEnabled(int control, bool enabled) override { state_[control].enabled = enabled; }
  void SelectAllText(int control) override { all_selected_ = control; }
  bool Renew() override;
  WindowId ControlHandle(int control) const override {
    return id_ * kHandlesPerWindow + static_cast<WindowId>(control) + 1;
  }
  void ShowUnder(WindowId control, int client_height) override {
    under_ = control;
    under_height_ = client_height;
    visible_ = true;
  }

  // What the window shows.
  const std::string& caption() const { return caption_; }
  const ControlState& Shown(ControlId control) const { return state_[Index(control)]; }
  // The text box whose whole text was last selected with the focus; -1: none.
  int all_selected() const { return all_selected_; }
  // How often the window was readied for another load, and whether it can be.
  int renewed() const { return renewed_; }
  void SetRenewable(bool renewable) { renewable_ = renewable; }
  // A popup's last showing: the control it was shown under (0: never) and its height.
  WindowId under() const { return under_; }
  int under_height() const { return under_height_; }
  WindowId ControlHandle(ControlId control) const { return ControlHandle(Index(control)); }

  // The user's actions. Each checks what a user could do: a control must exist
  // and the window must be visible.
  void Click(ControlId control);      // button, picture, label; a check box toggles
  void Type(ControlId control, const std::string& text);  // replaces a text box's text
  // Esc that the text box does not take presses the cancel button, as in a dialog.
  void PressKey(ControlId control, int key_code, int shift_state = 0);
  void Select(ControlId control, int index);
  void CloseBox();
  void Deactivate() { events_.UserDeactivated(); }  // another window takes the focus
  void Move() { events_.UserMoved(); }
  std::optional<std::intptr_t> Send(std::uint32_t message, std::uintptr_t wparam = 0,
                                    std::intptr_t lparam = 0);

 private:
  int Index(ControlId control) const;
  std::string Describe(int control) const;
  void RequireVisible(const char* action) const;
  void RequireEnabled(int control) const;

  FakeFormBackend& backend_;
  WindowId id_;
  std::vector<ControlSpec> controls_;
  std::string caption_;
  std::vector<ControlState> state_;
  FormEvents& events_;
  bool visible_ = false;
  int all_selected_ = -1;
  int renewed_ = 0;
  WindowId under_ = 0;
  int under_height_ = 0;
  static constexpr WindowId kHandlesPerWindow = 0x1000;
  bool renewable_ = true;
};

class FakeFormBackend : public FormBackend {
 public:
  std::unique_ptr<FormWindow> Create(const FormSpec& spec, const std::string& caption,
                                     const std::vector<ControlState>& state,
                                     FormEvents& events) override;

  // The live window with that id, nullptr when there is none.
  FakeFormWindow* Find(WindowId id) const;
  // The live window of that caption; throws when there is none or several.
  FakeFormWindow& Window(const std::string& caption) const;
  std::size_t live() const { return windows_.size(); }
  int created() const { return created_; }

  void SetLook(Look look) override {
    if (look == look_) return;
    look_ = look;
    ++look_changes_;
  }
  bool HighContrast() const override { return high_contrast; }
  void SetFace(std::string face) override { this->face = std::move(face); }
  Look look() const { return look_; }
  std::string face;  // as last set
  // How often the windows were repainted for another look.
  int look_changes() const { return look_changes_; }
  bool high_contrast = false;

 private:
  friend class FakeFormWindow;
  std::map<WindowId, FakeFormWindow*> windows_;
  WindowId next_id_ = 0x1000;
  int created_ = 0;
  Look look_ = Look::Light;
  int look_changes_ = 0;
};

}  // namespace vexmira::fake
