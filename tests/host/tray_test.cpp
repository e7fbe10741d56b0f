#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tray.h"
#include "app/tray_icon_choice.h"
#include "platform/fake/event_log.h"
#include "platform/fake/fake_program_end.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_tray_icons.h"
#include "platform/fake/fake_window_activation.h"
#include "support/english_texts.h"

namespace vexmira {
namespace {

using Events = std::vector<std::string>;

constexpr WindowId kWindow = 0x2000;  // the program's window
const std::string kW = std::to_string(kWindow);
constexpr WindowId kConfiguration = 0x3000;
const std::string kC = std::to_string(kConfiguration);

// A menu that logs when it opens and answers one queued choice.
class LoggingMenus : public PopupMenus {
 public:
  explicit LoggingMenus(fake::EventLog& log) : log_(log) {}
  std::optional<int> Track(WindowId owner, const std::vector<MenuEntry>& menu) override {
    log_.Add("menu " + std::to_string(owner));
    entries = menu;
    return std::exchange(choice, std::nullopt);
  }
  std::optional<int> choice;
  std::vector<MenuEntry> entries;

 private:
  fake::EventLog& log_;
};

struct TrayFixture : ::testing::Test {
  fake::EventLog log;
  fake::FakeTrayIcons icons{&log};
  fake::FakeWindowActivation activation{log};
  LoggingMenus menus{log};
  fake::FakeShell shell{&log};
  fake::FakeProgramEnd program_end{&log};
  fake::FakeReports reports;
  fake::FakeRegistry registry;
  Tray tray{{icons, reports, activation, menus, shell, program_end, registry, EnglishTexts()}, Targets()};

  TrayWindows Targets() {
    const auto logs = [this](const char* what) { return [this, what] { log.Add(what); }; };
    return {logs("show about"),
            logs("show search"),
            logs("show configuration"),
            logs("show support"),
            [] { return kConfiguration; },
            logs("unload configuration"),
            logs("release hotkeys"),
            logs("unload about")};
  }
  // What the shell sends the window when the user acts on the icon.
  std::optional<std::intptr_t> Notify(std::intptr_t lparam) {
    return tray.Message(kTrayCallbackMessage, 1, lparam);
  }
  // The icon is up and the log starts empty.
  void Added() {
    tray.Add(kWindow);
    log.events.clear();
  }
};

TEST_F(TrayFixture, AddPutsUpTheIconWithTheProductTip) {
  tray.Add(kWindow);
  EXPECT_EQ(icons.icons, (std::map<WindowId, std::string>{{kWindow, "Vexmira by www.vexmira.com"}}));
  EXPECT_EQ(tray.window(), kWindow);
}

TEST_F(TrayFixture, NotificationsAreDecodedFromTheLowWordOfLParam) {
  struct Case {
    const char* what;
    std::intptr_t lparam;
    Events events;
  };
  const Case cases[] = {
      {"left double-click", 0x0203,
       {"show configuration", "restore " + kC, "foreground " + kC}},
      {"double-click, high word set", 0x7FFF0203,
       {"show configuration", "restore " + kC, "foreground " + kC}},
      {"right button released", 0x0205, {"foreground " + kW, "menu " + kW}},
      {"pointer moving over the icon", 0x0200, {}},
      {"left button down", 0x0201, {}},
      {"single left click", 0x0202, {}},
      {"right button down", 0x0204, {}},
      {"right double-click", 0x0206, {}},
      {"double-click code in the high word only", 0x02030000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Added();
    EXPECT_EQ(Notify(c.lparam), std::make_optional<std::intptr_t>(0));
    EXPECT_EQ(log.events, c.events);
  }
}

TEST_F(TrayFixture, MouseMovesOverTheWindowAreNotTrayClicks) {
  Added();
  constexpr std::uint32_t kMouseMove = 0x0200;
  for (const std::intptr_t x : {515, 517}) {
    EXPECT_EQ(tray.Message(kMouseMove, 0, x), std::nullopt);
  }
  EXPECT_TRUE(log.events.empty());
}

TEST_F(TrayFixture, RightButtonMenuHasTheEntriesInOrder) {
  Added();
  Notify(0x0205);
  std::vector<std::string> shown;
  for (const MenuEntry& entry : menus.entries) shown.push_back(entry.separator ? "-" : entry.text);
  EXPECT_EQ(shown, (std::vector<std::string>{"About", "Get Help", "-", "Launch", "Settings", "-",
                                             "Support Vexmira", "-", "Exit"}));
}

TEST_F(TrayFixture, EveryMenuEntryRunsItsAction) {
  struct Case {
    TrayMenuId entry;
    Events after_menu;
  };
  const Case cases[] = {
      {TrayMenuId::About, {"show about"}},
      {TrayMenuId::Help, {"shell https://www.vexmira.com/support/"}},
      {TrayMenuId::Launch, {"show search"}},
      {TrayMenuId::Settings, {"show configuration"}},
      {TrayMenuId::Support, {"show support"}},
      {TrayMenuId::Exit,
       {"tray delete " + kW, "unload configuration", "release hotkeys", "unload about", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.entry));
    Added();
    menus.choice = static_cast<int>(c.entry);
    Notify(0x0205);
    Events expected{"foreground " + kW, "menu " + kW};
    expected.insert(expected.end(), c.after_menu.begin(), c.after_menu.end());
    EXPECT_EQ(log.events, expected);
  }
}

TEST_F(TrayFixture, GetHelpOpensTheSupportPageOwnedByTheProgramsWindow) {
  Added();
  tray.Choose(TrayMenuId::Help);
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0], (ShellRequest{kWindow, "OPEN", "https://www.vexmira.com/support/",
                                             "0", "", ShowCommand::ShowNormal}));
}

TEST_F(TrayFixture, ExitLeavesNoIconBehind) {
  Added();
  tray.Choose(TrayMenuId::Exit);
  EXPECT_TRUE(icons.icons.empty());
  EXPECT_EQ(program_end.ended, 1);
  EXPECT_EQ(tray.window(), 0u);
}

TEST_F(TrayFixture, DismissedMenuOrUnknownIdDoesNothing) {
  for (const std::optional<int> choice : {std::optional<int>(), std::optional<int>(0),
                                          std::optional<int>(7), std::optional<int>(-1)}) {
    Added();
    menus.choice = choice;
    Notify(0x0205);
    EXPECT_EQ(log.events, (Events{"foreground " + kW, "menu " + kW}));
  }
}

TEST_F(TrayFixture, TaskbarCreatedPutsBackOnlyAWantedIcon) {
  struct Case {
    const char* what;
    bool add;
    bool shell_running_at_add;
    bool deleted;
    bool icon_after;
  };
  const Case cases[] = {
      {"icon added, taskbar re-created", true, true, false, true},
      {"add failed while the shell was down, shell arrives", true, false, false, true},
      {"icon deleted before", true, true, true, false},
      {"never added", false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake::FakeTrayIcons fresh_icons;
    Tray fresh{{fresh_icons, reports, activation, menus, shell, program_end, registry, EnglishTexts()}, {}};
    fresh_icons.shell_running = c.shell_running_at_add;
    if (c.add) fresh.Add(kWindow);
    if (c.deleted) fresh.Delete();
    fresh_icons.TaskbarLost();
    fresh_icons.shell_running = true;
    EXPECT_EQ(fresh.Message(fake::FakeTrayIcons::kTaskbarCreated, 0, 0),
              std::make_optional<std::intptr_t>(0));
    EXPECT_EQ(fresh_icons.icons.count(kWindow), c.icon_after ? 1u : 0u);
  }
}

TEST_F(TrayFixture, ANewWindowTakesTheIconOver) {
  tray.Add(kWindow);
  tray.Add(kWindow + 1);
  EXPECT_EQ(icons.icons.size(), 1u);
  EXPECT_EQ(icons.icons.count(kWindow + 1), 1u);
  tray.Delete();
  tray.Delete();
  EXPECT_TRUE(icons.icons.empty());
  EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "tray delete " + std::to_string(kWindow + 1)), 1);
}

TEST_F(TrayFixture, AWarningIsABalloonWhoseClickOpensTheConfigurationWindow) {
  tray.Warn("Before the icon", "nobody sees this");
  EXPECT_EQ(reports.lines,
            std::vector<std::string>{"tray: no balloon could tell: Before the icon: nobody sees this"});
  Added();
  tray.Warn("Browser not started", "C:\\gone\\browser.exe could not be started.");
  EXPECT_EQ(icons.balloons, (std::vector<fake::FakeTrayIcons::Balloon>{
                                {kWindow, "Browser not started",
                                 "C:\\gone\\browser.exe could not be started."}}));
  log.events.clear();
  EXPECT_EQ(Notify(kTrayBalloonClick), std::optional<std::intptr_t>(0));
  EXPECT_EQ(log.events, Events{"show configuration"});
}

// Without a re-creation message from the platform, WM_NULL must not re-add.
TEST(TrayWithoutTaskbarMessage, NullMessageIsNotTaskbarCreated) {
  class NoMessageIcons : public fake::FakeTrayIcons {
   public:
    std::uint32_t TaskbarCreatedMessage() override { return 0; }
  } icons;
  fake::EventLog log;
  fake::FakeWindowActivation activation{log};
  LoggingMenus menus{log};
  fake::FakeShell shell;
  fake::FakeProgramEnd program_end;
  fake::FakeReports reports;
  fake::FakeRegistry registry;
  Tray tray{{icons, reports, activation, menus, shell, program_end, registry, EnglishTexts()}, {}};
  tray.Add(kWindow);
  icons.TaskbarLost();
  EXPECT_EQ(tray.Message(0, 0, 0), std::nullopt);
  EXPECT_TRUE(icons.icons.empty());
}

}  // namespace
}  // namespace vexmira

namespace vexmira {
namespace {

// Windows' record of the taskbar theme; none: the value is missing.
void SetTaskbarIn(fake::FakeRegistry& registry, std::optional<TaskbarTheme> theme) {
  registry.AddKey(RegistryRoot::CurrentUser, kPersonalizeKey);
  if (!theme) return;
  const std::uint8_t light = *theme == TaskbarTheme::Light ? 1 : 0;
  registry.SetValue(RegistryRoot::CurrentUser, kPersonalizeKey, kSystemUsesLightTheme,
                    {reg::kDword, {light, 0, 0, 0}});
}

// The tray with the taskbar theme and the DPI the icon is drawn at under the test's control.
struct TrayImageFixture : TrayFixture {
  void SetTaskbar(std::optional<TaskbarTheme> theme) { SetTaskbarIn(registry, theme); }
  std::optional<TrayIconImage> Shown() const {
    const auto found = icons.images.find(kWindow);
    return found == icons.images.end() ? std::nullopt : std::make_optional(found->second);
  }
};

constexpr std::uint32_t kDisplayChange = 0x007E;
constexpr std::uint32_t kDpiChanged = 0x02E0;

TEST_F(TrayImageFixture, TheIconChosenForEachTaskbarThemeAndDpi) {
  struct Case {
    std::optional<TaskbarTheme> setting;  // none: the value is missing
    int dpi;
    TrayIconImage expected;
  };
  const Case cases[] = {
      {std::nullopt, 96, {TaskbarTheme::Dark, 16}},
      {TaskbarTheme::Dark, 96, {TaskbarTheme::Dark, 16}},
      {TaskbarTheme::Light, 96, {TaskbarTheme::Light, 16}},
      {TaskbarTheme::Dark, 120, {TaskbarTheme::Dark, 20}},
      {TaskbarTheme::Light, 144, {TaskbarTheme::Light, 24}},
      {TaskbarTheme::Dark, 192, {TaskbarTheme::Dark, 32}},
      {TaskbarTheme::Light, 240, {TaskbarTheme::Light, 40}},
      {TaskbarTheme::Light, 0, {TaskbarTheme::Light, 16}},  // no DPI to be had
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dpi " << c.dpi);
    fake::FakeRegistry fresh_registry;
    fake::FakeTrayIcons fresh_icons;
    fresh_icons.dpi = c.dpi;
    SetTaskbarIn(fresh_registry, c.setting);
    Tray fresh{{fresh_icons, reports, activation, menus, shell, program_end, fresh_registry, EnglishTexts()}, {}};
    fresh.Add(kWindow);
    EXPECT_EQ(fresh_icons.images[kWindow], c.expected);
  }
}

TEST_F(TrayImageFixture, ATaskbarThemeBroadcastSwitchesTheIconInPlaceOncePerChange) {
  SetTaskbar(TaskbarTheme::Dark);
  tray.Add(kWindow);
  ASSERT_EQ(Shown(), (TrayIconImage{TaskbarTheme::Dark, 16}));

  SetTaskbar(TaskbarTheme::Light);
  tray.SettingChanged("ImmersiveColorSet");
  EXPECT_EQ(Shown(), (TrayIconImage{TaskbarTheme::Light, 16}));
  EXPECT_EQ(icons.image_changes, 1);
  EXPECT_EQ(icons.icons.size(), 1u);  // changed, not added again

  // A storm that changes nothing changes nothing; one that flips the theme each time
  // switches each time.
  for (int i = 0; i < 200; ++i) tray.SettingChanged("ImmersiveColorSet");
  EXPECT_EQ(icons.image_changes, 1);
  for (int i = 0; i < 200; ++i) {
    SetTaskbar(i % 2 == 0 ? TaskbarTheme::Dark : TaskbarTheme::Light);
    tray.SettingChanged("ImmersiveColorSet");
  }
  EXPECT_EQ(icons.image_changes, 201);
  EXPECT_EQ(Shown(), (TrayIconImage{TaskbarTheme::Light, 16}));
  EXPECT_EQ(registry.open_keys, 0);
}

TEST_F(TrayImageFixture, ADisplayChangeOrTheTaskbarsReturnTakesTheNewDpi) {
  struct Case {
    const char* what;
    std::uint32_t message;
    std::optional<std::intptr_t> answer;
  };
  const Case cases[] = {
      {"display change", kDisplayChange, std::nullopt},
      {"DPI change", kDpiChanged, std::nullopt},
      {"taskbar re-created", fake::FakeTrayIcons::kTaskbarCreated, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    icons.dpi = 96;
    Added();
    icons.dpi = 144;
    if (c.message == fake::FakeTrayIcons::kTaskbarCreated) icons.TaskbarLost();
    EXPECT_EQ(tray.Message(c.message, 0, 0), c.answer);
    EXPECT_EQ(Shown(), (TrayIconImage{TaskbarTheme::Dark, 24}));
    tray.Delete();
  }
}

TEST_F(TrayImageFixture, NoIconNoChangeAndAFailedChangeIsTriedAgain) {
  SetTaskbar(TaskbarTheme::Light);
  tray.SettingChanged("ImmersiveColorSet");
  tray.Message(kDisplayChange, 0, 0);
  EXPECT_TRUE(log.events.empty());

  SetTaskbar(TaskbarTheme::Dark);
  tray.Add(kWindow);
  icons.TaskbarLost();  // the shell lost the icon; it cannot be changed
  SetTaskbar(TaskbarTheme::Light);
  tray.SettingChanged("ImmersiveColorSet");
  EXPECT_EQ(icons.image_changes, 0);
  icons.icons[kWindow] = TrayTip(EnglishTexts());  // back, as the old picture
  icons.images[kWindow] = {TaskbarTheme::Dark, 16};
  tray.SettingChanged("ImmersiveColorSet");
  EXPECT_EQ(Shown(), (TrayIconImage{TaskbarTheme::Light, 16}));

  tray.Delete();
  log.events.clear();
  SetTaskbar(TaskbarTheme::Dark);
  tray.SettingChanged("ImmersiveColorSet");
  EXPECT_EQ(log.events, Events{});
}

}  // namespace
}  // namespace vexmira
