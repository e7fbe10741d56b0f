// Linked only into the profiling build of bench/start_order.py, whose code is
// compiled with -finstrument-functions: notes each function the program enters
// and, VEXMIRA_PROFILE_MS after the first (default 3000, well after the start),
// writes their addresses, relative to the image, to the file VEXMIRA_PROFILE_OUT.
#include <windows.h>

#include <cstdint>
#include <cwchar>

namespace {

constexpr std::size_t kSlots = 1 << 16;  // far more than the program's functions
void* volatile g_entered[kSlots];
volatile LONG g_timer_started = 0;

__attribute__((no_instrument_function)) void WriteEntered() {
  wchar_t path[MAX_PATH];
  if (GetEnvironmentVariableW(L"VEXMIRA_PROFILE_OUT", path, MAX_PATH) == 0) return;
  const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const auto base = reinterpret_cast<std::uintptr_t>(GetModuleHandleW(nullptr));
  for (void* function : g_entered) {
    if (function == nullptr) continue;
    char line[32];
    const int length = wsprintfA(
        line, "%lx\n", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(function) - base));
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(length), &written, nullptr);
  }
  CloseHandle(file);
}

__attribute__((no_instrument_function)) DWORD WINAPI WriteLater(void*) {
  wchar_t text[16];
  DWORD wait = 3000;
  if (GetEnvironmentVariableW(L"VEXMIRA_PROFILE_MS", text, 16) != 0)
    wait = static_cast<DWORD>(wcstoul(text, nullptr, 10));
  Sleep(wait);
  WriteEntered();
  return 0;
}

}  // namespace

extern "C" {

__attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function, void*) {
  if (InterlockedCompareExchange(&g_timer_started, 1, 0) == 0)
    CloseHandle(CreateThread(nullptr, 0, WriteLater, nullptr, 0, nullptr));
  const std::uintptr_t hash = (reinterpret_cast<std::uintptr_t>(function) >> 4) * 2654435761u;
  for (std::size_t probe = 0; probe < kSlots; ++probe) {
    void* volatile& slot = g_entered[(hash + probe) % kSlots];
    if (slot == function) return;
    if (slot == nullptr &&
        InterlockedCompareExchangePointer(const_cast<void**>(&slot), function, nullptr) == nullptr)
      return;
    if (slot == function) return;
  }
}

__attribute__((no_instrument_function)) void __cyg_profile_func_exit(void*, void*) {}

}  // extern "C"
