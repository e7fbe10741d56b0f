#include "platform/win32/dark_mode.h"

#include "platform/win32/system_library.h"

namespace vexmira::win32 {
namespace {

// DWMWA_USE_IMMERSIVE_DARK_MODE; builds of Windows 10 before 20H1 knew it as 19.
constexpr DWORD kDarkModeAttribute = 20;
constexpr DWORD kDarkModeAttributeBefore20H1 = 19;

}  // namespace

void DarkModeCalls::Load() {
  if (loaded_) return;
  loaded_ = true;
  dwmapi_ = LoadSystemLibrary(L"dwmapi.dll");
  uxtheme_ = LoadSystemLibrary(L"uxtheme.dll");
  set_attribute_ = LibraryEntry<HRESULT WINAPI(HWND, DWORD, LPCVOID, DWORD)>(
      dwmapi_.get(), "DwmSetWindowAttribute");
  set_theme_ = LibraryEntry<HRESULT WINAPI(HWND, LPCWSTR, LPCWSTR)>(uxtheme_.get(),
                                                                     "SetWindowTheme");
}

bool DarkModeCalls::SetDarkTitleBar(HWND window, bool dark) {
  Load();
  if (set_attribute_ == nullptr) return false;
  const BOOL value = dark ? TRUE : FALSE;
  if (SUCCEEDED(set_attribute_(window, kDarkModeAttribute, &value, sizeof value))) return true;
  return SUCCEEDED(set_attribute_(window, kDarkModeAttributeBefore20H1, &value, sizeof value));
}

void DarkModeCalls::SetControlTheme(HWND control, const wchar_t* dark_theme) {
  Load();
  if (set_theme_ != nullptr) set_theme_(control, dark_theme, nullptr);
}

bool HighContrastOn() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0)) return false;
  return (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace vexmira::win32
