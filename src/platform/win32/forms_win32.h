#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/form_backend.h"
#include "platform/palette.h"
#include "platform/win32/dark_mode.h"
#include "platform/win32/gdi_handles.h"
#include "platform/report.h"
#include "platform/win32/accessible_names_win32.h"
#include "platform/win32/unique_handle.h"

namespace vexmira::win32 {

class Win32FormWindow;

// Real windows for forms. Every form window has the class kFormClass and one
// window procedure that finds its form through GWLP_USERDATA (set at
// WM_NCCREATE) and hands it every message; GWLP_USERDATA belongs to this
// backend. A handler's failure is reported and ends that handler only. The
// backend must outlive its windows.
class Win32FormBackend : public FormBackend {
 public:
  static constexpr wchar_t kFormClass[] = L"VexmiraForm";

  // Pictures and icons are loaded from `resources`.
  explicit Win32FormBackend(Reports& reports, HINSTANCE resources = GetModuleHandleW(nullptr));

  std::unique_ptr<FormWindow> Create(const FormSpec& spec, const std::string& caption,
                                     const std::vector<ControlState>& state,
                                     FormEvents& events) override;
  // Hides the window at once and destroys it when its procedures have returned.
  void Dispose(std::unique_ptr<FormWindow> window) override;
  // Destroys a disposed window; its procedure calls this once no call of it runs.
  void Bury(const FormWindow* window);

  // The hidden owner that keeps windows without a taskbar button off the taskbar.
  HWND TaskbarlessOwner();
  HINSTANCE resources() const { return resources_; }
  Reports& reports() { return reports_; }
  // Readies the control library before a window makes its first controls.
  void PrepareControls();
  // The names of its windows' controls, for screen readers.
  AccessibleNames& accessible_names() { return accessible_names_; }

  // The look's palette for every window, its windows repainted when it changes.
  void SetLook(Look look) override;
  bool HighContrast() const override;
  const Palette& palette() const { return palette_; }
  // A solid brush of that colour, kept until the look changes.
  HBRUSH Brush(Rgb colour);
  DarkModeCalls& dark_mode() { return dark_mode_; }
  // The face fonts declared with the forms' default face are made with from
  // now on (see FormFaceFor); "" keeps the declared face. Windows already made
  // take it when they next make their fonts.
  void SetFace(std::string face) override { face_override_ = std::move(face); }
  const std::string& face_override() const { return face_override_; }
  // A window lives from its creation to its destruction in this list, so a
  // new look reaches every window there is.
  void Add(Win32FormWindow* window) { live_.push_back(window); }
  void Remove(Win32FormWindow* window);

 private:
  Reports& reports_;
  HINSTANCE resources_;
  bool common_controls_ready_ = false;
  UniqueWindow taskbarless_owner_;
  std::vector<std::unique_ptr<FormWindow>> disposed_;
  AccessibleNames accessible_names_;
  Palette palette_;
  std::vector<std::pair<Rgb, UniqueBrush>> brushes_;
  DarkModeCalls dark_mode_;
  std::vector<Win32FormWindow*> live_;
  std::string face_override_;
};

// True for a top-level window made by this backend.
bool IsFormWindow(HWND window);

}  // namespace vexmira::win32
