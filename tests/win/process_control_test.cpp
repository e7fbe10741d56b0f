#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/win32/com_init.h"
#include "platform/win32/process_control_win32.h"
#include "wine_support.h"

namespace vexmira::test {
namespace {

// Far more than WMI takes under Wine, so only a hang runs out of it.
constexpr std::chrono::milliseconds kLimit{10000};

std::vector<std::int32_t> IdsFor(win32::Win32ProcessControl& processes, const std::string& wql,
                                 bool& ok) {
  std::vector<std::int32_t> ids;
  ok = processes.ForEachProcessId(wql, kLimit, [&](std::int32_t id) { ids.push_back(id); });
  return ids;
}

TEST(Win32ProcessControl, QueryYieldsTheProcessIdsWmiFinds) {
  win32::Win32ProcessControl processes;
  const ChildProcess idler(ToolPath(L"idler.exe"));
  ASSERT_TRUE(idler.started());
  bool ok = false;

  const auto own = IdsFor(processes,
      "Select * from Win32_Process Where ProcessId = " + std::to_string(GetCurrentProcessId()), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(own, std::vector<std::int32_t>{static_cast<std::int32_t>(GetCurrentProcessId())});

  const auto by_name = IdsFor(processes, "Select * from Win32_Process Where Name = \"idler.exe\"", ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(by_name, std::vector<std::int32_t>{static_cast<std::int32_t>(idler.pid())});

  const auto none = IdsFor(processes, "Select * from Win32_Process Where Name = \"no such.exe\"", ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(none.empty());
}

// The query has a thread and COM of its own: it answers on a thread that has
// not started COM (the program's UI thread until the shell needs it) as on
// one that has.
TEST(Win32ProcessControl, AnswersWhateverComTheCallingThreadHas) {
  const auto own_id = static_cast<std::int32_t>(GetCurrentProcessId());
  const std::string own = "Select * from Win32_Process Where ProcessId = " + std::to_string(own_id);
  std::vector<std::int32_t> without_com, with_com;
  bool without_ok = false, with_ok = false;
  std::thread([&] {
    win32::Win32ProcessControl processes;
    without_ok = processes.ForEachProcessId(own, kLimit,
                                            [&](std::int32_t id) { without_com.push_back(id); });
    const win32::ComInit com;
    ASSERT_TRUE(com.ok());
    with_ok = processes.ForEachProcessId(own, kLimit, [&](std::int32_t id) { with_com.push_back(id); });
  }).join();
  EXPECT_TRUE(without_ok);
  EXPECT_EQ(without_com, std::vector<std::int32_t>{own_id});
  EXPECT_TRUE(with_ok);
  EXPECT_EQ(with_com, std::vector<std::int32_t>{own_id});
}

TEST(Win32ProcessControl, MalformedQueryFailsWithoutVisiting) {
  win32::Win32ProcessControl processes;
  const std::string queries[] = {
      "Select * from",
      "Select * from Win32_Process Where Name = \"unterminated",
      "Select * from Win32_Process Where",
  };
  for (const std::string& wql : queries) {
    bool ok = true;
    EXPECT_TRUE(IdsFor(processes, wql, ok).empty()) << wql;
    EXPECT_FALSE(ok) << wql;
  }
}

TEST(Win32ProcessControl, TerminateEndsARunningProcessAndTellsWhenNoneCanBeOpened) {
  win32::Win32ProcessControl processes;
  const ChildProcess idler(ToolPath(L"idler.exe"));
  ASSERT_TRUE(idler.started());
  const auto pid = static_cast<std::int32_t>(idler.pid());

  EXPECT_EQ(processes.Terminate(pid), TerminateOutcome::Ended);
  ASSERT_TRUE(idler.WaitForExit(10000));
  EXPECT_EQ(idler.exit_code(), 0u);

  // Ids that name no process. (An ended process's id is no use here: its object
  // lives on while handles remain, and Wine and Windows answer differently then.)
  for (const std::int32_t no_process : {0, -1})
    EXPECT_EQ(processes.Terminate(no_process), TerminateOutcome::NoHandle) << no_process;
}

}  // namespace
}  // namespace vexmira::test
