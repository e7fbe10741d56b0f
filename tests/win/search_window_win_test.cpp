#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/win32/win32_forms.h"
#include "search/search_window.h"
#include "search/search_window_layout.h"
#include "no_registry.h"

namespace vexmira::win32 {
namespace {

// The search window needs its services only for a search; layout needs none.
struct NoProcesses : ProcessControl {
  bool ForEachProcessId(const std::string&, const std::function<void(std::int32_t)>&) override {
    return false;
  }
  TerminateOutcome Terminate(std::int32_t) override { return TerminateOutcome::NoHandle; }
};
struct NoShell : Shell {
  bool Execute(const ShellRequest&) override { return false; }
};
struct NoClipboard : Clipboard {
  bool SetText(const std::string&) override { return false; }
};

struct SearchWindowOnScreen : ::testing::Test {
  NoRegistry registry;
  SettingsStore store{registry, "vexmira"};
  NoProcesses processes;
  NoShell shell;
  NoClipboard clipboard;
  SearchServices services{store, processes, shell, clipboard};
  Win32FormBackend backend;
  SearchWindow window{backend, services};

  HWND Handle() { return reinterpret_cast<HWND>(window.form().id()); }
  HWND Child(const char* name) { return ControlWindow(window.form().id(), window.form().IndexOf(name)); }
  RECT RectOf(const char* name) {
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
    const char* name;
    RECT rect;  // pixels: twips / 15
  };
  const Expected expected[] = {
      {"Label1", {16, 16, 137, 49}},         {"txtSearch", {136, 16, 449, 49}},
      {"cmdSearch", {456, 16, 521, 49}},     {"chkGoogle", {16, 72, 73, 105}},
      {"chkYahoo", {96, 80, 169, 97}},       {"chkBing", {176, 80, 248, 97}},
      {"chkDuckDuckGo", {248, 80, 368, 97}}, {"chkBrave", {368, 80, 440, 93}},
      {"chkDogPile", {440, 80, 521, 93}},    {"chkKillFireFox", {16, 224, 297, 237}},
      {"chkRemember", {320, 224, 529, 241}}, {"Label2", {24, 120, 169, 145}},
      {"txtTimes", {168, 120, 193, 139}},    {"Label3", {200, 120, 265, 145}},
      {"Label4", {24, 144, 241, 169}},       {"Picture1", {264, 120, 497, 201}},
  };
  for (const Expected& e : expected) {
    const RECT rect = RectOf(e.name);
    EXPECT_EQ(rect.left, e.rect.left) << e.name;
    EXPECT_EQ(rect.top, e.rect.top) << e.name;
    EXPECT_EQ(rect.right, e.rect.right) << e.name;
    EXPECT_EQ(rect.bottom, e.rect.bottom) << e.name;
  }
}

TEST_F(SearchWindowOnScreen, EachEngineBoxTakesThePointsJustInsideItsLeftEdge) {
  window.form().Show();
  for (const SearchEngine& engine : kSearchEngines) {
    const std::string name(engine.control);
    const RECT rect = RectOf(name.c_str());
    const POINT inside{rect.left + 2, (rect.top + rect.bottom) / 2};
    EXPECT_EQ(ChildWindowFromPointEx(Handle(), inside, CWP_SKIPINVISIBLE), Child(name.c_str()))
        << name;
  }
}

}  // namespace
}  // namespace vexmira::win32
