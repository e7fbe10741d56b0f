#pragma once

#include <windows.h>

// The window class of a test tool's one window.
inline bool RegisterToolWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                                    int background_colour) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background_colour + 1));
  window_class.lpszClassName = name;
  return RegisterClassExW(&window_class) != 0;
}
