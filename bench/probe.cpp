// The Windows side of the benchmarks: times what happens inside Wine, so that
// the cost of starting `wine` itself stays out of every figure.
//   probe start <exe>                   starts exe, waits for its ready event;
//                                       prints "startup_us <n> pid <windows pid>"
//   probe show <keys> <caption>         presses keys (e.g. ctrl+alt+S) as system-wide
//                                       input and waits until a window titled caption is
//                                       visible; prints "show_us <n>"
//   probe enter <caption> <count> <log> presses Enter in that window count times, each
//                                       time waiting for one more line in the log;
//                                       prints "sent_ns <unix ns>" before each press
//   probe press <keys>                  presses keys, e.g. alt+I
//   probe hotkey <keys> <log>           presses keys and waits for one more line in the
//                                       log; prints "sent_ns <unix ns>" before the press
//   probe launch <exe> <args> <log>     the yardstick for a search: starts exe with
//                                       args by CreateProcess, waits for one more line
//                                       in the log; prints "sent_ns <unix ns>"
//   probe suggest <caption> <list caption> <stem> <first> <count> <row suffix>
//                                       count rounds in the window titled caption, the
//                                       n-th typing the phrase stem<first + n> into
//                                       its focused box over what it holds, waiting
//                                       for a visible list window with a row that
//                                       reads the phrase followed by row suffix, then
//                                       clearing the box and waiting for the list to
//                                       go; prints "list_us <n>" per round, from the
//                                       key that completes the phrase to the row
// Exit code 0 on success, 1 on a timeout or failure, 2 on bad arguments.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/win32/unique_handle.h"

namespace {

using vexmira::win32::UniqueKernelHandle;

constexpr DWORD kTimeoutMs = 20000;

double Microseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) * 1e6 /
         static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now;
}

std::uint64_t UnixNanoseconds() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  const std::uint64_t ticks =
      (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  return (ticks - 116444736000000000ULL) * 100;
}

// "ctrl+alt+S" -> the virtual keys, modifiers first.
std::vector<WORD> KeysOf(const std::wstring& combo) {
  std::vector<WORD> keys;
  std::size_t start = 0;
  while (start <= combo.size()) {
    const std::size_t end = combo.find(L'+', start);
    const std::wstring part = combo.substr(start, end == std::wstring::npos ? end : end - start);
    if (part == L"ctrl") keys.push_back(VK_CONTROL);
    else if (part == L"alt") keys.push_back(VK_MENU);
    else if (part == L"shift") keys.push_back(VK_SHIFT);
    else if (part == L"Return") keys.push_back(VK_RETURN);
    else if (part == L"F4") keys.push_back(VK_F4);
    else if (part == L"BackSpace") keys.push_back(VK_BACK);
    else if (part.size() == 1) keys.push_back(static_cast<WORD>(towupper(part[0])));
    else return {};
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return keys;
}

bool Press(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (const WORD key : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    inputs.push_back(input);
  }
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = *it;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}

HWND VisibleWindow(const wchar_t* caption) {
  HWND window = FindWindowW(nullptr, caption);
  return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

int Start(const wchar_t* exe) {
  const std::wstring name = L"vexmira-bench-ready-" + std::to_wstring(GetCurrentProcessId());
  const UniqueKernelHandle ready(CreateEventW(nullptr, TRUE, FALSE, name.c_str()));
  if (!ready || !SetEnvironmentVariableW(L"VEXMIRA_READY_EVENT", name.c_str())) return 1;
  std::wstring command_line = L"\"" + std::wstring(exe) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const LARGE_INTEGER before = Now();
  if (!CreateProcessW(exe, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return 1;
  }
  const UniqueKernelHandle process_handle(process.hProcess), thread_handle(process.hThread);
  const HANDLE waits[] = {ready.get(), process.hProcess};
  const DWORD woke = WaitForMultipleObjects(2, waits, FALSE, kTimeoutMs);
  const LARGE_INTEGER after = Now();
  if (woke != WAIT_OBJECT_0) return 1;
  std::printf("startup_us %.0f pid %lu\n", Microseconds(before, after), process.dwProcessId);
  return 0;
}

int Show(const wchar_t* combo, const wchar_t* caption) {
  const std::vector<WORD> keys = KeysOf(combo);
  if (keys.empty()) return 2;
  const LARGE_INTEGER before = Now();
  if (!Press(keys)) return 1;
  while (!VisibleWindow(caption)) {
    if (Microseconds(before, Now()) > kTimeoutMs * 1000.0) return 1;
    Sleep(1);
  }
  std::printf("show_us %.0f\n", Microseconds(before, Now()));
  return 0;
}

std::size_t LinesIn(const wchar_t* path) {
  const UniqueKernelHandle file(CreateFileW(path, GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) return 0;
  std::size_t lines = 0;
  char buffer[65536];
  DWORD read = 0;
  while (ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) {
    for (DWORD i = 0; i < read; ++i) lines += buffer[i] == '\n';
  }
  return lines;
}

bool WaitForLines(const wchar_t* log, std::size_t expected) {
  const ULONGLONG deadline = GetTickCount64() + kTimeoutMs;
  while (LinesIn(log) < expected) {
    if (GetTickCount64() > deadline) return false;
    Sleep(1);
  }
  return true;
}

int Launch(const wchar_t* exe, const wchar_t* args, const wchar_t* log) {
  const std::size_t expected = LinesIn(log) + 1;
  std::wstring command_line = L"\"" + std::wstring(exe) + L"\" " + args;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::printf("sent_ns %llu\n", static_cast<unsigned long long>(UnixNanoseconds()));
  if (!CreateProcessW(exe, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return 1;
  }
  const UniqueKernelHandle process_handle(process.hProcess), thread_handle(process.hThread);
  return WaitForLines(log, expected) ? 0 : 1;
}

int Hotkey(const wchar_t* combo, const wchar_t* log) {
  const std::vector<WORD> keys = KeysOf(combo);
  if (keys.empty()) return 2;
  const std::size_t expected = LinesIn(log) + 1;
  std::printf("sent_ns %llu\n", static_cast<unsigned long long>(UnixNanoseconds()));
  if (!Press(keys)) return 1;
  return WaitForLines(log, expected) ? 0 : 1;
}

int Enter(const wchar_t* caption, int count, const wchar_t* log) {
  HWND window = VisibleWindow(caption);
  if (window == nullptr || count < 1) return 1;
  std::size_t expected = LinesIn(log);
  for (int i = 0; i < count; ++i) {
    SetForegroundWindow(window);
    std::printf("sent_ns %llu\n", static_cast<unsigned long long>(UnixNanoseconds()));
    if (!Press({VK_RETURN})) return 1;
    if (!WaitForLines(log, ++expected)) return 1;
  }
  return 0;
}

// The virtual key that types c with no modifier; 0 for one that needs more.
WORD KeyFor(wchar_t c) {
  if (c == L' ') return VK_SPACE;
  if ((c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9')) return static_cast<WORD>(towupper(c));
  return 0;
}

struct RowSearch {
  const std::wstring* text;
  bool found;
};

BOOL CALLBACK MatchRow(HWND child, LPARAM search_address) {
  auto* search = reinterpret_cast<RowSearch*>(search_address);
  wchar_t text[256] = {};
  GetWindowTextW(child, text, 256);
  search->found = *search->text == text;
  return search->found ? FALSE : TRUE;
}

struct ListSearch {
  const wchar_t* caption;
  HWND found;
};

BOOL CALLBACK MatchList(HWND window, LPARAM search_address) {
  auto* search = reinterpret_cast<ListSearch*>(search_address);
  wchar_t text[256] = {};
  if (!IsWindowVisible(window) || GetWindowTextW(window, text, 256) == 0) return TRUE;
  if (std::wstring(text) != search->caption) return TRUE;
  search->found = window;
  return FALSE;
}

HWND VisibleList(const wchar_t* caption) {
  ListSearch search{caption, nullptr};
  EnumWindows(MatchList, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A row's text rather than the list's height: the height also changes for
// rows of past phrases. The list keeps its last rows' texts while hidden, and
// sets all of them before it shows, so the row counts only in a visible list.
bool ListShowsRow(const wchar_t* caption, const std::wstring& row) {
  const HWND list = VisibleList(caption);
  if (list == nullptr) return false;
  RowSearch search{&row, false};
  EnumChildWindows(list, MatchRow, reinterpret_cast<LPARAM>(&search));
  return search.found && IsWindowVisible(list);
}

bool PressEach(const std::wstring& text) {
  for (const wchar_t c : text)
    if (!Press({KeyFor(c)})) return false;
  return true;
}

template <typename Condition>
bool WaitUntil(Condition condition) {
  const ULONGLONG deadline = GetTickCount64() + kTimeoutMs;
  while (!condition()) {
    if (GetTickCount64() > deadline) return false;
    Sleep(1);
  }
  return true;
}

int Suggest(const wchar_t* caption, const wchar_t* list_caption, const std::wstring& stem,
            int first, int count, const std::wstring& row_suffix) {
  HWND window = VisibleWindow(caption);
  if (window == nullptr || count < 1) return 1;
  for (const wchar_t c : stem)
    if (KeyFor(c) == 0) return 2;
  for (int round = first; round < first + count; ++round) {
    const std::wstring phrase = stem + std::to_wstring(round);
    SetForegroundWindow(window);
    if (!Press({VK_CONTROL, 'A'}) || !PressEach(phrase.substr(0, phrase.size() - 1))) return 1;
    const LARGE_INTEGER before = Now();
    if (!PressEach(phrase.substr(phrase.size() - 1))) return 1;
    const std::wstring row = phrase + row_suffix;
    if (!WaitUntil([&] { return ListShowsRow(list_caption, row); })) return 1;
    std::printf("list_us %.0f\n", Microseconds(before, Now()));
    if (!Press({VK_CONTROL, 'A'}) || !Press({VK_BACK})) return 1;
    if (!WaitUntil([&] { return VisibleList(list_caption) == nullptr; })) return 1;
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  int result = 2;
  if (command == L"start" && argc == 3) result = Start(argv[2]);
  else if (command == L"show" && argc == 4) result = Show(argv[2], argv[3]);
  else if (command == L"enter" && argc == 5) result = Enter(argv[2], _wtoi(argv[3]), argv[4]);
  else if (command == L"launch" && argc == 5) result = Launch(argv[2], argv[3], argv[4]);
  else if (command == L"hotkey" && argc == 4) result = Hotkey(argv[2], argv[3]);
  else if (command == L"suggest" && argc == 8)
    result = Suggest(argv[2], argv[3], argv[4], _wtoi(argv[5]), _wtoi(argv[6]), argv[7]);
  else if (command == L"press" && argc == 3) {
    const std::vector<WORD> keys = KeysOf(argv[2]);
    result = keys.empty() ? 2 : (Press(keys) ? 0 : 1);
  }
  std::fflush(stdout);
  return result;
}
