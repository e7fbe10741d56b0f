#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/win32/forms_win32.h"
#include "win/form_windows.h"
#include "platform/win32/timers_win32.h"
#include "search/search_window.h"
#include "search/search_window_layout.h"
#include "failing_reports.h"
#include "platform/fake/fake_environment_strings.h"
#include "no_registry.h"
#include "no_search_services.h"
#include "support/english_texts.h"

namespace vexmira::win32 {
namespace {

using test::ControlWindow;
using testing::NoClipboard;
using testing::NoProcesses;
using testing::NoShell;

struct SearchWindowOnScreen : ::testing::Test {
  NoRegistry registry;
  SettingsStore store{registry, "vexmira"};
  NoProcesses processes;
  NoShell shell;
  NoClipboard clipboard;
  FailingReports reports;
  fake::FakeEnvironmentStrings environment;
  SearchServices services{store, registry, environment, processes, shell, clipboard, reports, EnglishTexts()};
  win32::Win32Timers timers{reports};
  SuggestionServices suggestion_services{timers, reports, {}};
  Win32FormBackend backend{reports};
  SearchWindow window{backend, services, suggestion_services};

  HWND Handle() { return reinterpret_cast<HWND>(window.form().id()); }
  HWND Child(SearchControl name) { return ControlWindow(window.form().id(), name); }
  RECT RectOf(SearchControl name) {
    RECT rect;
    GetWindowRect(Child(name), &rect);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
};

TEST_F(SearchWindowOnScreen, ClientAreaAndControlsSitWhereTheTableSays) {
  window.form().Show();
  RECT client;
  GetClientRect(Handle(), &client);
  EXPECT_EQ(client.right, 535);
  EXPECT_EQ(client.bottom, 258);
  EXPECT_EQ(GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_THICKFRAME, WS_THICKFRAME);

  struct Expected {
    SearchControl name;
    RECT rect;  // pixels: twips / 15
  };
  const Expected expected[] = {
      {SearchControl::Heading, {16, 16, 137, 49}},         {SearchControl::Phrase, {136, 16, 449, 49}},
      {SearchControl::Go, {456, 16, 521, 49}},     {SearchControl::Google, {16, 72, 73, 105}},
      {SearchControl::Yahoo, {96, 80, 169, 97}},       {SearchControl::Bing, {176, 80, 248, 97}},
      {SearchControl::DuckDuckGo, {248, 80, 368, 97}}, {SearchControl::Brave, {368, 80, 440, 93}},
      {SearchControl::Dogpile, {440, 80, 521, 93}},    {SearchControl::KillBrowser, {16, 224, 297, 237}},
      {SearchControl::Remember, {320, 224, 529, 241}}, {SearchControl::CounterLabel, {24, 120, 169, 145}},
      {SearchControl::Counter, {168, 120, 193, 139}},    {SearchControl::TimesLabel, {200, 120, 265, 145}},
      {SearchControl::DonationLabel, {24, 144, 241, 169}},       {SearchControl::Donation, {264, 120, 497, 201}},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(ControlId(e.name).index);
    const RECT rect = RectOf(e.name);
    EXPECT_EQ(rect.left, e.rect.left);
    EXPECT_EQ(rect.top, e.rect.top);
    EXPECT_EQ(rect.right, e.rect.right);
    EXPECT_EQ(rect.bottom, e.rect.bottom);
  }
}

TEST_F(SearchWindowOnScreen, EachEngineBoxTakesThePointsJustInsideItsLeftEdge) {
  window.form().Show();
  for (std::size_t engine = 0; engine < kEngineCount; ++engine) {
    const RECT rect = RectOf(EngineBox(engine));
    const POINT inside{rect.left + 2, (rect.top + rect.bottom) / 2};
    EXPECT_EQ(ChildWindowFromPointEx(Handle(), inside, CWP_SKIPINVISIBLE), Child(EngineBox(engine)))
        << kSearchEngines[engine].name;
  }
}

}  // namespace
}  // namespace vexmira::win32

namespace vexmira::win32 {
namespace {

// Typing replaces a phrase that came from the selection: all of it is selected, in the box with the focus.
TEST_F(SearchWindowOnScreen, APhraseFromTheSelectionIsSelectedInTheFocusedBox) {
  window.ShowWithPhrase("night trains", false);
  DWORD start = 1, end = 0;
  SendMessageW(Child(SearchControl::Phrase), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 12u);
  EXPECT_EQ(GetFocus(), Child(SearchControl::Phrase));
}

}  // namespace
}  // namespace vexmira::win32
