#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <memory>

#include "platform/win32/unique_handle.h"
#include "platform/win32/worker_thread.h"

namespace vexmira::test {
namespace {

using std::chrono::milliseconds;

TEST(RunOnWorkerWithin, WorkDoneInTimeIsSeenByTheCaller) {
  int answer = 0;
  DWORD worker = GetCurrentThreadId();
  EXPECT_TRUE(win32::RunOnWorkerWithin(milliseconds(10000), [&] {
    answer = 42;
    worker = GetCurrentThreadId();
  }));
  EXPECT_EQ(answer, 42);
  EXPECT_NE(worker, GetCurrentThreadId());
}

// The bound holds however long the work takes, and the work left behind runs
// to its end on what it shares.
TEST(RunOnWorkerWithin, WorkThatTakesLongerIsLeftBehindOnceTheLimitIsReached) {
  const win32::UniqueKernelHandle release(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  const win32::UniqueKernelHandle finished(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ASSERT_TRUE(release && finished);
  const auto shared = std::make_shared<std::atomic<int>>(0);

  const ULONGLONG start = GetTickCount64();
  const bool in_time = win32::RunOnWorkerWithin(
      milliseconds(300), [shared, release = release.get(), finished = finished.get()] {
        WaitForSingleObject(release, 60000);
        *shared = 1;
        SetEvent(finished);
      });
  const ULONGLONG took = GetTickCount64() - start;

  EXPECT_FALSE(in_time);
  EXPECT_GE(took, 290u);
  EXPECT_LT(took, 2000u);
  ASSERT_TRUE(SetEvent(release.get()));
  ASSERT_EQ(WaitForSingleObject(finished.get(), 10000), WAIT_OBJECT_0);
  EXPECT_EQ(*shared, 1);
}

}  // namespace
}  // namespace vexmira::test
