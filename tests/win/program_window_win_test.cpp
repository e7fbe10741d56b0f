#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fake/fake_reports.h"
#include "platform/win32/program_window_win32.h"
#include "win/form_windows.h"

namespace vexmira::win32 {
namespace {

struct Recorded : ProgramWindowEvents {
  std::optional<std::intptr_t> Message(std::uint32_t message, std::uintptr_t,
                                       std::intptr_t lparam) override {
    if (message == WM_APP + 7) return lparam + 1;
    if (message == WM_APP + 8) throw std::runtime_error("handler failed");
    return std::nullopt;
  }
  void SettingChanged(const std::string& area) override { areas.push_back(area); }
  std::vector<std::string> areas;
};

std::wstring UniqueName() {
  return L"VexmiraTest" + std::to_wstring(GetCurrentProcessId()) + L"." +
         std::to_wstring(GetTickCount64());
}

// Broadcasts go to top-level windows only: a message-only window would miss them.
TEST(ProgramWindow, IsAHiddenTopLevelWindowThatHearsSettingBroadcasts) {
  fake::FakeReports reports;
  const std::wstring name = UniqueName();
  Win32ProgramWindows windows(reports, name + L".Program", L"program window under test");
  Recorded events;
  const std::unique_ptr<ProgramWindowHandle> window = windows.Create(events);
  const HWND handle = reinterpret_cast<HWND>(window->id());
  ASSERT_TRUE(IsWindow(handle));
  EXPECT_FALSE(IsWindowVisible(handle));
  EXPECT_EQ(GetAncestor(handle, GA_PARENT), GetDesktopWindow());
  EXPECT_EQ(FindWindowW((name + L".Program").c_str(), L"program window under test"), handle);

  DWORD_PTR answer = 0;
  SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                      reinterpret_cast<LPARAM>(L"Policy"), SMTO_ABORTIFHUNG, 5000, &answer);
  SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0, SMTO_ABORTIFHUNG,
                      5000, &answer);
  test::DispatchPendingMessages();
  EXPECT_EQ(events.areas, (std::vector<std::string>{"Policy", ""}));
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST(ProgramWindow, MessagesReachTheProgramAndAFailureIsReportedNotFatal) {
  fake::FakeReports reports;
  Win32ProgramWindows windows(reports, UniqueName() + L".Program", L"");
  Recorded events;
  const std::unique_ptr<ProgramWindowHandle> window = windows.Create(events);
  const HWND handle = reinterpret_cast<HWND>(window->id());
  EXPECT_EQ(SendMessageW(handle, WM_APP + 7, 0, 41), 42);
  EXPECT_EQ(SendMessageW(handle, WM_APP + 8, 0, 0), 0);
  EXPECT_TRUE(IsWindow(handle));
  ASSERT_EQ(reports.lines.size(), 1u);
  EXPECT_NE(reports.lines[0].find("handler failed"), std::string::npos) << reports.lines[0];
}

TEST(ProgramWindow, TheSessionFilterSeesMessagesFirst) {
  fake::FakeReports reports;
  std::vector<UINT> filtered;
  Win32ProgramWindows windows(reports, UniqueName() + L".Program", L"",
                              [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                                if (message != WM_APP + 7) return std::nullopt;
                                filtered.push_back(message);
                                return 5;
                              });
  Recorded events;
  const std::unique_ptr<ProgramWindowHandle> window = windows.Create(events);
  EXPECT_EQ(SendMessageW(reinterpret_cast<HWND>(window->id()), WM_APP + 7, 0, 41), 5);
  EXPECT_EQ(filtered, std::vector<UINT>{WM_APP + 7});
}

}  // namespace
}  // namespace vexmira::win32
