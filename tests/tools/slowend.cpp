// A process that takes its time to end, as Windows may take a while after
// TerminateProcess has returned (Wine ends a process at once).
//   slowend <milliseconds>
// It makes the event Local\vexmira-slowend-<its process id>, waits for it to
// be set (a few minutes at most), then ends that many milliseconds later with
// exit code 0.
#include <windows.h>

#include <cwchar>
#include <string>

#include "platform/win32/unique_handle.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int) {
  const DWORD delay = static_cast<DWORD>(std::wcstoul(arguments, nullptr, 10));
  const std::wstring name = L"Local\\vexmira-slowend-" + std::to_wstring(GetCurrentProcessId());
  const vexmira::win32::UniqueKernelHandle asked(CreateEventW(nullptr, TRUE, FALSE, name.c_str()));
  if (!asked) return 1;
  if (WaitForSingleObject(asked.get(), 5 * 60 * 1000) != WAIT_OBJECT_0) return 2;
  Sleep(delay);
  return 0;
}
