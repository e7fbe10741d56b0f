#include <gtest/gtest.h>

#include "app/application.h"
#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_forms.h"
#include "platform/fake/fake_hotkeys.h"
#include "platform/fake/fake_launcher.h"
#include "platform/fake/fake_module.h"
#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_program_end.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_tray_icons.h"
#include "platform/fake/fake_window_activation.h"
#include "platform/fake/fake_window_procedures.h"

namespace vexmira {
namespace {

constexpr std::uint32_t kCtrlAlt = 3;
constexpr std::uint32_t kAlt = 1;
// Stands in for the configuration window, whose load adds the tray icon.
constexpr WindowId kConfigurationWindow = 0x7000;

// The whole program on the fake platform, started as at logon.
class ApplicationTest : public ::testing::Test {
 protected:
  // A key press as the system delivers it: WM_HOTKEY to the registering window.
  // False when no hotkey of the program holds the combination.
  bool Press(std::uint32_t modifiers, std::uint16_t key) {
    const auto hit = hotkeys.Press(modifiers, key);
    if (!hit) return false;
    procedures.Send({hit->first, kWmHotkey, static_cast<std::uintptr_t>(hit->second), 0});
    return true;
  }

  fake::FakeRegistry registry;
  fake::FakeModule module{"C:\\Apps\\Vexmira\\vexmira.exe"};
  fake::EventLog log;
  fake::FakeShell shell{&log};
  fake::FakeClipboard clipboard;
  fake::FakeProcessControl processes;
  fake::FakeHotkeys hotkeys;
  fake::FakeWindowProcedures procedures;
  fake::FakeFormBackend forms;
  fake::FakeMessageBoxes message_boxes{&log};
  fake::FakeProgramEnd program_end{&log};
  fake::FakeLauncher launcher;
  fake::FakePopupMenus menus;
  fake::FakeTrayIcons tray_icons{&log};
  fake::FakeWindowActivation activation{log};
  PlatformServices platform{registry,      module,      shell,    clipboard,  processes,
                            hotkeys,       procedures,  forms,    message_boxes, program_end,
                            launcher,      menus,       tray_icons, activation};
  Application app{platform};

  // The user picks a tray menu entry with the right mouse button.
  void Pick(TrayMenuId entry) {
    menus.choices.push_back(static_cast<int>(entry));
    app.tray().Message(kTrayCallbackMessage, 1, kTrayRightButtonUp);
  }
};

TEST_F(ApplicationTest, StartRegistersTheHotkeysOnTheHiddenStartupWindow) {
  app.Start();
  const Form& startup = app.startup().form();
  ASSERT_TRUE(startup.loaded());
  EXPECT_FALSE(startup.visible());
  EXPECT_TRUE(procedures.IsReplaced(startup.id()));
  EXPECT_EQ(hotkeys.Press(kCtrlAlt, 'S'), std::make_optional(std::make_pair(startup.id(), 1)));
  EXPECT_EQ(hotkeys.Press(kCtrlAlt, 'E'), std::make_optional(std::make_pair(startup.id(), 2)));
  EXPECT_EQ(hotkeys.Press(kAlt, 'I'), std::make_optional(std::make_pair(startup.id(), 3)));
  EXPECT_FALSE(app.search().form().loaded());
}

TEST_F(ApplicationTest, SearchHotkeyShowsOneSearchWindow) {
  app.Start();
  ASSERT_TRUE(Press(kCtrlAlt, 'S'));
  Form& search = app.search().form();
  ASSERT_TRUE(search.visible());
  EXPECT_EQ(forms.Window("Vexmira search form").Shown("txtSearch").text, "Search phrase");
  const WindowId first = search.id();
  search.SetText("txtSearch", "typed");
  ASSERT_TRUE(Press(kCtrlAlt, 'S'));
  EXPECT_EQ(search.id(), first);
  EXPECT_EQ(search.Text("txtSearch"), "typed");
  EXPECT_EQ(forms.live(), 2u);  // start-up and search windows
}

TEST_F(ApplicationTest, SecondHotkeyShowsItsBoxThenOpensTheCompanionProgram) {
  app.Start();
  ASSERT_TRUE(Press(kCtrlAlt, 'E'));
  ASSERT_EQ(message_boxes.shown.size(), 1u);
  EXPECT_EQ(message_boxes.shown[0].text, "hotkey 2");
  EXPECT_EQ(message_boxes.shown[0].caption, "Vexmira");
  ASSERT_EQ(shell.requests.size(), 1u);
  ShellRequest expected;
  expected.operation = "open";
  expected.file = "C:\\Apps\\Vexmira\\plovrin2.exe";
  expected.show = ShowCommand::Show;
  EXPECT_EQ(shell.requests[0], expected);  // parameters and directory are null
  EXPECT_EQ(log.events, (std::vector<std::string>{"message hotkey 2",
                                                  "shell C:\\Apps\\Vexmira\\plovrin2.exe"}));
}

TEST_F(ApplicationTest, AltIDeletesTheTrayIconThenEndsTheProgram) {
  app.Start();
  app.tray().Add(kConfigurationWindow);
  log.events.clear();
  ASSERT_TRUE(Press(kAlt, 'I'));
  EXPECT_EQ(log.events, (std::vector<std::string>{
                            "tray delete " + std::to_string(kConfigurationWindow), "end"}));
  EXPECT_TRUE(tray_icons.icons.empty());
  EXPECT_EQ(hotkeys.registered_count(), 3u);  // nothing is released on the way out
}

TEST_F(ApplicationTest, ReloadTakesTheNewLettersFromTheStore) {
  app.Start();
  const WindowId old_window = app.startup().form().id();
  app.settings().Save("default", "key", "w");
  app.startup().Reload();
  EXPECT_NE(app.startup().form().id(), old_window);
  EXPECT_FALSE(procedures.IsReplaced(old_window));
  EXPECT_FALSE(Press(kCtrlAlt, 'S'));
  EXPECT_TRUE(Press(kCtrlAlt, 'W'));
  EXPECT_TRUE(app.search().form().visible());
  EXPECT_EQ(app.state().hotkey_count, 3);
}

TEST_F(ApplicationTest, UnloadMeReleasesTheHotkeysAndRestoresTheProcedure) {
  app.Start();
  Form& startup = app.startup().form();
  const WindowId window = startup.id();
  startup.Show();  // only a visible start-up window offers the button
  forms.Find(window)->Click("Command1");
  EXPECT_FALSE(startup.loaded());
  EXPECT_EQ(hotkeys.registered_count(), 0u);
  EXPECT_FALSE(procedures.IsReplaced(window));
  EXPECT_EQ(app.state().hotkey_count, 0);
}

TEST_F(ApplicationTest, OddHotkeyLettersNeverStopTheStart) {
  const std::string odd[] = {"", " ", "\xE6\x97\xA5", std::string(10000, 'z'), "\xFF\xFE", "\t"};
  for (const std::string& key : odd) {
    fake::FakeRegistry fresh_registry;
    fake::FakeHotkeys fresh_keys;
    fake::FakeWindowProcedures fresh_procedures;
    fake::FakeFormBackend fresh_forms;
    PlatformServices fresh{fresh_registry, module,      shell,          clipboard,
                           processes,      fresh_keys,  fresh_procedures, fresh_forms,
                           message_boxes,  program_end, launcher,       menus,
                           tray_icons,     activation};
    Application started{fresh};
    started.settings().Save("default", "key", key);
    started.settings().Save("default", "key2", key);
    started.Start();
    EXPECT_TRUE(started.startup().form().loaded());
    EXPECT_EQ(started.state().hotkey_count, 3);
    EXPECT_TRUE(fresh_keys.Press(kAlt, 'I').has_value());
  }
}

TEST_F(ApplicationTest, LaunchWithTheSearchWindowOpenKeepsThatWindow) {
  app.Start();
  app.tray().Add(kConfigurationWindow);
  Pick(TrayMenuId::Launch);
  Form& search = app.search().form();
  ASSERT_TRUE(search.visible());
  const WindowId first = search.id();
  search.SetText("txtSearch", "typed");
  Pick(TrayMenuId::Launch);
  EXPECT_EQ(search.id(), first);
  EXPECT_EQ(search.Text("txtSearch"), "typed");
  EXPECT_EQ(forms.created(), 2);  // start-up and search windows
}

TEST_F(ApplicationTest, AboutAndSupportFromTheMenuAreOneWindowEach) {
  app.Start();
  app.tray().Add(kConfigurationWindow);
  Pick(TrayMenuId::About);
  Pick(TrayMenuId::Support);
  const WindowId about = app.about().form().id();
  const WindowId support = app.support().form().id();
  Pick(TrayMenuId::About);
  Pick(TrayMenuId::Support);
  EXPECT_EQ(app.about().form().id(), about);
  EXPECT_EQ(app.support().form().id(), support);
  EXPECT_EQ(forms.Window("About Vexmira").Shown("lblVersion").text, "Version 1.0.0");
  EXPECT_TRUE(forms.Window("Support us").visible());
  EXPECT_EQ(forms.created(), 3);
}

TEST_F(ApplicationTest, ExitUnloadsTheWindowsDeletesTheIconAndEnds) {
  app.Start();
  app.tray().Add(kConfigurationWindow);
  const WindowId startup = app.startup().form().id();
  Pick(TrayMenuId::About);
  Pick(TrayMenuId::Support);
  log.events.clear();
  Pick(TrayMenuId::Exit);
  EXPECT_FALSE(app.startup().form().loaded());
  EXPECT_EQ(hotkeys.registered_count(), 0u);
  EXPECT_FALSE(procedures.IsReplaced(startup));
  EXPECT_FALSE(app.about().form().loaded());
  EXPECT_TRUE(app.support().form().loaded());  // the end of the program closes it
  EXPECT_TRUE(tray_icons.icons.empty());
  const std::string window = std::to_string(kConfigurationWindow);
  EXPECT_EQ(log.events, (std::vector<std::string>{"foreground " + window, "tray delete " + window,
                                                  "end"}));  // the unloads are not logged
}

TEST_F(ApplicationTest, DonationPictureOpensTheDonationPageOwnedByTheSearchWindow) {
  app.Start();
  ASSERT_TRUE(Press(kCtrlAlt, 'S'));
  forms.Window("Vexmira search form").Click("Picture1");
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0],
            (ShellRequest{app.search().form().id(), "OPEN", "https://www.buymeacoffee.com/vexmira",
                          "", "", ShowCommand::Hide}));
}

}  // namespace
}  // namespace vexmira
