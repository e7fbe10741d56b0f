#pragma once

#include <windows.h>

#include <utility>

#include "platform/win32/unique_handle.h"

namespace vexmira::win32 {

// Traits for handles that are null when empty and freed by one function.
template <typename H, auto Free>
struct FreedBy {
  using Handle = H;
  static Handle Null() { return nullptr; }
  static void Close(Handle handle) { Free(handle); }
};

inline void FreeGdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void FreeIcon(HICON icon) { DestroyIcon(icon); }
inline void FreeMenu(HMENU menu) { DestroyMenu(menu); }
inline void FreeWindow(HWND window) { DestroyWindow(window); }
inline void FreeLibraryHandle(HMODULE library) { FreeLibrary(library); }

using UniqueFont = UniqueHandle<FreedBy<HFONT, FreeGdiObject>>;
using UniqueBitmap = UniqueHandle<FreedBy<HBITMAP, FreeGdiObject>>;
using UniquePen = UniqueHandle<FreedBy<HPEN, FreeGdiObject>>;
using UniqueIcon = UniqueHandle<FreedBy<HICON, FreeIcon>>;
using UniqueMenu = UniqueHandle<FreedBy<HMENU, FreeMenu>>;
using UniqueWindow = UniqueHandle<FreedBy<HWND, FreeWindow>>;
using UniqueLibrary = UniqueHandle<FreedBy<HMODULE, FreeLibraryHandle>>;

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
