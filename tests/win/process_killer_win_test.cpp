#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/fake/fake_reports.h"
#include "platform/win32/process_control_win32.h"
#include "search/process_killer.h"
#include "slow_ending.h"
#include "wine_support.h"

namespace vexmira::test {
namespace {

// Idler copies under names of the test's choosing.
class KillByName : public testing::Test {
 protected:
  ChildProcess StartCopy(const std::wstring& name) {
    const std::wstring path = temp.File(name);
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
      EXPECT_TRUE(CopyFileW(ToolPath(L"idler.exe").c_str(), path.c_str(), FALSE));
    }
    ChildProcess process(path);
    EXPECT_TRUE(process.started());
    return process;
  }

  TempDir temp;
  win32::Win32ProcessControl processes;
  fake::FakeReports reports;
};

TEST_F(KillByName, EndsEveryProcessOfThatNameAndNoOther) {
  std::vector<ChildProcess> idlers;
  for (int i = 0; i < 3; ++i) idlers.push_back(StartCopy(L"idler.exe"));
  const ChildProcess bystander = StartCopy(L"bystander idler.exe");

  EXPECT_TRUE(KillProcessesByName(processes, "idler.exe", reports));

  for (const ChildProcess& idler : idlers) {
    EXPECT_TRUE(idler.WaitForExit(10000));
    EXPECT_EQ(idler.exit_code(), 0u);
  }
  EXPECT_TRUE(bystander.running());
  EXPECT_TRUE(reports.lines.empty());
}

// TerminateProcess returns before the process is gone; a browser started then
// could hand its addresses to one of its dying processes.
TEST_F(KillByName, ReturnsOnlyOnceTheEndedProcessesAreGone) {
  std::vector<ChildProcess> idlers;
  for (int i = 0; i < 4; ++i) idlers.push_back(StartCopy(L"idler.exe"));

  EXPECT_TRUE(KillProcessesByName(processes, "idler.exe", reports));

  for (const ChildProcess& idler : idlers)
    EXPECT_EQ(WaitForSingleObject(idler.handle(), 0), WAIT_OBJECT_0) << idler.pid();
  EXPECT_TRUE(reports.lines.empty());
}

TEST_F(KillByName, FalseWhenNoProcessHasThatName) {
  const ChildProcess bystander = StartCopy(L"bystander.exe");
  EXPECT_FALSE(KillProcessesByName(processes, "vexmira-not-running.exe", reports));
  EXPECT_FALSE(KillProcessesByName(processes, "", reports));
  EXPECT_TRUE(bystander.running());
}

TEST_F(KillByName, NameWithAnApostropheFindsItsProcess) {
  const ChildProcess idler = StartCopy(L"it's idler.exe");
  const ChildProcess bystander = StartCopy(L"its idler.exe");

  EXPECT_TRUE(KillProcessesByName(processes, "it's idler.exe", reports));

  EXPECT_TRUE(idler.WaitForExit(10000));
  EXPECT_TRUE(bystander.running());
}

TEST_F(KillByName, NoNameBreaksOutOfItsQuotes) {
  const ChildProcess bystander = StartCopy(L"bystander.exe");
  // Each would end the bystander if it could close the literal and add a condition.
  const std::string names[] = {
      "x' OR Name = 'bystander.exe",
      "x\" OR Name = \"bystander.exe",
      "x\\' OR Name = 'bystander.exe",
      "x\\\" OR Name = \"bystander.exe",
      "x\\",
  };
  for (const std::string& name : names) {
    EXPECT_FALSE(KillProcessesByName(processes, name, reports)) << name;
    EXPECT_TRUE(bystander.running()) << name;
  }
}


// Processes that end a while after they are asked to, as Windows ends one a
// while after TerminateProcess has returned: the real waiting code waits for
// them, for 3 s at most.
class KillSlowEnding : public testing::Test {
 protected:
  // Milliseconds the call took.
  template <typename Call>
  static long long Timed(Call call) {
    const ULONGLONG start = GetTickCount64();
    call();
    return static_cast<long long>(GetTickCount64() - start);
  }

  TempDir temp;
  win32::Win32ProcessControl processes{AskToEnd};
  fake::FakeReports reports;
};

TEST_F(KillSlowEnding, ReturnsOnlyOnceTheyAreGone) {
  std::vector<ChildProcess> slow;
  for (const DWORD delay : {400u, 1500u}) slow.push_back(StartSlowEnding(temp, L"slow.exe", delay));

  const long long took = Timed([&] { EXPECT_TRUE(KillProcessesByName(processes, "slow.exe", reports)); });

  for (const ChildProcess& process : slow) {
    EXPECT_EQ(WaitForSingleObject(process.handle(), 0), WAIT_OBJECT_0) << process.pid();
    EXPECT_EQ(process.exit_code(), 0u);
  }
  EXPECT_GE(took, 1400);
  EXPECT_TRUE(reports.lines.empty());
}

TEST_F(KillSlowEnding, GivesUpAfterThreeSecondsAndReportsTheOneThatStayed) {
  const ChildProcess quick = StartSlowEnding(temp, L"slow.exe", 200);
  const ChildProcess stays = StartSlowEnding(temp, L"slow.exe", 30000);

  const long long took = Timed([&] { EXPECT_TRUE(KillProcessesByName(processes, "slow.exe", reports)); });

  EXPECT_FALSE(quick.running());
  EXPECT_TRUE(stays.running());
  // At least the wait's bound, and no more than it and the query's bound together.
  EXPECT_GE(took, kProcessEndLimit.count());
  EXPECT_LT(took, kProcessQueryLimit.count() + kProcessEndLimit.count());
  EXPECT_EQ(reports.lines, std::vector<std::string>{
                               "search: the processes of \"slow.exe\" with the ids " +
                               std::to_string(stays.pid()) +
                               " were still there 3 s after they were ended; the browser starts "
                               "all the same"});
}

}  // namespace
}  // namespace vexmira::test
