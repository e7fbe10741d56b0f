#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/fake/fake_reports.h"
#include "platform/win32/timers_win32.h"
#include "win/form_windows.h"

namespace vexmira::win32 {
namespace {

using namespace std::chrono_literals;

// Runs this thread's message loop for a while, as the program's would.
void RunLoopFor(std::chrono::milliseconds span) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(span.count());
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    test::DispatchPendingMessages();
  }
}

TEST(Win32Timers, TicksComeThroughTheMessageLoopUntilTheTimerGoes) {
  fake::FakeReports reports;
  Win32Timers timers(reports);
  int ticks = 0;
  std::unique_ptr<Timer> timer = timers.Every(30ms, [&] { ++ticks; });
  ASSERT_NE(timer, nullptr);
  // Only the loop runs them: nothing happens while the thread does something else.
  Sleep(100);
  EXPECT_EQ(ticks, 0);
  RunLoopFor(400ms);
  EXPECT_GE(ticks, 3);
  EXPECT_LE(ticks, 20);
  timer.reset();
  const int stopped_at = ticks;
  RunLoopFor(150ms);
  EXPECT_EQ(ticks, stopped_at);
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST(Win32Timers, ATickMayStopItsOwnTimerAndTheOthersGoOn) {
  fake::FakeReports reports;
  Win32Timers timers(reports);
  int once = 0;
  int other = 0;
  std::unique_ptr<Timer> first;
  first = timers.Every(10ms, [&] {
    ++once;
    first.reset();  // the tick's own object goes while it runs
  });
  const std::unique_ptr<Timer> second = timers.Every(20ms, [&] { ++other; });
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  RunLoopFor(300ms);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(first, nullptr);
  EXPECT_GE(other, 3);
}

TEST(Win32Timers, ATickThatThrowsIsReportedAndTheTimerGoesOn) {
  fake::FakeReports reports;
  Win32Timers timers(reports);
  int ticks = 0;
  const std::unique_ptr<Timer> timer = timers.Every(20ms, [&] {
    ++ticks;
    throw std::runtime_error("tick broke");
  });
  RunLoopFor(200ms);
  EXPECT_GE(ticks, 2);
  ASSERT_FALSE(reports.lines.empty());
  EXPECT_EQ(reports.lines[0], "timers: a tick failed: tick broke");
}

}  // namespace
}  // namespace vexmira::win32
