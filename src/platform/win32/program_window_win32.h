#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/program_window.h"
#include "platform/report.h"
#include "platform/win32/unique_handle.h"

namespace vexmira::win32 {

// A message the program window's maker sees before the program does (the
// session's commands from later starts, whose data only Win32 can read).
using RawMessageFilter = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

// The program's window: top-level, so that broadcasts (the taskbar's
// re-creation, WM_SETTINGCHANGE) reach it, and never shown. Later starts find
// it by its class and title. A handler's failure is reported and ends that
// handler only.
class Win32ProgramWindows : public ProgramWindows {
 public:
  Win32ProgramWindows(Reports& reports, std::wstring class_name, std::wstring title,
                      RawMessageFilter first = {});

  std::unique_ptr<ProgramWindowHandle> Create(ProgramWindowEvents& events) override;

 private:
  class Window;

  Reports& reports_;
  std::wstring class_name_;
  std::wstring title_;
  RawMessageFilter first_;
};

}  // namespace vexmira::win32
