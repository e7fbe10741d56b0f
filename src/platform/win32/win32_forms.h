#pragma once

#include <windows.h>

#include "platform/form_backend.h"
#include "platform/win32/gdi_handles.h"

namespace vexmira::win32 {

// Real windows for forms. Every form window has the class kFormClass and one
// window procedure that finds its form through GWLP_USERDATA (set at
// WM_NCCREATE), so it also serves as the "previous procedure" of a window whose
// procedure was replaced with SetWindowLongPtrW(GWLP_WNDPROC); GWLP_USERDATA
// belongs to this backend. The backend must outlive its windows.
class Win32FormBackend : public FormBackend {
 public:
  static constexpr wchar_t kFormClass[] = L"VexmiraForm";

  // Pictures and icons are loaded from `resources`.
  explicit Win32FormBackend(HINSTANCE resources = GetModuleHandleW(nullptr));

  std::unique_ptr<FormWindow> Create(const FormSpec& spec, const std::string& caption,
                                     const std::vector<ControlState>& state,
                                     FormEvents& events) override;

  // The hidden owner that keeps windows without a taskbar button off the taskbar.
  HWND TaskbarlessOwner();
  HINSTANCE resources() const { return resources_; }
  // Readies the control library before a window makes its first controls.
  void PrepareControls();

 private:
  HINSTANCE resources_;
  bool common_controls_ready_ = false;
  UniqueWindow taskbarless_owner_;
};

// True for a top-level window made by this backend.
bool IsFormWindow(HWND window);

// The window of a form's control, by its index in FormSpec::controls; nullptr
// for a line, when the form has no window, or before its window is first shown
// (a window makes its controls when it is first shown).
HWND ControlWindow(WindowId form, int control);

}  // namespace vexmira::win32
