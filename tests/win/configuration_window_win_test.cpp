#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/fake/fake_keyboard_layout.h"
#include "platform/win32/forms_win32.h"
#include "win/form_windows.h"
#include "platform/win32/wide.h"
#include "configuration/configuration_window.h"
#include "failing_reports.h"
#include "no_registry.h"
#include "text_extent.h"
#include "support/english_texts.h"

namespace vexmira::win32 {
namespace {

using test::ControlWindow;

// Layout needs no registry, dialogs or program around the window.
struct FixedModule : Module {
  std::string ExecutablePath() override { return "C:\\vexmira.exe"; }
};
struct NoMessages : MessageBoxes {
  void Show(WindowId, const std::string&, const std::string&) override {}
};
struct NoFileDialogs : FileDialogs {
  OpenFileResult OpenFile(const OpenFileRequest&) override { return {}; }
  OpenFileResult SaveFile(const SaveFileRequest&) override { return {}; }
};
struct NoHost : ConfigurationHost {
  void ReregisterHotkeys() override {}
  void ShowEnginesWindow() override {}
};

struct ConfigurationWindowOnScreen : ::testing::Test {
  NoRegistry registry;
  SettingsStore store{registry, "vexmira"};
  FixedModule module;
  NoMessages messages;
  NoFileDialogs dialogs;
  FailingReports reports;
  fake::FakeKeyboardLayout layout;
  ConfigurationServices services{store, registry, module, messages, dialogs, reports, layout, EnglishTexts()};
  NoHost host;
  Win32FormBackend backend{reports};
  ConfigurationWindow window{backend, services, host};

  void SetUp() override { window.form().Show(); }
  HWND Handle() { return reinterpret_cast<HWND>(window.form().id()); }
  HWND Child(ConfigurationControl name) { return ControlWindow(window.form().id(), name); }
  RECT RectOf(HWND child) {
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
};

TEST_F(ConfigurationWindowOnScreen, FixedDialogOfTheDeclaredClientSize) {
  RECT client;
  GetClientRect(Handle(), &client);
  EXPECT_EQ(client.right, 572);
  EXPECT_EQ(client.bottom, 547);
  EXPECT_EQ(GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_THICKFRAME, 0);
  wchar_t caption[64] = {};
  GetWindowTextW(Handle(), caption, 64);
  EXPECT_EQ(Narrow(caption), "Vexmira configuration");
}

TEST_F(ConfigurationWindowOnScreen, EachLetterBoxCoversTheSOfItsSentenceAndTakesItsClicks) {
  for (const auto& [label_name, box_name] :
       {std::pair{ConfigurationControl::SearchHotkeySentence, ConfigurationControl::SearchLetter}, std::pair{ConfigurationControl::SecondHotkeySentence, ConfigurationControl::SecondLetter},
        std::pair{ConfigurationControl::SelectionHotkeySentence, ConfigurationControl::SelectionLetter}}) {
    const HWND label = Child(label_name);
    const HWND box = Child(box_name);
    const RECT label_rect = RectOf(label);
    const RECT box_rect = RectOf(box);
    const int s_left = label_rect.left + TextExtent(label, L"Press Ctrl+Alt+").cx;
    const int s_right = s_left + TextExtent(label, L"S").cx;
    EXPECT_LE(box_rect.left, s_left) << ControlId(box_name).index;
    EXPECT_GE(box_rect.right, s_right) << ControlId(box_name).index;
    EXPECT_EQ(box_rect.top, label_rect.top) << ControlId(box_name).index;
    // The box is above its label, so the point where the S is drawn belongs to the box.
    const POINT on_s{(s_left + s_right) / 2, (box_rect.top + box_rect.bottom) / 2};
    EXPECT_EQ(ChildWindowFromPointEx(Handle(), on_s, CWP_SKIPINVISIBLE), box) << ControlId(box_name).index;
  }
}

TEST_F(ConfigurationWindowOnScreen, TheLabelUnderALetterBoxNeverPaintsOverIt) {
  // Everything painted, then the labels once more, as when a label's text is set.
  RedrawWindow(Handle(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  for (ConfigurationControl name : {ConfigurationControl::SearchHotkeySentence, ConfigurationControl::SecondHotkeySentence, ConfigurationControl::SelectionHotkeySentence})
    RedrawWindow(Child(name), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  for (ConfigurationControl box_name : {ConfigurationControl::SearchLetter, ConfigurationControl::SecondLetter, ConfigurationControl::SelectionLetter}) {
    const RECT box = RectOf(Child(box_name));
    // Just inside the right edge of the box: its own background, no glyph there.
    const HDC dc = GetDC(Handle());
    const COLORREF seen = GetPixel(dc, box.right - 4, (box.top + box.bottom) / 2);
    ReleaseDC(Handle(), dc);
    EXPECT_EQ(seen, GetSysColor(COLOR_WINDOW)) << ControlId(box_name).index;
  }
}

TEST_F(ConfigurationWindowOnScreen, SelfSizingLabelsShowTheirWholeText) {
  RECT client;
  GetClientRect(Handle(), &client);
  for (ConfigurationControl name : {ConfigurationControl::SearchHotkeySentence, ConfigurationControl::SecondHotkeySentence, ConfigurationControl::ExitHint, ConfigurationControl::Heading, ConfigurationControl::BrowserListLabel, ConfigurationControl::SelectionHotkeySentence, ConfigurationControl::SuggestionsLabel, ConfigurationControl::SuggestionsNote}) {
    const HWND label = Child(name);
    wchar_t text[128] = {};
    GetWindowTextW(label, text, 128);
    const RECT rect = RectOf(label);
    const SIZE extent = TextExtent(label, text);
    EXPECT_GE(rect.right - rect.left, extent.cx) << ControlId(name).index;
    EXPECT_GE(rect.bottom - rect.top, extent.cy) << ControlId(name).index;
    EXPECT_LE(rect.right, client.right) << ControlId(name).index;
  }
}

TEST_F(ConfigurationWindowOnScreen, TabVisitsTheControlsInTheirOrder) {
  // A browser whose options can both be chosen, so neither box is greyed and skipped.
  SetWindowTextW(Child(ConfigurationControl::BrowserPath), L"C:\\Chrome\\chrome.exe");
  const ConfigurationControl order[] = {ConfigurationControl::Ok,       ConfigurationControl::LoadWithWindows,    ConfigurationControl::SearchLetter,    ConfigurationControl::SecondLetter,
                         ConfigurationControl::Cancel,   ConfigurationControl::BrowserPath, ConfigurationControl::SelectManually, ConfigurationControl::BrowserList,
                         ConfigurationControl::PrivateWindow, ConfigurationControl::NewWindow,
                         ConfigurationControl::Engines, ConfigurationControl::SelectionLetter,
                         ConfigurationControl::SelectionAtOnce, ConfigurationControl::RememberPhrases,
                         ConfigurationControl::SuggestionSource, ConfigurationControl::Appearance,
                         ConfigurationControl::Language};
  HWND current = Child(order[0]);
  for (std::size_t i = 1; i < std::size(order); ++i) {
    current = GetNextDlgTabItem(Handle(), current, FALSE);
    EXPECT_EQ(current, Child(order[i])) << i;
  }
  EXPECT_EQ(GetNextDlgTabItem(Handle(), current, FALSE), Child(order[0]));
}

TEST_F(ConfigurationWindowOnScreen, WindowOptionBoxesAreGreyedWithTheirReasonUntilThePathNamesAKnownBrowser) {
  const HWND private_box = Child(ConfigurationControl::PrivateWindow);
  const HWND new_box = Child(ConfigurationControl::NewWindow);
  const HWND reason = Child(ConfigurationControl::WindowOptionsReason);
  auto text_of = [](HWND control) {
    wchar_t text[128] = {};
    GetWindowTextW(control, text, 128);
    return Narrow(text);
  };
  struct Case {
    const wchar_t* typed;
    bool private_enabled, new_enabled;
    std::string reason;
  };
  const Case cases[] = {
      {L"", false, false, "Not available: unknown browser"},
      {L"C:\\Mozilla Firefox\\firefox.exe", true, true, ""},
      {L"C:\\Internet Explorer\\iexplore.exe", true, false,
       "Not available: opens its own window anyway"},
  };
  for (const Case& c : cases) {
    SetWindowTextW(Child(ConfigurationControl::BrowserPath), c.typed);  // as typing makes
    EXPECT_EQ(IsWindowEnabled(private_box) != FALSE, c.private_enabled) << c.reason;
    EXPECT_EQ(IsWindowEnabled(new_box) != FALSE, c.new_enabled) << c.reason;
    EXPECT_EQ(text_of(reason), c.reason);
  }
}

TEST_F(ConfigurationWindowOnScreen, WindowOptionsSitRightOfTheListAndShowTheirWholeText) {
  const RECT list = RectOf(Child(ConfigurationControl::BrowserList));
  for (ConfigurationControl name : {ConfigurationControl::PrivateWindow, ConfigurationControl::NewWindow}) {
    const HWND box = Child(name);
    const RECT rect = RectOf(box);
    wchar_t text[128] = {};
    GetWindowTextW(box, text, 128);
    EXPECT_GT(rect.left, list.right) << ControlId(name).index;
    // The tick mark and its gap take about 20 pixels of the box.
    EXPECT_GE(rect.right - rect.left, TextExtent(box, text).cx + 20) << ControlId(name).index;
  }
  SetWindowTextW(Child(ConfigurationControl::BrowserPath), L"C:\\Internet Explorer\\iexplore.exe");
  const HWND reason = Child(ConfigurationControl::WindowOptionsReason);
  const RECT rect = RectOf(reason);
  EXPECT_GE(rect.right - rect.left, TextExtent(reason, L"Not available: opens its own window anyway").cx);
}

}  // namespace
}  // namespace vexmira::win32
