#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "failing_reports.h"
#include "platform/fake/fake_environment_strings.h"
#include "platform/win32/forms_win32.h"
#include "win/form_windows.h"
#include "platform/win32/registry_win32.h"
#include "platform/win32/wide.h"
#include "search/engine_store.h"
#include "platform/win32/timers_win32.h"
#include "search/search_window.h"
#include "no_search_services.h"
#include "wine_support.h"
#include "support/english_texts.h"

namespace vexmira::test {
namespace {

using testing::NoClipboard;
using testing::NoProcesses;
using testing::NoShell;

// The search window with seven stored engines, on the real backend and registry.
struct UserEngineBoxesOnScreen : ::testing::Test {
  const std::string app = UniqueName("vexmira-boxes-test");
  ScopedRegistryTree cleanup{HKEY_CURRENT_USER,
                             L"Software\\VB and VBA Program Settings\\" + win32::Wide(app)};
  win32::Win32Registry registry;
  SettingsStore store{registry, app};
  NoProcesses processes;
  NoShell shell;
  NoClipboard clipboard;
  win32::FailingReports reports;
  fake::FakeEnvironmentStrings environment;
  SearchServices services{store, registry, environment, processes, shell, clipboard, reports, EnglishTexts()};
  win32::Win32Timers timers{reports};
  SuggestionServices suggestion_services{timers, reports, {}};
  win32::Win32FormBackend backend{reports};
  SearchWindow window{backend, services, suggestion_services};

  HWND Handle() { return reinterpret_cast<HWND>(window.form().id()); }
  HWND Child(SearchControl name) { return ControlWindow(window.form().id(), name); }
  RECT RectOf(SearchControl name) {
    RECT rect;
    GetWindowRect(Child(name), &rect);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
  std::wstring TextOf(SearchControl name) {
    wchar_t text[128] = {};
    GetWindowTextW(Child(name), text, 128);
    return text;
  }
};

TEST_F(UserEngineBoxesOnScreen, TwoRowsUnderTheSixGrowTheWindowAndFollowTheSixInTabOrder) {
  std::vector<UserEngine> engines;
  for (int i = 1; i <= 7; ++i)
    engines.push_back({"Site \xC3\xA9" + std::to_string(i),
                       "https://site" + std::to_string(i) + ".example/?q={q}", ""});
  ASSERT_EQ(SaveUserEngines(store, engines), std::nullopt);
  window.form().Show();

  RECT client;
  GetClientRect(Handle(), &client);
  EXPECT_EQ(client.right, 535);
  EXPECT_EQ(client.bottom, 258 + 2 * 24);  // two rows of 360 twips
  // In the six's columns, 1620 and 1980 twips down; what was below moved by two rows.
  EXPECT_EQ(RectOf(UserEngineBox(0)).left, RectOf(SearchControl::Google).left);
  EXPECT_EQ(RectOf(UserEngineBox(0)).top, 108);
  EXPECT_EQ(RectOf(UserEngineBox(5)).left, RectOf(SearchControl::Dogpile).left);
  EXPECT_EQ(RectOf(UserEngineBox(6)).top, 132);
  EXPECT_EQ(RectOf(SearchControl::CounterLabel).top, 120 + 48);
  EXPECT_EQ(RectOf(SearchControl::KillBrowser).top, 224 + 48);
  EXPECT_EQ(TextOf(UserEngineBox(6)), L"Site \u00e97");

  HWND next = GetNextDlgTabItem(Handle(), Child(SearchControl::Dogpile), FALSE);
  for (std::size_t i = 0; i < engines.size(); ++i) {
    EXPECT_EQ(next, Child(UserEngineBox(i))) << i;
    next = GetNextDlgTabItem(Handle(), next, FALSE);
  }
  EXPECT_EQ(next, Child(SearchControl::KillBrowser));
}

}  // namespace
}  // namespace vexmira::test
