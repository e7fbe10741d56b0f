#include "platform/win32/timers_win32.h"

#include <exception>
#include <string>

namespace vexmira::win32 {
namespace {

constexpr wchar_t kClassName[] = L"Vexmira.Timers";

}  // namespace

class Win32Timers::Running : public Timer {
 public:
  Running(Win32Timers& timers, UINT_PTR id) : timers_(timers), id_(id) {}
  ~Running() override { timers_.Stop(id_); }

 private:
  Win32Timers& timers_;
  UINT_PTR id_;
};

Win32Timers::Win32Timers(Reports& reports) : reports_(reports) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = Procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kClassName;
  RegisterClassExW(&window_class);  // a second one (of a test) finds it registered
  window_.reset(CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), this));
  if (!window_)
    reports_.Report("timers", "no window for the timers: " + std::to_string(GetLastError()));
}

std::unique_ptr<Timer> Win32Timers::Every(std::chrono::milliseconds interval,
                                          std::function<void()> tick) {
  if (!window_) return nullptr;
  const UINT_PTR id = next_id_++;
  const auto elapse = static_cast<UINT>(interval.count() < USER_TIMER_MINIMUM ? USER_TIMER_MINIMUM
                                                                              : interval.count());
  if (SetTimer(window_.get(), id, elapse, nullptr) == 0) {
    reports_.Report("timers", "no timer: " + std::to_string(GetLastError()));
    return nullptr;
  }
  ticks_[id] = std::make_shared<const std::function<void()>>(std::move(tick));
  return std::make_unique<Running>(*this, id);
}

void Win32Timers::Stop(UINT_PTR id) {
  if (window_) KillTimer(window_.get(), id);
  // A WM_TIMER already queued finds no tick; ids are never used twice.
  ticks_.erase(id);
}

void Win32Timers::Fire(UINT_PTR id) {
  const auto found = ticks_.find(id);
  if (found == ticks_.end()) return;
  // The tick may stop its own timer: it stays alive until it returns.
  const Tick tick = found->second;
  try {
    (*tick)();
  } catch (const std::exception& error) {
    reports_.Report("timers", std::string("a tick failed: ") + error.what());
  } catch (...) {
    reports_.Report("timers", "a tick failed");
  }
}

LRESULT CALLBACK Win32Timers::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  if (message == WM_TIMER) {
    if (auto* self = reinterpret_cast<Win32Timers*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
      self->Fire(static_cast<UINT_PTR>(wparam));
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vexmira::win32
