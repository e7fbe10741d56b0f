#include "platform/win32/forms_win32.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/win32/form_window_win32.h"

// The portable system colour numbers are the system's.
static_assert(static_cast<int>(vexmira::SystemColour::Window) == COLOR_WINDOW);
static_assert(static_cast<int>(vexmira::SystemColour::WindowText) == COLOR_WINDOWTEXT);
static_assert(static_cast<int>(vexmira::SystemColour::Highlight) == COLOR_HIGHLIGHT);
static_assert(static_cast<int>(vexmira::SystemColour::HighlightText) == COLOR_HIGHLIGHTTEXT);
static_assert(static_cast<int>(vexmira::SystemColour::ButtonFace) == COLOR_BTNFACE);
static_assert(static_cast<int>(vexmira::SystemColour::ButtonShadow) == COLOR_BTNSHADOW);
static_assert(static_cast<int>(vexmira::SystemColour::GreyText) == COLOR_GRAYTEXT);
static_assert(static_cast<int>(vexmira::SystemColour::ButtonText) == COLOR_BTNTEXT);

namespace vexmira::win32 {
namespace {

class Win32SystemColours : public SystemColours {
 public:
  Rgb Colour(SystemColour colour) const override { return GetSysColor(static_cast<int>(colour)); }
};

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

Win32FormBackend::Win32FormBackend(Reports& reports, HINSTANCE resources)
    : reports_(reports),
      resources_(resources),
      palette_(PaletteFor(Look::Light, Win32SystemColours())) {
  WNDCLASSEXW form_class{};
  form_class.cbSize = sizeof form_class;
  form_class.lpfnWndProc = Win32FormWindow::WindowProc;
  form_class.hInstance = GetModuleHandleW(nullptr);
  form_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  form_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  form_class.lpszClassName = kFormClass;
  RegisterClassExW(&form_class);  // a second backend finds it registered already
  WNDCLASSEXW owner_class{};
  owner_class.cbSize = sizeof owner_class;
  owner_class.lpfnWndProc = OwnerProc;
  owner_class.hInstance = GetModuleHandleW(nullptr);
  owner_class.lpszClassName = L"VexmiraTaskbarlessOwner";
  RegisterClassExW(&owner_class);
}

void Win32FormBackend::PrepareControls() {
  if (common_controls_ready_) return;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  common_controls_ready_ = InitCommonControlsEx(&controls) != FALSE;
}

HWND Win32FormBackend::TaskbarlessOwner() {
  if (!taskbarless_owner_)
    taskbarless_owner_.reset(CreateWindowExW(0, L"VexmiraTaskbarlessOwner", L"", WS_POPUP, 0, 0,
                                             0, 0, nullptr, nullptr, GetModuleHandleW(nullptr),
                                             nullptr));
  return taskbarless_owner_.get();
}

std::unique_ptr<FormWindow> Win32FormBackend::Create(const FormSpec& spec,
                                                     const std::string& caption,
                                                     const std::vector<ControlState>& state,
                                                     FormEvents& events) {
  return std::make_unique<Win32FormWindow>(*this, spec, caption, state, events);
}

void Win32FormBackend::Dispose(std::unique_ptr<FormWindow> window) {
  auto& real = static_cast<Win32FormWindow&>(*window);
  if (!real.Detach()) return;  // no call of its procedures runs: destroyed now
  disposed_.push_back(std::move(window));
}

void Win32FormBackend::Bury(const FormWindow* window) {
  for (auto it = disposed_.begin(); it != disposed_.end(); ++it) {
    if (it->get() != window) continue;
    // Out of the list first: destroying it sends messages.
    std::unique_ptr<FormWindow> buried = std::move(*it);
    disposed_.erase(it);
    return;
  }
}

void Win32FormBackend::SetLook(Look look) {
  Palette palette = PaletteFor(look, Win32SystemColours());
  if (palette == palette_) return;  // a broadcast that changed nothing repaints nothing
  palette_ = palette;
  // No window paints between here and its repaint below, so no old brush is in use.
  brushes_.clear();
  for (Win32FormWindow* window : live_) window->ShowLook();
}

bool Win32FormBackend::HighContrast() const { return HighContrastOn(); }

HBRUSH Win32FormBackend::Brush(Rgb colour) {
  for (const auto& [known, brush] : brushes_)
    if (known == colour) return brush.get();
  brushes_.emplace_back(colour, UniqueBrush(CreateSolidBrush(colour)));
  return brushes_.back().second.get();
}

void Win32FormBackend::Remove(Win32FormWindow* window) {
  live_.erase(std::remove(live_.begin(), live_.end(), window), live_.end());
}

bool IsFormWindow(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  return wcscmp(name, Win32FormBackend::kFormClass) == 0;
}

}  // namespace vexmira::win32
