#pragma once

#include <windows.h>

#include <string>

namespace vexmira::win32 {

// The size of `text` in the font a control shows, as a self-sizing label measures it.
inline SIZE TextExtent(HWND control, const std::wstring& text) {
  const HDC dc = GetDC(control);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return size;
}

}  // namespace vexmira::win32
