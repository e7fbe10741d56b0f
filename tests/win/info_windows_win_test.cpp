#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "info/about_window.h"
#include "info/support_window.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_launcher.h"
#include "platform/fake/fake_shell.h"
#include "platform/win32/forms_win32.h"
#include "win/form_windows.h"
#include "failing_reports.h"
#include "support/english_texts.h"

namespace vexmira::win32 {
namespace {

using test::ControlWindow;
using test::DispatchPendingMessages;

// System Info is not pressed here: no key exists.
class NoKeys : public Registry {
 public:
  std::unique_ptr<RegistryKey> Open(RegistryRoot, const std::string&, std::uint32_t) override {
    return nullptr;
  }
  std::unique_ptr<RegistryKey> Create(RegistryRoot, const std::string&) override {
    return nullptr;
  }
};

struct InfoWindowsOnScreen : ::testing::Test {
  static HWND Handle(Form& form) { return reinterpret_cast<HWND>(form.id()); }
  static HWND Child(Form& form, ControlId control) { return ControlWindow(form.id(), control); }

  FailingReports reports;
  Win32FormBackend backend{reports};
  NoKeys registry;
  fake::FakeLauncher launcher;
  fake::FakeShell shell;
  fake::FakeMessageBoxes boxes;
  AboutWindow about{backend, {registry, launcher, shell, boxes, EnglishTexts()}};
  SupportWindow support{backend, shell, EnglishTexts()};
};

TEST_F(InfoWindowsOnScreen, AboutIsAFixedDialogAtItsPlaceOffTheTaskbar) {
  about.form().Show();
  const HWND window = Handle(about.form());
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 382);
  EXPECT_EQ(client.bottom, 237);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  EXPECT_EQ(origin.x, 156);
  EXPECT_EQ(origin.y, 129);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
  EXPECT_NE(style & WS_SYSMENU, 0);
  EXPECT_EQ(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
  EXPECT_NE(GetWindow(window, GW_OWNER), nullptr);  // an owned window has no taskbar button
}

// A label reaching into another paints over the other's text.
TEST_F(InfoWindowsOnScreen, AboutLabelsDoNotOverlap) {
  about.form().Show();
  const AboutControl labels[] = {AboutControl::HomeLink, AboutControl::Description, AboutControl::Title, AboutControl::Version};
  for (AboutControl a : labels) {
    for (AboutControl b : labels) {
      if (a == b) continue;
      RECT ra, rb, both;
      GetWindowRect(Child(about.form(), a), &ra);
      GetWindowRect(Child(about.form(), b), &rb);
      EXPECT_FALSE(IntersectRect(&both, &ra, &rb)) << ControlId(a).index << " and " << ControlId(b).index;
    }
  }
}

// OK has the focus and is both the default and the cancel button.
TEST_F(InfoWindowsOnScreen, EnterOrEscRightAfterOpeningClosesTheAbout) {
  for (const WPARAM key : {VK_RETURN, VK_ESCAPE}) {
    SCOPED_TRACE(key);
    about.form().Show();
    const HWND window = Handle(about.form());
    SetForegroundWindow(window);
    SetActiveWindow(window);
    DispatchPendingMessages();
    EXPECT_EQ(GetFocus(), Child(about.form(), AboutControl::Ok));
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 0);
    DispatchPendingMessages();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(about.form().loaded());
  }
}

TEST_F(InfoWindowsOnScreen, SupportOpensWithTheFocusOnClickHere) {
  support.form().Show();
  const HWND window = Handle(support.form());
  SetForegroundWindow(window);
  SetActiveWindow(window);
  DispatchPendingMessages();
  EXPECT_EQ(GetFocus(), Child(support.form(), SupportControl::ClickHere));
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 515);
  EXPECT_EQ(client.bottom, 285);
  PostMessageW(GetFocus(), WM_KEYDOWN, VK_SPACE, 0);
  PostMessageW(GetFocus(), WM_KEYUP, VK_SPACE, 0xC0000001);
  DispatchPendingMessages();
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].file, "https://www.vexmira.com/support-us");
  EXPECT_EQ(shell.requests[0].owner, support.form().id());
  EXPECT_TRUE(IsWindowVisible(window));
}

}  // namespace
}  // namespace vexmira::win32
