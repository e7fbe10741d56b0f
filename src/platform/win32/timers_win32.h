#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>

#include "platform/report.h"
#include "platform/timers.h"
#include "platform/win32/unique_handle.h"

namespace vexmira::win32 {

// SetTimer on a message-only window of its own, so the ticks come through the
// thread's message loop (a modal box's too) whatever else the program has
// open. Make it on the thread that runs the loop; the timers it gives must not
// outlive it. A tick that throws is reported and the timer goes on.
class Win32Timers : public Timers {
 public:
  explicit Win32Timers(Reports& reports);
  Win32Timers(const Win32Timers&) = delete;
  Win32Timers& operator=(const Win32Timers&) = delete;

  // Nothing when the system gives no timer (or the window could not be made).
  std::unique_ptr<Timer> Every(std::chrono::milliseconds interval,
                               std::function<void()> tick) override;

 private:
  class Running;
  using Tick = std::shared_ptr<const std::function<void()>>;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Fire(UINT_PTR id);
  void Stop(UINT_PTR id);

  Reports& reports_;
  UniqueWindow window_;
  std::map<UINT_PTR, Tick> ticks_;
  UINT_PTR next_id_ = 1;
};

}  // namespace vexmira::win32
