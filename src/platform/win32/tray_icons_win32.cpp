#include "platform/win32/tray_icons_win32.h"

#include <shellapi.h>

#include <algorithm>
#include <string>

#include "platform/win32/system_library.h"
#include "platform/win32/wide.h"

// The portable tray messages are the system's.
static_assert(vexmira::kTrayCallbackMessage == WM_APP + 1);
static_assert(vexmira::kTrayLeftDoubleClick == WM_LBUTTONDBLCLK);
static_assert(vexmira::kTrayRightButtonUp == WM_RBUTTONUP);
static_assert(vexmira::kTrayBalloonClick == NIN_BALLOONUSERCLICK);

namespace vexmira::win32 {
namespace {

constexpr UINT kIconId = 1;

// Copies the text into a fixed field, cut to fit with its terminating zero.
template <std::size_t N>
void CopyInto(wchar_t (&field)[N], const std::string& utf8) {
  const std::wstring text = Wide(utf8);
  const std::size_t length = std::min(text.size(), N - 1);
  std::copy_n(text.begin(), length, field);
  field[length] = L'\0';
}

NOTIFYICONDATAW RecordFor(WindowId window) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = reinterpret_cast<HWND>(window);
  data.uID = kIconId;
  return data;
}

// The shell library and what it pulls in take about 1 MiB under Wine, while a
// program that sits in the tray calls it once to add its icon and once to
// delete it: it is loaded for each call only (and stays when searches have
// loaded it for good).
bool NotifyShell(DWORD message, NOTIFYICONDATAW& data) {
  const UniqueLibrary shell = LoadSystemLibrary(L"shell32.dll");
  const auto notify = LibraryEntry<decltype(Shell_NotifyIconW)>(shell.get(), "Shell_NotifyIconW");
  return notify != nullptr && notify(message, &data) != FALSE;
}

}  // namespace

UniqueIcon LoadTrayIcon(HINSTANCE resources, const TrayIconResources& ids,
                        const TrayIconImage& image) {
  const int id = image.taskbar == TaskbarTheme::Light ? ids.light_taskbar : ids.dark_taskbar;
  return UniqueIcon(static_cast<HICON>(LoadImageW(resources, MAKEINTRESOURCEW(id), IMAGE_ICON,
                                                  image.pixels, image.pixels, LR_DEFAULTCOLOR)));
}

Win32TrayIcons::Win32TrayIcons(HINSTANCE resources, TrayIconResources ids)
    : resources_(resources), ids_(ids) {}

bool Win32TrayIcons::Add(WindowId window, const std::string& tip, const TrayIconImage& image) {
  UniqueIcon icon = LoadTrayIcon(resources_, ids_, image);
  NOTIFYICONDATAW data = RecordFor(window);
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayCallbackMessage;
  data.hIcon = icon.get();
  // The tip field holds 127 characters and the zero; a longer tip is cut.
  CopyInto(data.szTip, tip);
  const bool added = NotifyShell(NIM_ADD, data);
  icon_ = std::move(icon);
  return added;
}

bool Win32TrayIcons::ChangeImage(WindowId window, const TrayIconImage& image) {
  UniqueIcon icon = LoadTrayIcon(resources_, ids_, image);
  if (!icon) return false;
  NOTIFYICONDATAW data = RecordFor(window);
  data.uFlags = NIF_ICON;
  data.hIcon = icon.get();
  if (!NotifyShell(NIM_MODIFY, data)) return false;
  icon_ = std::move(icon);
  return true;
}

bool Win32TrayIcons::ChangeTip(WindowId window, const std::string& tip) {
  NOTIFYICONDATAW data = RecordFor(window);
  data.uFlags = NIF_TIP;
  CopyInto(data.szTip, tip);
  return NotifyShell(NIM_MODIFY, data);
}

// The notification area is part of the taskbar, so the taskbar's DPI is the
// icon's; without a taskbar, the window's own.
int Win32TrayIcons::IconDpi(WindowId window) {
  const HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
  const UINT dpi = GetDpiForWindow(taskbar != nullptr ? taskbar : reinterpret_cast<HWND>(window));
  return dpi != 0 ? static_cast<int>(dpi) : static_cast<int>(GetDpiForSystem());
}

bool Win32TrayIcons::Delete(WindowId window) {
  NOTIFYICONDATAW data = RecordFor(window);
  return NotifyShell(NIM_DELETE, data);
}

bool Win32TrayIcons::ShowBalloon(WindowId window, const std::string& title,
                                 const std::string& text) {
  NOTIFYICONDATAW data = RecordFor(window);
  data.uFlags = NIF_INFO;
  data.dwInfoFlags = NIIF_WARNING;
  CopyInto(data.szInfoTitle, title);
  CopyInto(data.szInfo, text);
  return NotifyShell(NIM_MODIFY, data);
}

std::uint32_t Win32TrayIcons::TaskbarCreatedMessage() {
  return RegisterWindowMessageW(L"TaskbarCreated");
}

}  // namespace vexmira::win32
