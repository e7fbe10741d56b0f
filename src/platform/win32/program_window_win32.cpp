#include "platform/win32/program_window_win32.h"

#include <exception>
#include <stdexcept>

#include "platform/win32/wide.h"

namespace vexmira::win32 {

class Win32ProgramWindows::Window : public ProgramWindowHandle {
 public:
  Window(Win32ProgramWindows& maker, ProgramWindowEvents& events)
      : maker_(maker), events_(events) {}
  ~Window() override {
    if (!window_) return;
    // Messages sent while it goes away must not reach the program.
    SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
  }

  void Make() {
    window_.reset(CreateWindowExW(WS_EX_TOOLWINDOW, maker_.class_name_.c_str(),
                                  maker_.title_.c_str(), WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), this));
    if (!window_)
      throw std::runtime_error("cannot make the program's window: " +
                               SystemErrorText(GetLastError()));
  }

  WindowId id() const override { return reinterpret_cast<WindowId>(window_.get()); }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || message == WM_NCCREATE)
      return DefWindowProcW(window, message, wparam, lparam);
    try {
      return self->Handle(window, message, wparam, lparam);
    } catch (const std::exception& error) {
      self->maker_.reports_.Report("program window", "handling message " +
                                                         std::to_string(message) +
                                                         " failed: " + error.what());
    } catch (...) {
      self->maker_.reports_.Report("program window",
                                   "handling message " + std::to_string(message) + " failed");
    }
    return 0;
  }

 private:
  LRESULT Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (maker_.first_)
      if (const std::optional<LRESULT> answer = maker_.first_(window, message, wparam, lparam))
        return *answer;
    if (message == WM_SETTINGCHANGE) {
      const auto* area = reinterpret_cast<const wchar_t*>(lparam);
      events_.SettingChanged(area != nullptr ? Narrow(area) : std::string());
      return 0;
    }
    if (const std::optional<std::intptr_t> answer = events_.Message(message, wparam, lparam))
      return static_cast<LRESULT>(*answer);
    return DefWindowProcW(window, message, wparam, lparam);
  }

  Win32ProgramWindows& maker_;
  ProgramWindowEvents& events_;
  UniqueWindow window_;
};

Win32ProgramWindows::Win32ProgramWindows(Reports& reports, std::wstring class_name,
                                         std::wstring title, RawMessageFilter first)
    : reports_(reports),
      class_name_(std::move(class_name)),
      title_(std::move(title)),
      first_(std::move(first)) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = Window::Procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = class_name_.c_str();
  RegisterClassExW(&window_class);  // a second maker of a test finds it registered
}

std::unique_ptr<ProgramWindowHandle> Win32ProgramWindows::Create(ProgramWindowEvents& events) {
  auto window = std::make_unique<Window>(*this, events);
  window->Make();
  return window;
}

}  // namespace vexmira::win32
