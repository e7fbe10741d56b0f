#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "app/application.h"
#include "texts/language_choice.h"
#include "app/tray_icon_choice.h"
#include "fake_platform.h"
#include "platform/registry_text.h"
#include "support/english_texts.h"

namespace vexmira {
namespace {

constexpr std::uint32_t kCtrlAlt = 3;
constexpr std::uint32_t kAlt = 1;

// A key press as the system delivers it: WM_HOTKEY to the registering window.
// False when no hotkey of the program holds the combination.
bool PressOn(fake::FakeSystemHotkeys& hotkeys, fake::FakeProgramWindows& windows,
             std::uint32_t modifiers, std::uint16_t key) {
  const auto hit = hotkeys.Press(modifiers, key);
  if (!hit || !windows.live(hit->first)) return false;
  windows.Send(hit->first, kWmHotkey, static_cast<std::uintptr_t>(hit->second));
  return true;
}

// The whole program on the fake platform, started as at logon.
class ApplicationTest : public ::testing::Test, protected testing::FakePlatform {
 protected:
  bool Press(std::uint32_t modifiers, std::uint16_t key) {
    return PressOn(hotkeys, program_windows, modifiers, key);
  }

  // A handler that fails quietly is a fault, whatever the test looked at.
  void TearDown() override { EXPECT_EQ(reports.lines, std::vector<std::string>{}); }

  Application app{platform};

  // Another run of the program with its own store, hotkeys and windows.
  struct FreshProgram {
    explicit FreshProgram(const PlatformServices& s)
        : platform{registry,        s.module,      s.shell,     s.clipboard,
                   s.processes,     hotkeys,       forms,       s.message_boxes,
                   s.program_end,   s.launcher,    s.popup_menus, s.tray_icons,
                   s.activation,    s.file_dialogs, reports, s.environment,
                   s.questions,     s.files,       s.keyboard,    s.clock,
                   s.keyboard_layout, program_windows, s.timers, {},
                   s.user_languages, s.texts} {}
    fake::FakeRegistry registry;
    fake::FakeSystemHotkeys hotkeys;
    fake::FakeFormBackend forms;
    fake::FakeReports reports;
    fake::FakeProgramWindows program_windows;
    PlatformServices platform;
    Application app{platform};

    bool Press(std::uint32_t modifiers, std::uint16_t key) {
      return PressOn(hotkeys, program_windows, modifiers, key);
    }
  };

  // The user picks a tray menu entry with the right mouse button.
  void Pick(TrayMenuId entry) {
    menus.choices.push_back(static_cast<int>(entry));
    app.tray().Message(kTrayCallbackMessage, 1, kTrayRightButtonUp);
  }
};

TEST_F(ApplicationTest, StartPutsTheHotkeysAndTheIconOnTheProgramsOwnWindow) {
  app.Start();
  const WindowId window = app.window().id();
  ASSERT_TRUE(program_windows.live(window));
  EXPECT_EQ(hotkeys.Press(kCtrlAlt, 'S'), std::make_optional(std::make_pair(window, 1)));
  EXPECT_EQ(hotkeys.Press(kCtrlAlt, 'E'), std::make_optional(std::make_pair(window, 2)));
  EXPECT_EQ(hotkeys.Press(kAlt, 'I'), std::make_optional(std::make_pair(window, 3)));
  EXPECT_EQ(tray_icons.icons, (std::map<WindowId, std::string>{{window, TrayTip(EnglishTexts())}}));
  EXPECT_FALSE(app.search().form().loaded());
  EXPECT_TRUE(app.configuration().form().visible());  // never configured
}

TEST_F(ApplicationTest, OnlyTheExactConfiguredMarkKeepsTheConfigurationWindowHidden) {
  const std::pair<std::string, bool> cases[] = {
      {"", true}, {"True", true}, {"TRUE", true}, {"true ", true}, {"true", false}};
  for (const auto& [mark, shown] : cases) {
    FreshProgram fresh(platform);
    Application& started = fresh.app;
    if (!mark.empty()) started.settings().Save("default", "configured", mark);
    started.Start();
    const Form& configuration = started.configuration().form();
    // A window is filled when it is shown, and not before.
    EXPECT_EQ(configuration.loaded(), shown) << mark;
    EXPECT_EQ(configuration.visible(), shown) << mark;
    EXPECT_EQ(fresh.forms.live(), shown ? 1u : 0u) << mark;
    // The hotkeys are in place whether or not the window came up.
    EXPECT_TRUE(fresh.hotkeys.Press(kCtrlAlt, 'S').has_value()) << mark;
  }
}

TEST_F(ApplicationTest, TheHotkeysAreRegisteredBeforeTheConfigurationWindowLoads) {
  std::size_t registered = 0;
  bool configuration_loaded = true;
  app.on_hotkeys_registered = [&] {
    registered = hotkeys.registered_count();
    configuration_loaded = app.configuration().form().loaded();
  };
  app.Start();
  EXPECT_EQ(registered, 4u);
  EXPECT_FALSE(configuration_loaded);
  EXPECT_TRUE(app.configuration().form().loaded());
}

TEST_F(ApplicationTest, SearchHotkeyShowsOneSearchWindow) {
  app.Start();
  ASSERT_TRUE(Press(kCtrlAlt, 'S'));
  auto& search = app.search().form();
  ASSERT_TRUE(search.visible());
  EXPECT_EQ(forms.Window("Vexmira search form").Shown(SearchControl::Phrase).text, "Search phrase");
  const WindowId first = search.id();
  search.SetText(SearchControl::Phrase, "typed");
  ASSERT_TRUE(Press(kCtrlAlt, 'S'));
  EXPECT_EQ(search.id(), first);
  EXPECT_EQ(search.Text(SearchControl::Phrase), "typed");
  EXPECT_EQ(forms.live(), 2u);  // the configuration and search windows
}

TEST_F(ApplicationTest, SecondHotkeyShowsItsBoxThenOpensTheCompanionProgram) {
  app.Start();
  log.events.clear();
  ASSERT_TRUE(Press(kCtrlAlt, 'E'));
  ASSERT_EQ(message_boxes.shown.size(), 1u);
  EXPECT_EQ(message_boxes.shown[0].text, "hotkey 2");
  EXPECT_EQ(message_boxes.shown[0].caption, "Vexmira");
  ASSERT_EQ(shell.requests.size(), 1u);
  ShellRequest expected;
  expected.owner = app.window().id();
  expected.operation = "open";
  expected.file = "C:\\Apps\\Vexmira\\plovrin2.exe";
  expected.show = ShowCommand::Show;
  EXPECT_EQ(shell.requests[0], expected);  // parameters and directory are null
  EXPECT_EQ(log.events, (std::vector<std::string>{"message hotkey 2",
                                                  "shell C:\\Apps\\Vexmira\\plovrin2.exe"}));
}

// The "hotkey 2" box waits in a modal loop that lets keys, tray clicks and
// handed commands in; each must find the program whole and act once.
TEST_F(ApplicationTest, WhatArrivesWhileTheSecondHotkeysBoxWaits) {
  struct Case {
    const char* what;
    std::function<void(FreshProgram&)> meanwhile;
    std::size_t companions_started;
  };
  const Case cases[] = {
      {"the second hotkey again: no second box",
       [](FreshProgram& p) { EXPECT_TRUE(p.Press(kCtrlAlt, 'E')); }, 1},
      {"the search hotkey: its window opens",
       [](FreshProgram& p) {
         EXPECT_TRUE(p.Press(kCtrlAlt, 'S'));
         EXPECT_TRUE(p.app.search().form().visible());
       },
       1},
      {"Exit from the tray: the program ends and starts nothing",
       [this](FreshProgram& p) {
         menus.choices.push_back(static_cast<int>(TrayMenuId::Exit));
         p.app.tray().Message(kTrayCallbackMessage, 1, kTrayRightButtonUp);
         EXPECT_TRUE(program_end.requested());
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshProgram fresh(platform);
    fresh.app.settings().Save("default", "configured", "true");
    fresh.app.Start();
    message_boxes.shown.clear();
    shell.requests.clear();
    program_end.ended = 0;
    bool inside = false;
    message_boxes.while_open = [&](const fake::FakeMessageBoxes::Shown&) {
      if (std::exchange(inside, true)) return;
      c.meanwhile(fresh);
    };
    ASSERT_TRUE(fresh.Press(kCtrlAlt, 'E'));
    message_boxes.while_open = nullptr;
    EXPECT_EQ(message_boxes.shown.size(), 1u);
    EXPECT_EQ(shell.requests.size(), c.companions_started);
    // Once the box is closed, the hotkey opens it again.
    if (!program_end.requested()) {
      ASSERT_TRUE(fresh.Press(kCtrlAlt, 'E'));
      EXPECT_EQ(message_boxes.shown.size(), 2u);
    }
    EXPECT_TRUE(fresh.reports.lines.empty());
  }
}

// Once the end is asked for, a key or a click still queued finds nothing to do.
TEST_F(ApplicationTest, NothingActsAfterTheEndWasAskedFor) {
  app.Start();
  Pick(TrayMenuId::Exit);
  const WindowId window = app.window().id();
  log.events.clear();
  EXPECT_EQ(program_windows.Send(window, kWmHotkey, 1), std::nullopt);
  EXPECT_EQ(program_windows.Send(window, kTrayCallbackMessage, 1, kTrayLeftDoubleClick),
            std::nullopt);
  EXPECT_FALSE(app.search().form().loaded());
  EXPECT_TRUE(log.events.empty());
}

// However the run ends (the loop may return for other reasons than Exit), the icon goes with it.
TEST_F(ApplicationTest, TheIconGoesWithTheProgram) {
  WindowId window = 0;
  {
    FreshProgram fresh(platform);
    fresh.app.Start();
    window = fresh.app.window().id();
    ASSERT_EQ(tray_icons.icons.count(window), 1u);
  }
  EXPECT_EQ(tray_icons.icons.count(window), 0u);
  EXPECT_FALSE(program_windows.live(window));
}

TEST_F(ApplicationTest, SettingChangeBroadcastsReachTheirListeners) {
  std::vector<std::string> heard;
  app.window().OnSettingChanged([&](const std::string& area) { heard.push_back(area); });
  app.Start();
  program_windows.Broadcast("Policy");
  program_windows.Broadcast("");
  EXPECT_EQ(heard, (std::vector<std::string>{"Policy", ""}));
}

// The taskbar theme's broadcast reaches the tray through the program's window.
TEST_F(ApplicationTest, TheTrayIconFollowsTheTaskbarThemeBroadcast) {
  app.Start();
  const WindowId window = app.window().id();
  EXPECT_EQ(tray_icons.images[window], (TrayIconImage{TaskbarTheme::Dark, 16}));
  registry.SetValue(RegistryRoot::CurrentUser, kPersonalizeKey, kSystemUsesLightTheme,
                    {reg::kDword, {1, 0, 0, 0}});
  program_windows.Broadcast("ImmersiveColorSet");
  EXPECT_EQ(tray_icons.images[window], (TrayIconImage{TaskbarTheme::Light, 16}));
}

constexpr char kPolicies[] = "SOFTWARE\\Policies\\Vexmira";
constexpr char kRun[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kSettings[] = "Software\\VB and VBA Program Settings\\vexmira\\";

RegistryValue PolicyDword(std::uint32_t number) {
  return {reg::kDword, {static_cast<std::uint8_t>(number), 0, 0, 0}};
}

// At start the program obeys what is set; the history is cleared and the
// start-with-Windows value made to match, and the user's own choices stay.
TEST_F(ApplicationTest, StartMakesTheStoredStateMatchThePolicies) {
  registry.SetString(RegistryRoot::CurrentUser, std::string(kSettings) + "history", "1", "rain");
  registry.SetString(RegistryRoot::CurrentUser, std::string(kSettings) + "start", "autoboot", "0");
  registry.AddKey(RegistryRoot::CurrentUser, kRun);
  registry.SetValue(RegistryRoot::LocalMachine, kPolicies, "KeepHistory", PolicyDword(0));
  registry.SetValue(RegistryRoot::LocalMachine, kPolicies, "StartWithWindows", PolicyDword(1));
  app.Start();
  EXPECT_FALSE(registry.HasValue(RegistryRoot::CurrentUser, std::string(kSettings) + "history", "1"));
  EXPECT_EQ(registry.StringAt(RegistryRoot::CurrentUser, kRun, "Vexmira"),
            "\"C:\\Apps\\Vexmira\\vexmira.exe\"");
  EXPECT_EQ(app.settings().Read("start", "autoboot"), "0");
  EXPECT_EQ(app.policies().values.SetNames(),
            (std::vector<std::string>{"KeepHistory", "StartWithWindows"}));

  // Forced off: the value goes.
  registry.SetValue(RegistryRoot::LocalMachine, kPolicies, "StartWithWindows", PolicyDword(0));
  program_windows.Broadcast("Policy");
  EXPECT_FALSE(registry.HasValue(RegistryRoot::CurrentUser, kRun, "Vexmira"));
}

// A change is heard through the broadcast alone, and a policy removed gives
// the user's choice back.
TEST_F(ApplicationTest, PoliciesAreReadAgainWhenWindowsSaysTheyChanged) {
  app.settings().Save("default", "browser", "C:\\Mine\\browser.exe");
  app.settings().Save("start", "autoboot", "1");
  registry.AddKey(RegistryRoot::CurrentUser, kRun);
  app.Start();
  const auto search_starts = [&] {
    shell.requests.clear();
    app.search().SearchFor("rain");
    return shell.requests.empty() ? std::string() : shell.requests.back().file;
  };
  EXPECT_EQ(search_starts(), "C:\\Mine\\browser.exe");

  registry.SetString(RegistryRoot::CurrentUser, kPolicies, "Browser", "C:\\Org\\browser.exe");
  registry.SetValue(RegistryRoot::CurrentUser, kPolicies, "StartWithWindows", PolicyDword(0));
  EXPECT_EQ(search_starts(), "C:\\Mine\\browser.exe");  // not read yet
  program_windows.Broadcast("Environment");
  EXPECT_EQ(search_starts(), "C:\\Mine\\browser.exe");
  program_windows.Broadcast("Policy");
  EXPECT_EQ(search_starts(), "C:\\Org\\browser.exe");
  EXPECT_FALSE(registry.HasValue(RegistryRoot::CurrentUser, kRun, "Vexmira"));

  registry.FindKey(RegistryRoot::CurrentUser, kPolicies)->values.clear();
  program_windows.Broadcast("Policy");
  EXPECT_EQ(search_starts(), "C:\\Mine\\browser.exe");
  EXPECT_EQ(registry.StringAt(RegistryRoot::CurrentUser, kRun, "Vexmira"),
            "\"C:\\Apps\\Vexmira\\vexmira.exe\"");
}

// The look is chosen at the start, before any window shows, and again at each
// broadcast of the app theme or high contrast (which names nothing).
TEST_F(ApplicationTest, TheWindowsFollowTheSystemsThemeAndTheStoredChoice) {
  constexpr char kPersonalize[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
  const auto apps_light = [&](std::uint32_t light) {
    registry.SetValue(RegistryRoot::CurrentUser, kPersonalize, "AppsUseLightTheme",
                      PolicyDword(light));
  };
  apps_light(0);
  app.Start();
  EXPECT_EQ(forms.look(), Look::Dark);
  EXPECT_EQ(forms.look_changes(), 1);

  apps_light(1);
  program_windows.Broadcast("Environment");
  EXPECT_EQ(forms.look(), Look::Dark);  // not read yet
  program_windows.Broadcast("ImmersiveColorSet");
  EXPECT_EQ(forms.look(), Look::Light);
  program_windows.Broadcast("ImmersiveColorSet");  // the same again: nothing repaints
  EXPECT_EQ(forms.look_changes(), 2);

  app.settings().Save("default", "theme", "dark");
  program_windows.Broadcast("ImmersiveColorSet");
  EXPECT_EQ(forms.look(), Look::Dark);

  forms.high_contrast = true;
  program_windows.Broadcast("");
  EXPECT_EQ(forms.look(), Look::HighContrast);
  forms.high_contrast = false;
  program_windows.Broadcast("");
  EXPECT_EQ(forms.look(), Look::Dark);
}

// The engines and about windows open at the broadcast show what it brought.
TEST_F(ApplicationTest, OpenEnginesAndAboutWindowsFollowThePoliciesReadAgain) {
  app.Start();
  app.engines().form().Show();
  app.about().form().Show();
  registry.SetString(RegistryRoot::LocalMachine, std::string(kPolicies) + "\\Engines", "1",
                     "Intranet\thttps://intranet.example/find?q={q}\tin");
  program_windows.Broadcast("Policy");
  ASSERT_TRUE(app.engines().form().visible());
  ASSERT_TRUE(app.about().form().visible());
  EXPECT_EQ(forms.Find(app.engines().form().id())->Shown(EnginesControl::List).entries,
            (std::vector<std::string>{
                "Intranet  (!in)  -  https://intranet.example/find?q={q}  (set by your organisation)"}));
  EXPECT_EQ(forms.Find(app.about().form().id())->Shown(AboutControl::PoliciesNote).text,
            "Set by your organisation: Engines");
}

TEST_F(ApplicationTest, AltIDeletesTheTrayIconThenEndsTheProgram) {
  app.Start();
  log.events.clear();
  ASSERT_TRUE(Press(kAlt, 'I'));
  EXPECT_EQ(log.events, (std::vector<std::string>{
                            "tray delete " + std::to_string(app.window().id()), "end"}));
  EXPECT_TRUE(tray_icons.icons.empty());
  EXPECT_EQ(hotkeys.registered_count(), 4u);  // nothing is released on the way out
}

TEST_F(ApplicationTest, CancelRegistersTheHotkeysAgainFromTheStore) {
  app.Start();
  app.settings().Save("default", "key", "w");
  forms.Window("Vexmira configuration").Click(ConfigurationControl::Cancel);
  EXPECT_FALSE(Press(kCtrlAlt, 'S'));
  EXPECT_TRUE(Press(kCtrlAlt, 'W'));
  EXPECT_TRUE(app.search().form().visible());
  EXPECT_TRUE(Press(kCtrlAlt, 'E'));
  EXPECT_EQ(hotkeys.registered_count(), 4u);
}

TEST_F(ApplicationTest, OddHotkeyLettersNeverStopTheStart) {
  const std::string odd[] = {"", " ", "\xE6\x97\xA5", std::string(10000, 'z'), "\xFF\xFE", "\t"};
  for (const std::string& key : odd) {
    FreshProgram fresh(platform);
    Application& started = fresh.app;
    started.settings().Save("default", "key", key);
    started.settings().Save("default", "key2", key);
    started.Start();
    EXPECT_EQ(fresh.hotkeys.Press(kAlt, 'I'),
              std::make_optional(std::make_pair(started.window().id(), 3)));
  }
}

TEST_F(ApplicationTest, LaunchWithTheSearchWindowOpenKeepsThatWindow) {
  app.Start();
  Pick(TrayMenuId::Launch);
  auto& search = app.search().form();
  ASSERT_TRUE(search.visible());
  const WindowId first = search.id();
  search.SetText(SearchControl::Phrase, "typed");
  Pick(TrayMenuId::Launch);
  EXPECT_EQ(search.id(), first);
  EXPECT_EQ(search.Text(SearchControl::Phrase), "typed");
  EXPECT_EQ(forms.created(), 2);  // the configuration and search windows
}

TEST_F(ApplicationTest, AboutAndSupportFromTheMenuAreOneWindowEach) {
  app.Start();
  Pick(TrayMenuId::About);
  Pick(TrayMenuId::Support);
  const WindowId about = app.about().form().id();
  const WindowId support = app.support().form().id();
  Pick(TrayMenuId::About);
  Pick(TrayMenuId::Support);
  EXPECT_EQ(app.about().form().id(), about);
  EXPECT_EQ(app.support().form().id(), support);
  EXPECT_EQ(forms.Window("About Vexmira").Shown(AboutControl::Version).text, "Version 1.0.0");
  EXPECT_TRUE(forms.Window("Support us").visible());
  EXPECT_EQ(forms.created(), 3);  // with the configuration window
}

TEST_F(ApplicationTest, ExitUnloadsTheWindowsDeletesTheIconAndEnds) {
  app.Start();
  const std::string window = std::to_string(app.window().id());
  Pick(TrayMenuId::About);
  Pick(TrayMenuId::Support);
  log.events.clear();
  Pick(TrayMenuId::Exit);
  EXPECT_FALSE(app.configuration().form().loaded());
  EXPECT_EQ(hotkeys.registered_count(), 0u);
  EXPECT_FALSE(app.about().form().loaded());
  EXPECT_TRUE(app.support().form().loaded());  // the end of the program closes it
  EXPECT_TRUE(tray_icons.icons.empty());
  EXPECT_EQ(log.events, (std::vector<std::string>{"foreground " + window, "tray delete " + window,
                                                  "end"}));  // the unloads are not logged
}

TEST_F(ApplicationTest, DonationPictureOpensTheDonationPageOwnedByTheSearchWindow) {
  app.Start();
  ASSERT_TRUE(Press(kCtrlAlt, 'S'));
  forms.Window("Vexmira search form").Click(SearchControl::Donation);
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0],
            (ShellRequest{app.search().form().id(), "OPEN", "https://www.buymeacoffee.com/vexmira",
                          "", "", ShowCommand::Hide}));
}

TEST_F(ApplicationTest, ABrowserThatDidNotStartIsToldInABalloonWhoseClickOpensTheSettings) {
  const std::string settings = "Software\\VB and VBA Program Settings\\vexmira\\default";
  registry.SetString(RegistryRoot::CurrentUser, settings, "configured", "true");
  registry.SetString(RegistryRoot::CurrentUser, settings, "browser", "C:\\Gone\\web.exe");
  app.Start();
  ASSERT_TRUE(Press(kCtrlAlt, 'S'));
  shell.succeed = false;
  forms.Window("Vexmira search form").Click(SearchControl::Go);

  const WindowId icon_window = app.window().id();
  ASSERT_EQ(tray_icons.balloons.size(), 1u);
  EXPECT_EQ(tray_icons.balloons[0].window, icon_window);
  EXPECT_EQ(tray_icons.balloons[0].title, "Browser not started");
  EXPECT_NE(tray_icons.balloons[0].text.find("\"C:\\Gone\\web.exe\""), std::string::npos)
      << tray_icons.balloons[0].text;
  EXPECT_EQ(reports.lines, std::vector<std::string>{
                               "search: the browser \"C:\\Gone\\web.exe\" did not start"});
  reports.lines.clear();

  EXPECT_FALSE(app.configuration().form().visible());
  program_windows.Send(icon_window, kTrayCallbackMessage, 0, kTrayBalloonClick);
  EXPECT_TRUE(app.configuration().form().visible());
}

// The organisation's browser gone: said as a missing browser is, and the user's own
// browser neither started in its place nor changed.
TEST_F(ApplicationTest, AnOrganisationsBrowserThatIsMissingIsToldAndTheUsersStays) {
  const std::string settings = "Software\\VB and VBA Program Settings\\vexmira\\default";
  registry.SetString(RegistryRoot::CurrentUser, settings, "configured", "true");
  registry.SetString(RegistryRoot::CurrentUser, settings, "browser", "C:\\Mine\\web.exe");
  registry.SetString(RegistryRoot::LocalMachine, kPolicies, "Browser", "C:\\Org\\gone.exe");
  app.Start();
  ASSERT_TRUE(Press(kCtrlAlt, 'S'));
  shell.succeed = false;
  forms.Window("Vexmira search form").Click(SearchControl::Go);

  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].file, "C:\\Org\\gone.exe");
  ASSERT_EQ(tray_icons.balloons.size(), 1u);
  EXPECT_EQ(tray_icons.balloons[0].title, "Browser not started");
  EXPECT_EQ(tray_icons.balloons[0].text,
            "The browser \"C:\\Org\\gone.exe\", set by your organisation, could not be "
            "started. The addresses are on the clipboard.");
  EXPECT_EQ(registry.StringAt(RegistryRoot::CurrentUser, settings, "browser"), "C:\\Mine\\web.exe");
  EXPECT_EQ(reports.lines, std::vector<std::string>{
                               "search: the browser \"C:\\Org\\gone.exe\" did not start"});
  reports.lines.clear();
}

// The configuration window as the user meets it at the first start.
class FirstStartTest : public ApplicationTest {
 protected:
  void SetUp() override {
    app.Start();
    ASSERT_TRUE(app.configuration().form().visible());
  }
  fake::FakeFormWindow& configuration() { return forms.Window("Vexmira configuration"); }
  const std::string kSettings = "Software\\VB and VBA Program Settings\\vexmira\\default";
};

TEST_F(FirstStartTest, OkTakesTheNewLetterIntoTheHotkeysAtOnce) {
  configuration().Type(ConfigurationControl::SearchLetter, "q");
  bool new_hotkey_held_at_message = false;
  message_boxes.while_open = [&](const fake::FakeMessageBoxes::Shown&) {
    // The box can tell of a taken hotkey only once the new letters were tried.
    new_hotkey_held_at_message = hotkeys.Press(kCtrlAlt, 'Q').has_value();
  };
  configuration().Click(ConfigurationControl::Ok);
  message_boxes.while_open = nullptr;
  ASSERT_EQ(message_boxes.shown.size(), 1u);
  EXPECT_EQ(message_boxes.shown[0].text, "settings saved!");
  EXPECT_TRUE(new_hotkey_held_at_message);
  EXPECT_FALSE(app.configuration().form().visible());
  EXPECT_TRUE(app.configuration().form().loaded());
  EXPECT_FALSE(Press(kCtrlAlt, 'S'));
  EXPECT_TRUE(Press(kCtrlAlt, 'Q'));
  EXPECT_TRUE(app.search().form().visible());
  EXPECT_TRUE(Press(kCtrlAlt, 'E'));
  EXPECT_EQ(registry.StringAt(RegistryRoot::CurrentUser, kSettings, "configured"), "true");
}

TEST_F(FirstStartTest, CancelAndTheCloseBoxHideWithoutSavingAndComeBackNextStart) {
  for (const bool close_box : {false, true}) {
    configuration().Type(ConfigurationControl::SearchLetter, "q");
    if (close_box)
      configuration().CloseBox();
    else
      configuration().Click(ConfigurationControl::Cancel);
    EXPECT_TRUE(app.configuration().form().loaded()) << close_box;
    EXPECT_FALSE(app.configuration().form().visible()) << close_box;
    EXPECT_TRUE(registry.writes.empty()) << close_box;
    EXPECT_TRUE(message_boxes.shown.empty()) << close_box;
    EXPECT_TRUE(hotkeys.Press(kCtrlAlt, 'S').has_value()) << close_box;
    EXPECT_FALSE(hotkeys.Press(kCtrlAlt, 'Q').has_value()) << close_box;
    // The unsaved edit stays in the box for the next showing.
    app.configuration().form().Show();
    EXPECT_EQ(configuration().Shown(ConfigurationControl::SearchLetter).text, "q") << close_box;
  }
}

TEST_F(FirstStartTest, AFailedSaveKeepsTheWindowAndTheHotkeys) {
  registry.AddKey(RegistryRoot::CurrentUser, kSettings).fail_sets = true;
  configuration().Type(ConfigurationControl::SearchLetter, "q");
  configuration().Click(ConfigurationControl::Ok);
  ASSERT_EQ(message_boxes.shown.size(), 1u);
  EXPECT_NE(message_boxes.shown[0].text, "settings saved!");
  EXPECT_NE(message_boxes.shown[0].text.find("search hotkey letter"), std::string::npos);
  EXPECT_TRUE(app.configuration().form().visible());
  EXPECT_TRUE(hotkeys.Press(kCtrlAlt, 'S').has_value());
  EXPECT_FALSE(hotkeys.Press(kCtrlAlt, 'Q').has_value());

  // Once the store takes the writes, the same OK goes through.
  registry.FindKey(RegistryRoot::CurrentUser, kSettings)->fail_sets = false;
  configuration().Click(ConfigurationControl::Ok);
  EXPECT_EQ(message_boxes.shown.back().text, "settings saved!");
  EXPECT_TRUE(Press(kCtrlAlt, 'Q'));
}

}  // namespace
}  // namespace vexmira

namespace vexmira {
namespace {

TEST_F(ApplicationTest, ATakenHotkeyIsToldInABalloonOnceTheIconIsThere) {
  hotkeys.held_by_others.insert({kCtrlAlt, 'S'});
  app.settings().Save("default", "configured", "true");
  app.Start();
  ASSERT_EQ(tray_icons.balloons.size(), 1u);
  EXPECT_EQ(tray_icons.balloons[0].window, app.window().id());
  EXPECT_EQ(tray_icons.balloons[0].title, "A hotkey is taken");
  EXPECT_EQ(tray_icons.balloons[0].text,
            "Another program uses Ctrl+Alt+S. Click here to choose another letter.");
  reports.lines.clear();  // the failed registration is reported as well
}

// The stored language is spoken from the start: the balloon, the names of the
// keys (also as the configuration window is given them) and the second hotkey's box.
TEST_F(ApplicationTest, TheProgramsMessagesSpeakTheStoredLanguage) {
  hotkeys.held_by_others.insert({kCtrlAlt, 'S'});
  app.settings().Save("default", "configured", "true");
  app.settings().Save("default", "language", "de");
  app.Start();
  ASSERT_EQ(tray_icons.balloons.size(), 1u);
  EXPECT_EQ(tray_icons.balloons[0].title, "Tastenkombination belegt");
  EXPECT_EQ(tray_icons.balloons[0].text,
            "Ein anderes Programm verwendet Strg+Alt+S. Klicken Sie hier, um einen anderen "
            "Buchstaben zu w\u00e4hlen.");
  EXPECT_EQ(tray_icons.icons.at(app.window().id()), "Vexmira von www.vexmira.com");
  // What the log and the program keep stays as registered.
  EXPECT_EQ(app.unregistered_hotkeys(), std::vector<std::string>{"Ctrl+Alt+S"});
  app.configuration().form().Show();
  forms.Find(app.configuration().form().id())->Click(ConfigurationControl::Ok);
  ASSERT_EQ(message_boxes.shown.size(), 1u);
  EXPECT_NE(message_boxes.shown[0].text.find("Strg+Alt+S"), std::string::npos)
      << message_boxes.shown[0].text;
  ASSERT_TRUE(Press(kCtrlAlt, 'E'));
  EXPECT_EQ(message_boxes.shown.back().text, "Tastenkombination 2");
  reports.lines.clear();  // the failed registration is reported as well
}

TEST_F(ApplicationTest, NoBalloonWhenEveryHotkeyIsRegistered) {
  app.Start();
  EXPECT_TRUE(tray_icons.balloons.empty());
}

// The program in front answers Ctrl+C with its selection.
TEST_F(ApplicationTest, TheSelectionHotkeyOpensTheSearchWindowOrSearchesAtOnce) {
  for (const bool at_once : {false, true}) {
    SCOPED_TRACE(at_once);
    FreshProgram fresh(platform);
    fresh.app.settings().Save("default", "selectionatonce", at_once ? "1" : "0");
    fresh.app.Start();
    clipboard.text = "earlier";
    keyboard.on_copy = [this] { clipboard.CopiedElsewhere("selected words"); };
    shell.requests.clear();
    const auto hit = fresh.hotkeys.Press(kCtrlAlt, 'H');
    ASSERT_TRUE(hit.has_value());
    fresh.program_windows.Send(hit->first, kWmHotkey, static_cast<std::uintptr_t>(hit->second));
    timers.Advance(std::chrono::seconds(1));
    const Form& search = fresh.app.search().form();
    EXPECT_EQ(search.visible(), !at_once);
    if (at_once) {
      ASSERT_EQ(shell.requests.size(), 1u);
      EXPECT_NE(shell.requests[0].parameters->find("selected"), std::string::npos);
    } else {
      EXPECT_EQ(fresh.forms.Find(search.id())->Shown(SearchControl::Phrase).text, "selected words");
      EXPECT_TRUE(shell.requests.empty());
    }
    // The earlier text is back, kept out of the clipboard history; a search then puts
    // its addresses there, as every search does, for the user to paste.
    ASSERT_TRUE(clipboard.text.has_value());
    EXPECT_EQ(clipboard.marked, !at_once);
    if (at_once)
      EXPECT_NE(clipboard.text->find("selected"), std::string::npos);
    else
      EXPECT_EQ(*clipboard.text, "earlier");
    EXPECT_TRUE(fresh.reports.lines.empty());
  }
}

// Holding the keys a little long must not start the browser again with each key repeat.
TEST_F(ApplicationTest, HoldingTheSelectionHotkeyDownSearchesOnce) {
  app.settings().Save("default", "selectionatonce", "1");
  app.Start();
  keyboard.on_copy = [this] { clipboard.CopiedElsewhere("selected words"); };
  const auto deliveries = hotkeys.Hold(kCtrlAlt, 'H', 10);
  ASSERT_FALSE(deliveries.empty());
  for (const auto& [window, id] : deliveries)
    program_windows.Send(window, kWmHotkey, static_cast<std::uintptr_t>(id));
  timers.Advance(std::chrono::seconds(1));
  EXPECT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(keyboard.copies, 1);
}

TEST_F(ApplicationTest, TheSelectionHotkeyWithNothingSelectedOpensTheSearchWindowAsUsual) {
  app.Start();
  ASSERT_TRUE(Press(kCtrlAlt, 'H'));
  EXPECT_FALSE(app.search().form().visible());  // not before the copy's wait is over
  timers.Advance(std::chrono::seconds(1));
  EXPECT_TRUE(app.search().form().visible());
  EXPECT_EQ(app.search().form().caption(), "Vexmira search form");
}

// Windows documents SetClipboardData to fail after EmptyClipboard with no owner.
TEST_F(ApplicationTest, TheProgramsWindowOwnsTheClipboardFromTheStart) {
  EXPECT_EQ(clipboard.owner, 0u);
  app.Start();
  EXPECT_NE(app.window().id(), 0u);
  EXPECT_EQ(clipboard.owner, app.window().id());
}

// The keys go on working while a selection is taken: Alt+I ends the program, and the
// capture that ends afterwards puts the clipboard back but opens and searches nothing.
TEST_F(ApplicationTest, AnEndAskedForWhileTheSelectionIsTakenWins) {
  app.settings().Save("default", "selectionatonce", "1");
  app.Start();
  clipboard.text = "earlier";
  keyboard.held_checks = 30;  // the user holds Ctrl+Alt a moment
  keyboard.on_copy = [this] { clipboard.CopiedElsewhere("selected words"); };
  ASSERT_TRUE(Press(kCtrlAlt, 'H'));
  ASSERT_TRUE(Press(kAlt, 'I'));
  EXPECT_TRUE(program_end.requested());
  timers.Advance(std::chrono::seconds(2));
  EXPECT_TRUE(shell.requests.empty());
  EXPECT_FALSE(app.search().form().visible());
  EXPECT_EQ(clipboard.text, std::optional<std::string>("earlier"));
}

TEST_F(FirstStartTest, OkAppliesTheChosenAppearanceAtOnce) {
  EXPECT_EQ(forms.look(), Look::Light);
  configuration().Select(ConfigurationControl::Appearance, 2);
  configuration().Click(ConfigurationControl::Ok);
  EXPECT_EQ(forms.look(), Look::Dark);
  EXPECT_EQ(app.settings().Read("default", "theme"), "dark");
}

}  // namespace
}  // namespace vexmira

namespace vexmira {
namespace {

// Japanese needs a face with its glyphs; OK in the configuration window with
// another language makes the tray and the windows made afterwards speak it.
TEST_F(ApplicationTest, TheLanguageChosenWithOkReachesTheTrayTheFaceAndTheSearchWindow) {
  app.settings().Save("default", "configured", "true");
  app.settings().Save("default", "language", "ja");
  app.Start();
  EXPECT_EQ(forms.face, "Yu Gothic UI");

  app.configuration().form().Show();
  fake::FakeFormWindow& configuration = *forms.Find(app.configuration().form().id());
  const std::vector<std::string> entries = configuration.Shown(ConfigurationControl::Language).entries;
  const auto german = std::find(entries.begin(), entries.end(), "Deutsch");
  ASSERT_NE(german, entries.end());
  configuration.Select(ConfigurationControl::Language, static_cast<int>(german - entries.begin()));
  configuration.Click(ConfigurationControl::Ok);

  EXPECT_EQ(app.settings().Read("default", "language"), "de");
  EXPECT_EQ(forms.face, "");
  EXPECT_EQ(tray_icons.icons.at(app.window().id()), "Vexmira von www.vexmira.com");
  app.search().form().Show();
  EXPECT_EQ(forms.Find(app.search().form().id())->caption(), "Vexmira-Suchformular");
  // The configuration window, which lives for the whole run, comes back in German.
  Texts in_german(text_source, reports);
  in_german.Use(*FindLanguage("de"));
  app.configuration().form().Show();
  EXPECT_EQ(forms.Find(app.configuration().form().id())->caption(), in_german[TextId::ConfigCaption]);
}

}  // namespace
}  // namespace vexmira
