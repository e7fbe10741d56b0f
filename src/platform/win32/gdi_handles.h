#pragma once

#include <windows.h>

#include "platform/win32/unique_handle.h"

namespace vexmira::win32 {

inline void FreeGdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void FreeMemoryDc(HDC dc) { DeleteDC(dc); }

using UniqueFont = UniqueHandle<FreedBy<HFONT, FreeGdiObject>>;
using UniqueBitmap = UniqueHandle<FreedBy<HBITMAP, FreeGdiObject>>;
using UniquePen = UniqueHandle<FreedBy<HPEN, FreeGdiObject>>;
using UniqueBrush = UniqueHandle<FreedBy<HBRUSH, FreeGdiObject>>;
// A memory device context from CreateCompatibleDC.
using UniqueMemoryDc = UniqueHandle<FreedBy<HDC, FreeMemoryDc>>;

// A window's device context from GetDC, released with the object.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// BeginPaint and EndPaint around one WM_PAINT.
class PaintSession {
 public:
  explicit PaintSession(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintSession() { EndPaint(window_, &paint_); }
  PaintSession(const PaintSession&) = delete;
  PaintSession& operator=(const PaintSession&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// Selects an object into a device context for the lifetime of this object.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~SelectedObject() { SelectObject(dc_, previous_); }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace vexmira::win32
