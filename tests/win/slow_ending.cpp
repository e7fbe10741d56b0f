#include "slow_ending.h"

#include <gtest/gtest.h>

namespace vexmira::test {
namespace {

std::wstring EventName(DWORD process_id) {
  return L"Local\\vexmira-slowend-" + std::to_wstring(process_id);
}

}  // namespace

ChildProcess StartSlowEnding(const TempDir& folder, const std::wstring& name, DWORD delay_ms) {
  const std::wstring path = folder.File(name);
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    EXPECT_TRUE(CopyFileW(ToolPath(L"slowend.exe").c_str(), path.c_str(), FALSE));
  }
  ChildProcess process(path, std::to_wstring(delay_ms));
  EXPECT_TRUE(process.started());
  // Ready once its event is there to be set.
  const ULONGLONG deadline = GetTickCount64() + 10000;
  for (;;) {
    const win32::UniqueKernelHandle event(
        OpenEventW(SYNCHRONIZE, FALSE, EventName(process.pid()).c_str()));
    if (event || !process.running() || GetTickCount64() > deadline) {
      EXPECT_TRUE(event) << "slowend did not make its event";
      break;
    }
    Sleep(10);
  }
  return process;
}

bool AskToEnd(HANDLE process) {
  const win32::UniqueKernelHandle event(
      OpenEventW(EVENT_MODIFY_STATE, FALSE, EventName(GetProcessId(process)).c_str()));
  return event && SetEvent(event.get());
}

std::uint64_t ExitTimeNs(HANDLE process) {
  FILETIME created{}, exited{}, kernel{}, user{};
  if (WaitForSingleObject(process, 0) != WAIT_OBJECT_0 ||
      !GetProcessTimes(process, &created, &exited, &kernel, &user))
    return 0;
  const std::uint64_t ticks =
      (static_cast<std::uint64_t>(exited.dwHighDateTime) << 32) | exited.dwLowDateTime;
  constexpr std::uint64_t kTicksFrom1601To1970 = 116444736000000000ULL;
  return (ticks - kTicksFrom1601To1970) * 100;
}

}  // namespace vexmira::test
