#include "support/english_texts.h"
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "info/about_window.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_launcher.h"
#include "platform/fake/fake_shell.h"
#include "platform/win32/forms_win32.h"
#include "platform/win32/wide.h"
#include "search/engines_window_layout.h"
#include "win/form_windows.h"
#include "failing_reports.h"
#include "no_registry.h"
#include "text_extent.h"
#include "support/english_texts.h"

namespace vexmira::win32 {
namespace {

using test::ControlWindow;

RECT ScreenRect(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  return rect;
}

bool Overlap(HWND a, HWND b) {
  RECT ra = ScreenRect(a), rb = ScreenRect(b), both;
  return IntersectRect(&both, &ra, &rb) != FALSE;
}

// The height `text` takes wrapped at the label's width, as a label wraps it.
int WrappedHeight(HWND label, const std::wstring& text) {
  RECT client;
  GetClientRect(label, &client);
  const HDC dc = GetDC(label);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT needed{0, 0, client.right, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(label, dc);
  return needed.bottom;
}

struct OrganisationNotes : ::testing::Test {
  FailingReports reports;
  Win32FormBackend backend{reports};
};

// A note cut short with "..." would hide what it is there to say.
TEST_F(OrganisationNotes, TheEnginesWindowsNotesFitOnTheirLineBelowTheRest) {
  using C = EnginesControl;
  for (const std::string& note : {EnglishTexts()[TextId::EnginesOrgNote],
                                  EnglishTexts()[TextId::EnginesNoUserNote]}) {
    SCOPED_TRACE(note);
    FormOf<C> form(EnginesWindowSpec(EnglishTexts(), note), backend);
    form.Show();
    const HWND label = ControlWindow(form.id(), C::OrganisationNote);
    ASSERT_NE(label, nullptr);
    RECT box;
    GetClientRect(label, &box);
    EXPECT_LE(TextExtent(label, Wide(note)).cx, box.right);
    RECT client;
    GetClientRect(reinterpret_cast<HWND>(form.id()), &client);
    RECT in_window = ScreenRect(label);
    MapWindowPoints(nullptr, reinterpret_cast<HWND>(form.id()),
                    reinterpret_cast<POINT*>(&in_window), 2);
    EXPECT_LE(in_window.bottom, client.bottom);
    for (C other : {C::List, C::Hint, C::Close, C::Export})
      EXPECT_FALSE(Overlap(label, ControlWindow(form.id(), other))) << ControlId(other).index;
    form.Unload();
  }
}

// Every policy set: the longest line the about window can show.
TEST_F(OrganisationNotes, TheAboutWindowsLineNamesEveryPolicyWithinItsBox) {
  Policies all;
  all.engines = {{1, "Intranet\thttps://intranet.example/find?q={q}"}};
  all.disabled_engines = "y dp";
  all.allow_user_engines = false;
  all.suggestions = false;
  all.suggestions_from = "g";
  all.browser = "default";
  all.private_window = true;
  all.new_window = false;
  all.allow_kill_browser = false;
  all.keep_history = false;
  all.start_with_windows = true;
  NoRegistry registry;
  fake::FakeLauncher launcher;
  fake::FakeShell shell;
  fake::FakeMessageBoxes boxes;
  AboutWindow about{backend, {registry, launcher, shell, boxes, EnglishTexts(), all}};
  about.form().Show();
  const HWND label = ControlWindow(about.form().id(), AboutControl::PoliciesNote);
  ASSERT_NE(label, nullptr);
  wchar_t text[512] = {};
  GetWindowTextW(label, text, 512);
  EXPECT_EQ(std::wstring(text),
            L"Set by your organisation: Engines, DisabledEngines, AllowUserEngines, Suggestions, "
            L"SuggestionsFrom, Browser, PrivateWindow, NewWindow, AllowKillBrowser, KeepHistory, "
            L"StartWithWindows");
  RECT box;
  GetClientRect(label, &box);
  EXPECT_LE(WrappedHeight(label, text), box.bottom);
  for (AboutControl other : {AboutControl::Ok, AboutControl::SystemInfo, AboutControl::HomeLink})
    EXPECT_FALSE(Overlap(label, ControlWindow(about.form().id(), other)))
        << ControlId(other).index;
}

}  // namespace
}  // namespace vexmira::win32
