// A program for the launcher tests: records how it was started, then signals.
// Writes, as UTF-16 lines, its command line, the flags and the show state of its
// start-up information and its process id into argv[1] (default: launched.txt beside itself), then
// sets the event named argv[2] (default: vexmira-launch-probe).
#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv) {
  std::wstring output;
  if (argc > 1) {
    output = argv[1];
  } else {
    wchar_t self[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH * 4);
    output.assign(self, n);
    output = output.substr(0, output.rfind(L'\\') + 1) + L"launched.txt";
  }
  const std::wstring event_name = argc > 2 ? argv[2] : L"vexmira-launch-probe";

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  const std::wstring record = std::wstring(GetCommandLineW()) + L"\n" +
                              std::to_wstring(startup.dwFlags) + L"\n" +
                              std::to_wstring(startup.wShowWindow) + L"\n" +
                              std::to_wstring(GetCurrentProcessId()) + L"\n";

  const HANDLE file = CreateFileW(output.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, record.data(), static_cast<DWORD>(record.size() * sizeof(wchar_t)), &written,
            nullptr);
  CloseHandle(file);

  const HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, event_name.c_str());
  if (event == nullptr) return 1;
  SetEvent(event);
  CloseHandle(event);
  return 0;
}
