// The least a tray-style hotkey program can do: a hidden window owns the hotkeys,
// Ctrl+Alt+B shows a small window, Alt+Q or closing that window ends the program.
// The end-to-end harness proves itself on it, and benchmarks measure against it.
#include <windows.h>

namespace {

constexpr int kShowHotkey = 1;
constexpr int kQuitHotkey = 2;
constexpr wchar_t kOwnerClass[] = L"BaselineOwner";
constexpr wchar_t kShownClass[] = L"BaselineShown";

LRESULT CALLBACK ShownProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

HWND ShowBaselineWindow(HINSTANCE instance) {
  HWND shown = FindWindowW(kShownClass, nullptr);
  if (!shown) {
    shown = CreateWindowExW(0, kShownClass, L"Baseline window", WS_OVERLAPPEDWINDOW,
                            CW_USEDEFAULT, CW_USEDEFAULT, 320, 200, nullptr, nullptr, instance,
                            nullptr);
  }
  if (shown) {
    ShowWindow(shown, SW_SHOW);
    SetForegroundWindow(shown);
  }
  return shown;
}

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_HOTKEY) {
    if (wparam == kShowHotkey) {
      ShowBaselineWindow(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)));
    } else if (wparam == kQuitHotkey) {
      PostQuitMessage(0);
    }
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = proc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  window_class.lpszClassName = name;
  return RegisterClassExW(&window_class) != 0;
}

// Benchmarks time the start-up up to this event, as they do for the real program.
void SignalReadyIfAsked() {
  wchar_t name[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"VEXMIRA_READY_EVENT", name, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  if (HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, name)) {
    SetEvent(event);
    CloseHandle(event);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  if (!RegisterWindowClass(instance, kOwnerClass, OwnerProc) ||
      !RegisterWindowClass(instance, kShownClass, ShownProc)) {
    return 1;
  }
  HWND owner = CreateWindowExW(0, kOwnerClass, L"Baseline owner", WS_OVERLAPPED, 0, 0, 0, 0,
                               nullptr, nullptr, instance, nullptr);
  if (!owner) return 1;
  RegisterHotKey(owner, kShowHotkey, MOD_CONTROL | MOD_ALT, 'B');
  RegisterHotKey(owner, kQuitHotkey, MOD_ALT, 'Q');
  SignalReadyIfAsked();

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  UnregisterHotKey(owner, kQuitHotkey);
  UnregisterHotKey(owner, kShowHotkey);
  DestroyWindow(owner);
  return 0;
}
