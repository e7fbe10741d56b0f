#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/program_window_win32.h"
#include "platform/win32/session_instance_win32.h"

namespace vexmira::win32 {
namespace {

// Keeps reports from any thread; gtest's assertions belong to the main one.
struct KeptReports : Reports {
  void Report(std::string_view where, std::string_view what) override {
    const std::lock_guard lock(guard);
    lines.push_back(std::string(where) + ": " + std::string(what));
  }
  std::mutex guard;
  std::vector<std::string> lines;
};

// The program's window of a copy: nothing but the session's messages.
struct NoEvents : ProgramWindowEvents {
  std::optional<std::intptr_t> Message(std::uint32_t, std::uintptr_t, std::intptr_t) override {
    return std::nullopt;
  }
  void SettingChanged(const std::string&) override {}
};

// A running copy on its own thread, as another process would have it: the
// mutex belongs to that thread and its window answers from that thread's loop.
// A received "--exit" ends the thread, and with it the claim. A copy that takes
// `starting_ms` to start holds the claim that long before its window is made.
class RunningCopy {
 public:
  explicit RunningCopy(const std::wstring& name, DWORD starting_ms = 0) {
    thread_ = std::thread([this, name, starting_ms] {
      thread_id_ = GetCurrentThreadId();
      Win32SessionInstance session(reports_, name);
      claimed_ = session.Claim();
      claim_made_ = true;
      Sleep(starting_ms);
      session.Receive([this](const std::string& command) {
        {
          const std::lock_guard lock(guard_);
          received_.push_back(command);
        }
        if (command == "--exit") PostQuitMessage(0);
      });
      Win32ProgramWindows windows(reports_, session.window_class(), session.window_title(),
                                  [&session](HWND window, UINT message, WPARAM w, LPARAM l) {
                                    return session.Message(window, message, w, l);
                                  });
      NoEvents events;
      const std::unique_ptr<ProgramWindowHandle> window = windows.Create(events);
      window_made_ = true;
      MSG message;
      while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
      finished_ = true;
    });
    // A copy that starts at once is awaited whole; a slow one only until it holds the claim.
    while (!(starting_ms == 0 ? window_made_.load() : claim_made_.load())) Sleep(5);
  }
  ~RunningCopy() {
    if (thread_.joinable()) {
      // Refused until the thread has a message queue, which a starting copy makes late,
      // and for good once a received "--exit" has ended the thread.
      while (!finished_ && !PostThreadMessageW(thread_id_, WM_QUIT, 0, 0)) Sleep(10);
      thread_.join();
    }
  }

  bool claimed() const { return claimed_; }
  std::vector<std::string> received() {
    const std::lock_guard lock(guard_);
    return received_;
  }
  // Waits until `count` commands came; they run from the loop after the sender's answer.
  std::vector<std::string> WaitFor(std::size_t count) {
    for (int i = 0; i < 200 && received().size() < count; ++i) Sleep(10);
    return received();
  }
  std::vector<std::string> reports() {
    const std::lock_guard lock(reports_.guard);
    return reports_.lines;
  }

 private:
  KeptReports reports_;
  std::atomic<bool> claim_made_{false};
  std::atomic<bool> window_made_{false};
  std::atomic<bool> finished_{false};
  std::atomic<bool> claimed_{false};
  std::atomic<DWORD> thread_id_{0};
  std::mutex guard_;
  std::vector<std::string> received_;
  std::thread thread_;
};

// Each test its own name, so no test meets another's copy or a real Vexmira.
std::wstring UniqueName() {
  return L"VexmiraTest" + std::to_wstring(GetCurrentProcessId()) + L"." +
         std::to_wstring(GetTickCount64());
}

TEST(SessionInstance, ASecondStartHandsItsCommandsToTheRunningCopyAndSeesItEnd) {
  const std::wstring name = UniqueName();
  RunningCopy running(name);
  ASSERT_TRUE(running.claimed());

  KeptReports reports;
  Win32SessionInstance second(reports, name);
  EXPECT_FALSE(second.Claim());
  const std::string phrase = "--search\n\xE6\x97\xA5 " + std::string(40000, 'p');
  EXPECT_TRUE(second.Hand("--show"));
  EXPECT_TRUE(second.Hand(phrase));
  EXPECT_TRUE(second.Hand(""));
  EXPECT_EQ(running.WaitFor(3), (std::vector<std::string>{"--show", phrase, ""}));

  EXPECT_FALSE(second.WaitForEnd(100));  // it still runs
  EXPECT_TRUE(second.Hand("--exit"));
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_TRUE(second.WaitForEnd(5000));
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
  // The copy is gone, so a later start takes its place.
  Win32SessionInstance third(reports, name);
  EXPECT_TRUE(third.Claim());
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
  EXPECT_EQ(running.reports(), std::vector<std::string>{});
}

// Started twice in a row on a busy machine, the first copy may take seconds to
// make its window: the second start waits for it instead of calling it hung.
TEST(SessionInstance, ALaterStartWaitsForACopyThatIsStillStarting) {
  const std::wstring name = UniqueName();
  RunningCopy running(name, /*starting_ms=*/4000);
  ASSERT_TRUE(running.claimed());
  KeptReports reports;
  Win32SessionInstance second(reports, name);
  EXPECT_FALSE(second.Claim());
  EXPECT_TRUE(second.Hand("--show"));
  EXPECT_EQ(running.WaitFor(1), std::vector<std::string>{"--show"});
}

// The setup ends a running copy with the new program's --exit, and the copy
// may be of an earlier version, which listened on a message-only window.
LRESULT CALLBACK EarlierCopyProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COPYDATA) return TRUE;
  return DefWindowProcW(window, message, wparam, lparam);
}

TEST(SessionInstance, ALaterStartReachesACopyOfAnEarlierVersion) {
  const std::wstring name = UniqueName();
  KeptReports reports;
  Win32SessionInstance later(reports, name, /*look_for_ms=*/1000);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = EarlierCopyProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = later.window_class().c_str();
  RegisterClassExW(&window_class);
  const UniqueWindow earlier(CreateWindowExW(0, later.window_class().c_str(),
                                             later.window_title().c_str(), 0, 0, 0, 0, 0,
                                             HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                                             nullptr));
  ASSERT_TRUE(earlier);
  EXPECT_TRUE(later.Hand("--exit"));
}

TEST(SessionInstance, TheFirstStartClaimsAndFindsNobodyToHandTo) {
  KeptReports reports;
  Win32SessionInstance first(reports, UniqueName(), /*look_for_ms=*/1000);
  EXPECT_TRUE(first.Claim());
  EXPECT_TRUE(first.Claim());  // asking again changes nothing
  EXPECT_TRUE(first.WaitForEnd(0));
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_FALSE(first.Hand("--show"));  // it made no window to receive: nobody answers
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(4));
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST(SessionInstance, AForeignCopyDataMessageIsRefused) {
  const std::wstring name = UniqueName();
  RunningCopy running(name);
  const HWND window = FindWindowW((name + L".Session").c_str(), nullptr);
  ASSERT_NE(window, nullptr);
  char text[] = "--exit";
  COPYDATASTRUCT data{1, sizeof text - 1, text};
  EXPECT_EQ(SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), FALSE);
  Sleep(100);
  EXPECT_EQ(running.received(), std::vector<std::string>{});
}

}  // namespace
}  // namespace vexmira::win32
