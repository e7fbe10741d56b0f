// The program's own texts (tray, balloons, messages of the start, the about and
// support windows) in a language other than English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/browser_warning.h"
#include "app/command_line.h"
#include "texts/hotkey_names.h"
#include "app/instance_start.h"
#include "app/tray.h"
#include "info/about_window.h"
#include "info/support_window.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_forms.h"
#include "platform/fake/fake_launcher.h"
#include "platform/fake/fake_program_end.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "platform/fake/fake_session_instance.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_tray_icons.h"
#include "platform/fake/fake_window_activation.h"
#include "search/user_engine.h"
#include "support/table_texts.h"
#include "texts/language_choice.h"

namespace vexmira {
namespace {

// The texts of res/languages in one language, which a test may change.
struct LanguageTexts {
  explicit LanguageTexts(const char* tag) { Use(tag); }
  void Use(const char* tag) { texts.Use(*FindLanguage(tag)); }
  TableTextSource source;
  fake::FakeReports reports;  // a missing translation is reported here
  Texts texts{source, reports};
};

// A menu that answers nothing and keeps what it showed.
class KeptMenus : public PopupMenus {
 public:
  std::optional<int> Track(WindowId, const std::vector<MenuEntry>& menu) override {
    entries = menu;
    return std::nullopt;
  }
  std::vector<MenuEntry> entries;
};

std::vector<std::string> Shown(const std::vector<MenuEntry>& entries) {
  std::vector<std::string> shown;
  for (const MenuEntry& entry : entries) shown.push_back(entry.separator ? "-" : entry.text);
  return shown;
}

TEST(TrayInALanguage, MenuAndTipSpeakItAndTheTipFollowsAChangeInPlace) {
  constexpr WindowId kWindow = 0x2000;
  LanguageTexts language("de");
  fake::EventLog log;
  fake::FakeTrayIcons icons{&log};
  fake::FakeWindowActivation activation{log};
  KeptMenus menus;
  fake::FakeShell shell;
  fake::FakeProgramEnd program_end;
  fake::FakeReports reports;
  fake::FakeRegistry registry;
  Tray tray{{icons, reports, activation, menus, shell, program_end, registry, language.texts}, {}};

  tray.LanguageChanged();  // no icon yet: nothing to change, nothing to report
  tray.Add(kWindow);
  EXPECT_EQ(icons.icons.at(kWindow), "Vexmira von www.vexmira.com");
  tray.Message(kTrayCallbackMessage, 1, kTrayRightButtonUp);
  EXPECT_EQ(Shown(menus.entries),
            (std::vector<std::string>{"Info", "Hilfe", "-", "Starten", "Einstellungen", "-",
                                      "Vexmira unterstützen", "-", "Beenden"}));

  language.Use("en");
  log.events.clear();
  tray.LanguageChanged();
  // Changed, not deleted and added: the icon keeps its place in the area.
  EXPECT_EQ(log.events, std::vector<std::string>{"tray tip " + std::to_string(kWindow)});
  EXPECT_EQ(icons.icons.at(kWindow), "Vexmira by www.vexmira.com");
  tray.Message(kTrayCallbackMessage, 1, kTrayRightButtonUp);
  EXPECT_EQ(Shown(menus.entries).front(), "About");
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
  EXPECT_EQ(language.reports.lines, std::vector<std::string>{});
}

TEST(InfoWindowsInALanguage, EachShowingSpeaksTheLanguageInUseThen) {
  LanguageTexts language("fr");
  fake::FakeRegistry registry;
  fake::FakeLauncher launcher;
  fake::FakeShell shell;
  fake::FakeMessageBoxes boxes;
  fake::FakeFormBackend forms;
  Policies policies;
  policies.browser = "default";
  policies.keep_history = false;
  // Made while another language was in use, as the program makes them at its start.
  language.Use("en");
  AboutWindow about{forms, {registry, launcher, shell, boxes, language.texts, policies}};
  SupportWindow support{forms, shell, language.texts};
  language.Use("fr");

  about.form().Show();
  const fake::FakeFormWindow& about_shown = *forms.Find(about.form().id());
  EXPECT_EQ(about_shown.caption(), "À propos de Vexmira");
  EXPECT_EQ(about_shown.Shown(AboutControl::Version).text, "Version 1.0.0");
  EXPECT_EQ(about_shown.Shown(AboutControl::Description).text,
            "Six moteurs de recherche d'un seul raccourci.");
  EXPECT_EQ(about_shown.Shown(AboutControl::SystemInfo).text, "Info &système...");
  // The policies keep the names an administrator sets them by.
  EXPECT_EQ(about_shown.Shown(AboutControl::PoliciesNote).text,
            "Défini par votre organisation\u00a0: Browser, KeepHistory");
  about.form().Show();
  forms.Find(about.form().id())->Click(AboutControl::SystemInfo);  // no tool here
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Les informations système ne sont pas disponibles pour le moment.");

  support.form().Show();
  const fake::FakeFormWindow& support_shown = *forms.Find(support.form().id());
  EXPECT_EQ(support_shown.caption(), "Soutenez-nous");
  EXPECT_EQ(support_shown.Shown(SupportControl::ClickHere).text, "Cliquez ici");
  support.form().Unload();
  language.Use("de");
  support.form().Show();
  EXPECT_EQ(forms.Find(support.form().id())->Shown(SupportControl::ClickHere).text,
            "Hier klicken");
}

TEST(CommandLineInALanguage, TheFaultAndTheHelpAreTranslatedTheSwitchesAreNot) {
  LanguageTexts language("de");
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"--bogus"}, "Unbekannter Schalter „--bogus“."},
      {{"hello"}, "Unerwartetes Argument „hello“."},
      {{"--search"}, "--search braucht einen Suchbegriff."},
      {{"--show", "--exit"},
       "Geben Sie nur einen der Schalter --search, --show, --settings oder --exit an."},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(language.texts, c.arguments);
    EXPECT_EQ(line.error, c.error) << c.arguments[0];
    EXPECT_EQ(line.command, std::nullopt) << c.arguments[0];
  }
  // What is accepted does not depend on the language.
  EXPECT_EQ(ParseCommandLine(language.texts, {"--search", "Wetter", "--log"}).command,
            (ProgramCommand{CommandKind::Search, "Wetter"}));

  fake::FakeSessionInstance session;
  fake::FakeMessageBoxes boxes;
  fake::FakeReports reports;
  ChooseStart(language.texts, ParseCommandLine(language.texts, {"--bogus"}), session, boxes,
              reports);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text,
            "Unbekannter Schalter „--bogus“.\n\n"
            "Vexmira versteht:\n"
            "  --search \"Suchbegriff\"   sucht mit den gespeicherten Suchmaschinen\n"
            "  --show   zeigt das Suchfenster\n"
            "  --settings   zeigt das Konfigurationsfenster\n"
            "  --exit   beendet das laufende Vexmira\n"
            "  --log   schreibt für diesen Lauf die Protokolldatei\n");
}

// The balloon's text field holds 255 UTF-16 units; a longer text would lose
// the end of its sentence.
std::size_t Utf16Units(const std::string& text) {
  std::size_t units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;
    units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

TEST(BrowserWarningInALanguage, EveryLanguageKeepsTheWholeSentenceAndThePathsEnd) {
  const std::string long_path = "C:\\" + std::string(300, 'd') + "\\web.exe";
  std::string wide_folder;  // a four-byte character takes two units
  for (int i = 0; i < 80; ++i) wide_folder += "\xF0\x9F\x98\x80";
  const std::string wide_path = "C:\\" + wide_folder + "\\web.exe";
  for (const Language& each : Languages()) {
    SCOPED_TRACE(each.tag);
    LanguageTexts language(std::string(each.tag).c_str());
    for (const std::string& path : {long_path, wide_path}) {
      for (bool by_organisation : {false, true}) {
        const BrowserWarning warning =
            BrowserNotStartedWarning(language.texts, path, by_organisation);
        EXPECT_EQ(warning.title, language.texts[TextId::BalloonBrowserNotStartedTitle]);
        EXPECT_LE(Utf16Units(warning.text), 255u) << warning.text;
        EXPECT_NE(warning.text.find("..."), std::string::npos) << warning.text;
        EXPECT_TRUE(IsValidUtf8(warning.text)) << warning.text;
        EXPECT_NE(warning.text.find("\\web.exe"), std::string::npos) << warning.text;
        // The sentence after the path is whole.
        const std::string pattern = language.texts[by_organisation
                                                        ? TextId::BalloonBrowserOrgNotStarted
                                                        : TextId::BalloonBrowserNotStarted];
        const std::string after = pattern.substr(pattern.find("{1}") + 3);
        EXPECT_EQ(warning.text.substr(warning.text.size() - after.size()), after);
      }
    }
  }
}

TEST(HotkeyNames, TheModifiersFollowTheLanguageTheLetterDoesNot) {
  const struct {
    const char* tag;
    std::vector<std::string> names;
    std::string shown;
  } cases[] = {
      {"en", {"Ctrl+Alt+S", "Alt+I"}, "Ctrl+Alt+S, Alt+I"},
      {"de", {"Ctrl+Alt+S", "Alt+I"}, "Strg+Alt+S, Alt+I"},
      {"de", {"Ctrl+Alt+\xC3\x84"}, "Strg+Alt+\xC3\x84"},
      {"ja", {"Ctrl+Alt+E", "Ctrl+Alt+H"}, "Ctrl+Alt+E\xE3\x80\x81" "Ctrl+Alt+H"},
      {"de", {"F12"}, "F12"},  // not a name the program makes: as it is
      {"de", {}, ""},
  };
  for (const auto& c : cases) {
    LanguageTexts language(c.tag);
    EXPECT_EQ(ShownHotkeyNames(language.texts, c.names), c.shown) << c.tag;
  }
}

}  // namespace
}  // namespace vexmira
