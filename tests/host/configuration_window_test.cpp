#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/fake/event_log.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_forms.h"
#include "platform/fake/fake_keyboard_layout.h"
#include "platform/fake/fake_module.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "platform/registry_text.h"
#include "configuration/configuration_window.h"
#include "support/english_texts.h"
#include "support/table_texts.h"
#include "texts/language_choice.h"

namespace vexmira {
namespace {

constexpr RegistryRoot kUser = RegistryRoot::CurrentUser;
constexpr RegistryRoot kMachine = RegistryRoot::LocalMachine;
constexpr char kAppPaths[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
constexpr char kUserRun[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kMachineRun[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kMachineParked[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run-";
constexpr char kDefault[] = "Software\\VB and VBA Program Settings\\vexmira\\default";
constexpr char kStart[] = "Software\\VB and VBA Program Settings\\vexmira\\start";
constexpr char kClients[] = "SOFTWARE\\Clients\\StartMenuInternet\\";
constexpr char kUserChoice[] =
    "Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\http\\UserChoice";
constexpr char kChromeExe[] = "C:\\Chrome\\chrome.exe";
constexpr char kFirefoxExe[] = "C:\\Mozilla Firefox\\firefox.exe";
constexpr char kEdgeExe[] = "C:\\Edge\\msedge.exe";
constexpr char kIeExe[] = "C:\\Internet Explorer\\iexplore.exe";
constexpr char kZetaExe[] = "C:\\Zeta\\zeta.exe";
constexpr char kAlphaExe[] = "C:\\Alpha\\alpha.exe";

// A browser as Windows lists it for the whole machine.
void AddClient(fake::FakeRegistry& registry, const std::string& key, const std::string& name,
               const std::string& executable) {
  registry.SetString(kMachine, kClients + key, "", name);
  registry.SetString(kMachine, kClients + key + "\\shell\\open\\command", "",
                     "\"" + executable + "\" \"%1\"");
}

// Makes `executable` the browser the user chose for web addresses.
void MakeDefault(fake::FakeRegistry& registry, const std::string& executable) {
  const std::string prog_id = "Test" + std::to_string(executable.size()) + "HTML";
  registry.SetString(RegistryRoot::ClassesRoot, prog_id + "\\shell\\open\\command", "",
                     "\"" + executable + "\" -- \"%1\"");
  registry.SetString(kUser, kUserChoice, "ProgId", prog_id);
}

// Records what the window asks of the program around it, in one log with the message boxes.
class RecordingHost : public ConfigurationHost {
 public:
  explicit RecordingHost(fake::EventLog& log) : log_(log) {}
  void ReregisterHotkeys() override { log_.Add("reregister hotkeys"); }
  void ShowEnginesWindow() override { log_.Add("show engines"); }
  std::vector<std::string> UnregisteredHotkeys() override { return unregistered; }
  std::vector<SuggestionEngine> SuggestionEngines() override { return suggestion_engines; }
  const Policies& CurrentPolicies() override { return policies; }
  void ThemeChanged() override { log_.Add("theme changed"); }
  void LanguageChanged() override { log_.Add("language changed"); }

  std::vector<std::string> unregistered;
  std::vector<SuggestionEngine> suggestion_engines{{"Google", "g"}, {"Wiki", "wk"}};
  Policies policies;

 private:
  fake::EventLog& log_;
};

struct ConfigurationWindowFixture : ::testing::Test {
  fake::FakeRegistry registry;
  fake::FakeModule module{"C:\\Program Files\\Vexmira\\vexmira.exe"};
  SettingsStore store{registry, "vexmira"};
  fake::EventLog log;
  fake::FakeMessageBoxes message_boxes{&log};
  fake::FakeFileDialogs file_dialogs;
  fake::FakeReports reports;
  fake::FakeKeyboardLayout layout;
  ConfigurationServices services{store,        registry, module,         message_boxes,
                                 file_dialogs, reports,  layout, EnglishTexts()};
  RecordingHost host{log};
  fake::FakeFormBackend forms;
  ConfigurationWindow window{forms, services, host};

  void SetUp() override {
    // Both machine-wide keys exist, as for a user who may write them.
    registry.AddKey(kMachine, kMachineRun);
    registry.AddKey(kMachine, kMachineParked);
    registry.AddKey(kUser, kUserRun);
  }
  void Install(const std::string& exe, const std::string& path) {
    registry.SetString(kMachine, kAppPaths + exe, "", path);
  }
  void Store(const std::string& key_path, const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values) registry.SetString(kUser, key_path, name, value);
  }
  FormOf<ConfigurationControl>& form() { return window.form(); }
  fake::FakeFormWindow& shown() { return *forms.Find(form().id()); }
  void ShowFresh() {
    form().Show();
    registry.writes.clear();
    log.events.clear();
  }
  // "name=value" for each registry write, in order.
  std::vector<std::string> Writes() {
    std::vector<std::string> writes;
    for (const fake::FakeRegistry::Write& write : registry.writes)
      writes.push_back(write.name + "=" + StringFromRegistryData(write.value.data));
    return writes;
  }
  std::string Stored(const char* key_path, const char* name) {
    return registry.StringAt(kUser, key_path, name);
  }
};

TEST_F(ConfigurationWindowFixture, ListsTheDiscoveredBrowsersDefaultFirstThenByFamilyAndName) {
  struct Case {
    const char* what;
    std::function<void(fake::FakeRegistry&)> set_up;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {"nothing registered", [](fake::FakeRegistry&) {}, {}},
      {"App Paths only",
       [](fake::FakeRegistry& r) {
         r.SetString(kMachine, std::string(kAppPaths) + "msedge.exe", "", kEdgeExe);
         r.SetString(kMachine, std::string(kAppPaths) + "firefox.exe", "", kFirefoxExe);
       },
       {"Firefox", "Edge"}},
      {"the default, the four in their order, then the rest by name",
       [](fake::FakeRegistry& r) {
         AddClient(r, "Zeta", "Zeta Browser", kZetaExe);
         AddClient(r, "Alpha", "Alpha Browser", kAlphaExe);
         AddClient(r, "IEXPLORE.EXE", "Internet Explorer", kIeExe);
         AddClient(r, "Edge", "Microsoft Edge", kEdgeExe);
         AddClient(r, "Firefox", "Mozilla Firefox", kFirefoxExe);
         AddClient(r, "Chrome", "Google Chrome", kChromeExe);
         MakeDefault(r, kZetaExe);
       },
       {"Zeta Browser (default browser)", "Google Chrome", "Mozilla Firefox", "Microsoft Edge",
        "Internet Explorer", "Alpha Browser"}},
  };
  for (const Case& c : cases) {
    fake::FakeRegistry fresh;
    SettingsStore fresh_store{fresh, "vexmira"};
    ConfigurationServices fresh_services{fresh_store,  fresh,   module, message_boxes,
                                         file_dialogs, reports, layout, EnglishTexts()};
    fake::FakeFormBackend fresh_forms;
    ConfigurationWindow fresh_window{fresh_forms, fresh_services, host};
    c.set_up(fresh);
    fresh_window.form().Show();
    EXPECT_EQ(fresh_forms.Window("Vexmira configuration").Shown(ConfigurationControl::BrowserList).entries,
              c.listed) << c.what;
  }
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST_F(ConfigurationWindowFixture, LoadFillsTheBoxesFromTheStoreAndHidesBothWindows) {
  struct Case {
    std::map<std::string, std::string> stored;
    std::string letter1, letter2, browser;
  };
  const Case cases[] = {
      {{}, "S", "E", ""},
      {{{"key", "w"}, {"key2", "ab"}, {"browser", "D:\\b.exe"}}, "w", "ab", "D:\\b.exe"},
      {{{"key", ""}, {"key2", ""}, {"browser", ""}}, "", "", ""},  // empty is not absent
  };
  for (const Case& c : cases) {
    Store(kDefault, c.stored);
    log.events.clear();
    form().Load();
    EXPECT_FALSE(form().visible());
    EXPECT_EQ(shown().Shown(ConfigurationControl::SearchLetter).text, c.letter1);
    EXPECT_EQ(shown().Shown(ConfigurationControl::SecondLetter).text, c.letter2);
    EXPECT_EQ(shown().Shown(ConfigurationControl::BrowserPath).text, c.browser);
    EXPECT_EQ(form().Value(ConfigurationControl::LoadWithWindows), 0);
    EXPECT_EQ(log.events, std::vector<std::string>{});  // the load asks nothing of the program
    form().Unload();
  }
}

// "(none)" first; OK stores the chosen engine's keyword, and nothing at all for
// someone who never chose one.
TEST_F(ConfigurationWindowFixture, SuggestionsFromChoosesAnEngineByItsKeyword) {
  struct Case {
    std::optional<std::string> stored;
    int shown;   // the entry selected at load
    int picked;  // the entry picked before OK
    std::optional<std::string> saved;
  };
  const Case cases[] = {
      {std::nullopt, 0, 0, std::nullopt}, {std::nullopt, 0, 2, "wk"}, {"G", 1, 1, "g"},
      {"gone", 0, 0, ""},                 {"wk", 2, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(missing)") + " -> " + std::to_string(c.picked));
    store.Delete("default", "suggestfrom");
    if (c.stored) Store(kDefault, {{"suggestfrom", *c.stored}});
    ShowFresh();
    EXPECT_EQ(shown().Shown(ConfigurationControl::SuggestionSource).entries,
              (std::vector<std::string>{"(none)", "Google", "Wiki"}));
    EXPECT_EQ(form().Selected(ConfigurationControl::SuggestionSource), c.shown);
    shown().Select(ConfigurationControl::SuggestionSource, c.picked);
    shown().Click(ConfigurationControl::Ok);
    const std::vector<std::string> writes = Writes();
    const auto written = std::find_if(writes.begin(), writes.end(), [](const std::string& w) {
      return w.rfind("suggestfrom=", 0) == 0;
    });
    if (c.saved)
      EXPECT_EQ(written != writes.end() ? *written : "(none)", "suggestfrom=" + *c.saved);
    else
      EXPECT_EQ(written, writes.end());
    form().Unload();
  }
}

// System stores nothing: a user who never touches the choice stores what was
// stored before there was one.
TEST_F(ConfigurationWindowFixture, AppearanceShowsTheStoredThemeAndOkStoresTheChoice) {
  struct Case {
    std::optional<std::string> stored;
    int shown;  // System, Light, Dark
    int picked;
    std::optional<std::string> after;  // nullopt: no value
    bool changed;
  };
  const Case cases[] = {
      {std::nullopt, 0, 0, std::nullopt, false}, {std::nullopt, 0, 2, "dark", true},
      {std::nullopt, 0, 1, "light", true},       {"dark", 2, 2, "dark", false},
      {"dark", 2, 0, std::nullopt, true},        {"light", 1, 2, "dark", true},
      {"blue", 0, 0, "blue", false},             {"DARK", 0, 2, "dark", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(missing)") + " -> " + std::to_string(c.picked));
    store.Delete("default", "theme");
    if (c.stored) Store(kDefault, {{"theme", *c.stored}});
    ShowFresh();
    EXPECT_EQ(shown().Shown(ConfigurationControl::Appearance).entries,
              (std::vector<std::string>{"System", "Light", "Dark"}));
    EXPECT_EQ(form().Selected(ConfigurationControl::Appearance), c.shown);
    shown().Select(ConfigurationControl::Appearance, c.picked);
    shown().Click(ConfigurationControl::Ok);
    EXPECT_EQ(registry.HasValue(kUser, kDefault, "theme"), c.after.has_value());
    if (c.after) {
      EXPECT_EQ(Stored(kDefault, "theme"), *c.after);
    }
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "theme changed"), c.changed ? 1 : 0);
    form().Unload();
  }
}

// "Windows" stores nothing, as System does for the appearance; the
// pseudo-locale is offered only to whoever chose it.
TEST_F(ConfigurationWindowFixture, LanguageShowsTheStoredChoiceAndOkStoresTheTagPicked) {
  const std::vector<std::string> spoken = {"Windows",  "English", "Deutsch", "Español",
                                           "Français", "Italiano", "日本語",  "Polski",
                                           "Português (Brasil)"};
  std::vector<std::string> with_pseudo = spoken;
  with_pseudo.push_back("qps-ploc");
  struct Case {
    std::optional<std::string> stored;
    int shown;  // Windows, then the languages in the order above
    int picked;
    std::optional<std::string> after;  // nullopt: no value
    bool changed;
    bool pseudo_listed = false;
  };
  const Case cases[] = {
      {std::nullopt, 0, 0, std::nullopt, false},
      {std::nullopt, 0, 2, "de", true},
      {std::nullopt, 0, 8, "pt-BR", true},
      {"de", 2, 2, "de", false},
      {"fr", 4, 0, std::nullopt, true},
      {"ja", 6, 1, "en", true},
      {"PT-br", 8, 8, "pt-BR", true},  // the program's spelling of the tag
      {"klingon", 0, 0, "klingon", false},
      {"klingon", 0, 3, "es", true},
      {"", 0, 0, "", false},
      {"qps-ploc", 9, 9, "qps-ploc", false, true},
      {"qps-ploc", 9, 0, std::nullopt, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(missing)") + " -> " + std::to_string(c.picked));
    store.Delete("default", "language");
    if (c.stored) Store(kDefault, {{"language", *c.stored}});
    ShowFresh();
    EXPECT_EQ(shown().Shown(ConfigurationControl::Language).entries,
              c.pseudo_listed ? with_pseudo : spoken);
    EXPECT_EQ(form().Selected(ConfigurationControl::Language), c.shown);
    shown().Select(ConfigurationControl::Language, c.picked);
    shown().Click(ConfigurationControl::Ok);
    EXPECT_EQ(registry.HasValue(kUser, kDefault, "language"), c.after.has_value());
    if (c.after) {
      EXPECT_EQ(Stored(kDefault, "language"), *c.after);
    }
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "language changed"),
              c.changed ? 1 : 0);
    EXPECT_EQ(log.events.back(), "message settings saved!");
    form().Unload();
  }
}

TEST_F(ConfigurationWindowFixture, ALanguageThatCannotBeStoredIsNamedAndNothingChanges) {
  ShowFresh();
  shown().Select(ConfigurationControl::Language, 2);
  registry.AddKey(kUser, kDefault).fail_sets = true;
  shown().Click(ConfigurationControl::Ok);
  const std::string message = log.events.back();
  EXPECT_EQ(message.substr(message.size() - 15), ", the language.") << message;
  EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "language changed"), 0);
  EXPECT_TRUE(form().visible());
}

// The hotkeys come from the program as registered ("Ctrl+Alt+Q"); the window
// names them with the keys of its language.
TEST_F(ConfigurationWindowFixture, AGermanWindowSpeaksGermanDownToTheKeyNames) {
  TableTextSource source;
  Texts german(source, reports);
  german.Use(*FindLanguage("de"));
  ConfigurationServices german_services{store,        registry, module, message_boxes,
                                        file_dialogs, reports,  layout, german};
  fake::FakeFormBackend german_forms;
  ConfigurationWindow german_window{german_forms, german_services, host};
  MakeDefault(registry, kEdgeExe);
  AddClient(registry, "Edge", "Microsoft Edge", kEdgeExe);
  host.unregistered = {"Ctrl+Alt+Q", "Alt+I"};
  german_window.form().Show();
  fake::FakeFormWindow& window = german_forms.Window("Vexmira-Konfiguration");
  EXPECT_EQ(window.Shown(ConfigurationControl::BrowserList).entries,
            std::vector<std::string>{"Microsoft Edge (Standardbrowser)"});
  EXPECT_EQ(window.Shown(ConfigurationControl::Appearance).entries,
            (std::vector<std::string>{"System", "Hell", "Dunkel"}));
  EXPECT_EQ(window.Shown(ConfigurationControl::Language).entries.front(), "Wie Windows");
  window.Click(ConfigurationControl::Ok);
  EXPECT_EQ(log.events.back(),
            "message Einstellungen gespeichert! Aber Strg+Alt+Q, Alt+I konnte nicht registriert "
            "werden: Ein anderes Programm verwendet die Kombination. Wählen Sie einen anderen "
            "Buchstaben.");
  EXPECT_EQ(reports.lines, std::vector<std::string>{});  // no text lacks its translation
}

TEST_F(ConfigurationWindowFixture, TheSuggestionChoiceFollowsTheEnginesWindow) {
  ShowFresh();
  shown().Select(ConfigurationControl::SuggestionSource, 2);
  host.suggestion_engines = {{"Wiki", "wk"}};  // Google's gone, say, by a policy
  window.EnginesChanged();
  EXPECT_EQ(shown().Shown(ConfigurationControl::SuggestionSource).entries,
            (std::vector<std::string>{"(none)", "Wiki"}));
  EXPECT_EQ(form().Selected(ConfigurationControl::SuggestionSource), 1);
}

TEST_F(ConfigurationWindowFixture, AutobootOfOneTicksTheBoxAndRunsItsActionOnceDuringTheLoad) {
  struct Case {
    std::string autoboot;
    int ticked;
  };
  const Case cases[] = {{"1", 1}, {" 1.2", 1}, {"0", 0}, {"2", 0}, {"yes", 0}, {"", 0}};
  for (const Case& c : cases) {
    fake::FakeRegistry::Key& run = registry.AddKey(kMachine, kMachineRun);
    run.values.clear();
    Store(kStart, {{"autoboot", c.autoboot}});
    registry.SetString(kMachine, kMachineParked, "Vexmira", "\"C:\\old\\vexmira.exe\"");
    registry.writes.clear();
    form().Load();
    EXPECT_EQ(form().Value(ConfigurationControl::LoadWithWindows), c.ticked) << c.autoboot;
    if (c.ticked == 1) {
      EXPECT_EQ(Writes(), (std::vector<std::string>{
                              "autoboot=1", "Vexmira=\"C:\\Program Files\\Vexmira\\vexmira.exe\""}));
      EXPECT_FALSE(registry.HasValue(kMachine, kMachineParked, "Vexmira"));
    } else {
      EXPECT_TRUE(registry.writes.empty()) << c.autoboot;
      EXPECT_TRUE(registry.HasValue(kMachine, kMachineParked, "Vexmira"));
    }
    form().Unload();
  }
}

TEST_F(ConfigurationWindowFixture, PickingABrowserFillsItsPathAndOkStoresWhetherTheDefaultIsFollowed) {
  AddClient(registry, "Chrome", "Google Chrome", kChromeExe);
  AddClient(registry, "Zeta", "Zeta Browser", kZetaExe);
  MakeDefault(registry, kFirefoxExe);
  // The list: Firefox (default browser), Google Chrome, Zeta Browser.
  struct Case {
    const char* what;
    std::function<void()> act;
    std::string browser;
    std::string follow;
  };
  const Case cases[] = {
      {"the default entry", [&] { shown().Select(ConfigurationControl::BrowserList, 0); },
       kFirefoxExe, "1"},
      {"another entry", [&] { shown().Select(ConfigurationControl::BrowserList, 1); },
       kChromeExe, "0"},
      {"the default entry, then a path typed over it",
       [&] {
         shown().Select(ConfigurationControl::BrowserList, 0);
         shown().Type(ConfigurationControl::BrowserPath, "D:\\Own\\web.exe");
       },
       "D:\\Own\\web.exe", "0"},
      {"the default entry, then a file chosen by hand",
       [&] {
         shown().Select(ConfigurationControl::BrowserList, 0);
         file_dialogs.answers = {{OpenFileOutcome::Chosen, "E:\\Apps\\other.exe", ""}};
         shown().Click(ConfigurationControl::SelectManually);
       },
       "E:\\Apps\\other.exe", "0"},
      {"another entry, then the default",
       [&] {
         shown().Select(ConfigurationControl::BrowserList, 2);
         shown().Select(ConfigurationControl::BrowserList, 0);
       },
       kFirefoxExe, "1"},
  };
  for (const Case& c : cases) {
    ShowFresh();
    c.act();
    EXPECT_EQ(shown().Shown(ConfigurationControl::BrowserPath).text, c.browser) << c.what;
    shown().Click(ConfigurationControl::Ok);
    EXPECT_EQ(Stored(kDefault, "browser"), c.browser) << c.what;
    EXPECT_EQ(Stored(kDefault, "followdefault"), c.follow) << c.what;
    form().Unload();
  }
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST_F(ConfigurationWindowFixture, AStoredFollowingShowsTodaysDefaultAndOkKeepsIt) {
  struct Case {
    const char* what;
    const char* default_browser;  // nullptr: none usable
    std::string shown_path;
  };
  const Case cases[] = {
      {"the default changed since", kChromeExe, kChromeExe},
      {"no default any more", nullptr, "D:\\Old\\firefox.exe"},
  };
  for (const Case& c : cases) {
    registry = fake::FakeRegistry();
    ConfigurationWindowFixture::SetUp();
    AddClient(registry, "Zeta", "Zeta Browser", kZetaExe);
    if (c.default_browser != nullptr) MakeDefault(registry, c.default_browser);
    Store(kDefault, {{"browser", "D:\\Old\\firefox.exe"}, {"followdefault", "1"}});
    ShowFresh();
    EXPECT_EQ(form().Selected(ConfigurationControl::BrowserList),
              c.default_browser != nullptr ? 0 : -1) << c.what;
    EXPECT_EQ(shown().Shown(ConfigurationControl::BrowserPath).text, c.shown_path) << c.what;
    shown().Click(ConfigurationControl::Ok);
    EXPECT_EQ(Stored(kDefault, "followdefault"), "1") << c.what;
    EXPECT_EQ(Stored(kDefault, "browser"), c.shown_path) << c.what;
    form().Unload();
  }
}

TEST_F(ConfigurationWindowFixture, WindowOptionBoxesFollowTheFamilyOfTheBrowserInThePathBox) {
  struct Case {
    std::string path;
    bool private_enabled, new_enabled;
    std::string reason;
  };
  const Case cases[] = {
      {kChromeExe, true, true, ""},
      {kFirefoxExe, true, true, ""},
      {kIeExe, true, false, "Not available: opens its own window anyway"},
      {kZetaExe, false, false, "Not available: unknown browser"},
      {"", false, false, "Not available: unknown browser"},
  };
  AddClient(registry, "Zeta", "Zeta Browser", kZetaExe);
  Store(kDefault, {{"browser", kChromeExe}, {"privatewindow", "1"}, {"newwindow", "0"}});
  ShowFresh();
  EXPECT_EQ(form().Value(ConfigurationControl::PrivateWindow), 1);
  EXPECT_EQ(form().Value(ConfigurationControl::NewWindow), 0);
  auto check = [&](const Case& c, const std::string& how) {
    EXPECT_EQ(shown().Shown(ConfigurationControl::PrivateWindow).enabled, c.private_enabled) << how << c.path;
    EXPECT_EQ(shown().Shown(ConfigurationControl::NewWindow).enabled, c.new_enabled) << how << c.path;
    EXPECT_EQ(shown().Shown(ConfigurationControl::WindowOptionsReason).text, c.reason) << how << c.path;
  };
  // Typed, then the same browsers reached through the list and the file dialog.
  for (const Case& c : cases) {
    shown().Type(ConfigurationControl::BrowserPath, c.path);
    check(c, "typed ");
  }
  shown().Select(ConfigurationControl::BrowserList, 0);
  check(cases[3], "picked ");
  file_dialogs.answers = {{OpenFileOutcome::Chosen, kFirefoxExe, ""}};
  shown().Click(ConfigurationControl::SelectManually);
  check(cases[1], "chosen ");
  // A greyed box keeps its tick, and OK stores the ticks as shown.
  shown().Type(ConfigurationControl::BrowserPath, kIeExe);
  EXPECT_THROW(shown().Click(ConfigurationControl::NewWindow), std::exception);
  shown().Click(ConfigurationControl::PrivateWindow);
  shown().Type(ConfigurationControl::BrowserPath, kChromeExe);
  shown().Click(ConfigurationControl::NewWindow);
  shown().Click(ConfigurationControl::Ok);
  EXPECT_EQ(Stored(kDefault, "privatewindow"), "0");
  EXPECT_EQ(Stored(kDefault, "newwindow"), "1");
}

TEST_F(ConfigurationWindowFixture, AnUnknownBrowserGreysTheBoxesAtLoad) {
  Store(kDefault, {{"browser", kZetaExe}, {"privatewindow", "1"}, {"newwindow", "1"}});
  ShowFresh();
  EXPECT_FALSE(shown().Shown(ConfigurationControl::PrivateWindow).enabled);
  EXPECT_FALSE(shown().Shown(ConfigurationControl::NewWindow).enabled);
  EXPECT_EQ(form().Value(ConfigurationControl::PrivateWindow), 1);
  EXPECT_EQ(shown().Shown(ConfigurationControl::WindowOptionsReason).text,
            "Not available: unknown browser");
}

TEST_F(ConfigurationWindowFixture, OkWritesEveryChoiceInOrderThenReportsReloadsAndHides) {
  struct Case {
    int ticked;
    std::string letter1, letter2, browser, file_name;
    std::vector<std::string> startup_writes;
  };
  const std::string exe = "C:\\Program Files\\Vexmira\\vexmira.exe";
  const Case cases[] = {
      {1, "q", "w", "D:\\Apps\\browser.exe", "browser.exe",
       {"autoboot=1", "Vexmira=\"" + exe + "\""}},
      {0, "ab", "", "browser.exe", "browser.exe", {"autoboot=0"}},
      {0, "S", "E", "", "", {"autoboot=0"}},
      {0, "x", "y", "C:\\dir\\", "", {"autoboot=0"}},
  };
  for (const Case& c : cases) {
    ShowFresh();
    if (c.ticked != form().Value(ConfigurationControl::LoadWithWindows)) shown().Click(ConfigurationControl::LoadWithWindows);
    shown().Type(ConfigurationControl::SearchLetter, c.letter1);
    shown().Type(ConfigurationControl::SecondLetter, c.letter2);
    shown().Type(ConfigurationControl::BrowserPath, c.browser);
    registry.writes.clear();
    log.events.clear();
    shown().Click(ConfigurationControl::Ok);
    std::vector<std::string> expected = c.startup_writes;
    for (const std::string& write :
         {"key=" + c.letter1, "key2=" + c.letter2, "browser=" + c.browser,
          "browserfilename=" + c.file_name, std::string("followdefault=0"),
          std::string("privatewindow=0"), std::string("newwindow=0"),
          std::string("configured=true"), std::string("key3=H"),
          std::string("selectionatonce=0"), std::string("keephistory=1")})
      expected.push_back(write);
    EXPECT_EQ(Writes(), expected) << c.browser;
    EXPECT_EQ(log.events, (std::vector<std::string>{"reregister hotkeys", "message settings saved!"}));
    EXPECT_EQ(message_boxes.shown.back().caption, "Vexmira");
    EXPECT_FALSE(form().visible());
    EXPECT_EQ(registry.HasValue(kUser, kUserRun, "Vexmira"), c.ticked == 1);
  }
}

TEST_F(ConfigurationWindowFixture, OkNamesEveryWriteThatFailedAndKeepsTheWindowOpen) {
  struct Case {
    const char* what;
    std::function<void()> break_it;
    bool ticked;
    std::string named;  // part of the message
  };
  const Case cases[] = {
      {"settings", [&] { registry.AddKey(kUser, kDefault).fail_sets = true; }, false,
       "the search hotkey letter, the second hotkey letter, the browser, the browser's file "
       "name, the choice to follow the default browser, the private window choice, the new "
       "window choice, the configured mark"},
      {"start section", [&] { registry.AddKey(kUser, kStart).writable = false; }, false,
       "\"Load with windows\""},
      {"Run key refused", [&] { registry.AddKey(kUser, kUserRun).writable = false; }, true,
       "start-with-Windows entry"},
      {"Run value not removable",
       [&] {
         registry.SetString(kUser, kUserRun, "Vexmira", "\"C:\\old.exe\"");
         registry.AddKey(kUser, kUserRun).fail_sets = true;
       },
       false, "removal of the start-with-Windows entry"},
  };
  for (const Case& c : cases) {
    ConfigurationWindowFixture::SetUp();
    ShowFresh();
    if (c.ticked) shown().Click(ConfigurationControl::LoadWithWindows);
    c.break_it();
    log.events.clear();
    shown().Click(ConfigurationControl::Ok);
    ASSERT_EQ(log.events.size(), 1u) << c.what;  // the message only: no reload
    EXPECT_NE(log.events[0].find(c.named), std::string::npos) << c.what << ": " << log.events[0];
    EXPECT_EQ(log.events[0].find("settings saved!"), std::string::npos) << c.what;
    EXPECT_TRUE(form().visible()) << c.what;
    // Put the registry back for the next case.
    registry = fake::FakeRegistry();
    form().Unload();
  }
}

TEST_F(ConfigurationWindowFixture, OkWithNoEntryToRemoveIsNotAFailure) {
  for (const bool run_key_exists : {true, false}) {
    registry = fake::FakeRegistry();
    if (run_key_exists) registry.AddKey(kUser, kUserRun);
    ShowFresh();
    shown().Click(ConfigurationControl::Ok);
    EXPECT_EQ(message_boxes.shown.back().text, "settings saved!") << run_key_exists;
    form().Unload();
  }
}

TEST_F(ConfigurationWindowFixture, TickingAndUntickingActAtOnceAndCancelUndoesNothing) {
  ShowFresh();
  shown().Click(ConfigurationControl::LoadWithWindows);
  shown().Click(ConfigurationControl::LoadWithWindows);
  shown().Click(ConfigurationControl::Cancel);
  const std::string quoted = "\"C:\\Program Files\\Vexmira\\vexmira.exe\"";
  EXPECT_EQ(Writes(), (std::vector<std::string>{"autoboot=1", "Vexmira=" + quoted,
                                                "Vexmira=" + quoted, "autoboot=0"}));
  EXPECT_EQ(Stored(kStart, "autoboot"), "0");
  EXPECT_FALSE(registry.HasValue(kMachine, kMachineRun, "Vexmira"));
  EXPECT_EQ(registry.StringAt(kMachine, kMachineParked, "Vexmira"), quoted);
  EXPECT_FALSE(registry.HasValue(kUser, kUserRun, "Vexmira"));
  EXPECT_EQ(log.events, (std::vector<std::string>{"reregister hotkeys"}));
  EXPECT_FALSE(form().visible());
}

TEST_F(ConfigurationWindowFixture, EnginesButtonAsksTheProgramForTheEnginesWindowAndStoresNothing) {
  ShowFresh();
  shown().Click(ConfigurationControl::Engines);
  EXPECT_EQ(log.events, (std::vector<std::string>{"show engines"}));
  EXPECT_TRUE(registry.writes.empty());
  EXPECT_TRUE(form().visible());
}

TEST_F(ConfigurationWindowFixture, TheBoxRegistersTheProgramFolderPath) {
  // The box's path is rebuilt from folder and name, so a drive root doubles its backslash.
  module.path = "C:\\vexmira.exe";
  ShowFresh();
  shown().Click(ConfigurationControl::LoadWithWindows);
  EXPECT_EQ(registry.StringAt(kMachine, kMachineRun, "Vexmira"), "\"C:\\\\vexmira.exe\"");
}

TEST_F(ConfigurationWindowFixture, ManualSelection) {
  struct Case {
    OpenFileResult answer;
    std::string path_after;       // txtSelected
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {{OpenFileOutcome::Cancelled, "", ""}, "before", {}},
      {{OpenFileOutcome::Failed, "", "The buffer is too small"}, "before",
       {"Error: The buffer is too small"}},
      {{OpenFileOutcome::Chosen, "", ""}, "before", {}},
      {{OpenFileOutcome::Chosen, "E:\\Portable Apps\\web.exe", ""}, "E:\\Portable Apps\\web.exe",
       {"web.exe"}},
  };
  for (const Case& c : cases) {
    ShowFresh();
    shown().Type(ConfigurationControl::BrowserPath, "before");
    message_boxes.shown.clear();
    file_dialogs.answers = {c.answer};
    shown().Click(ConfigurationControl::SelectManually);
    EXPECT_EQ(file_dialogs.requests.back(),
              (OpenFileRequest{form().id(), "Select a File", "EXE Files (*.exe)", "*.exe", 0x1004}));
    EXPECT_EQ(shown().Shown(ConfigurationControl::BrowserPath).text, c.path_after);
    std::vector<std::string> messages;
    for (const auto& box : message_boxes.shown) messages.push_back(box.text);
    EXPECT_EQ(messages, c.messages) << c.path_after;
    EXPECT_TRUE(registry.writes.empty());
    form().Unload();
  }
}

TEST_F(ConfigurationWindowFixture, OddStoreContentsNeverStopTheLoad) {
  RegistryValue dword{reg::kDword, {1, 0, 0, 0}};
  RegistryValue binary{reg::kBinary, {0xFF, 0xFE, 0x00}};
  RegistryValue odd_string{reg::kSz, {0x41}};  // half a UTF-16 unit
  const std::string long_text(100000, 'x');
  const RegistryValue values[] = {dword, binary, odd_string, MakeStringValue(long_text),
                                  MakeStringValue("\xE6\x97\xA5"),
                                  MakeStringValue("1e999999")};
  Install("msedge.exe", kEdgeExe);
  for (const RegistryValue& value : values) {
    for (const char* name : {"key", "key2", "browser", "followdefault", "privatewindow", "newwindow"})
      registry.SetValue(kUser, kDefault, name, value);
    registry.SetValue(kUser, kStart, "autoboot", value);
    // An odd registered browser is left out of the list.
    registry.SetString(kMachine, std::string(kClients) + "Odd", "", "Odd Browser");
    registry.SetValue(kMachine, std::string(kClients) + "Odd\\shell\\open\\command", "", value);
    ASSERT_NO_THROW(form().Show());
    EXPECT_EQ(form().Entries(ConfigurationControl::BrowserList), (std::vector<std::string>{"Edge"}));
    ASSERT_NO_THROW(shown().Select(ConfigurationControl::BrowserList, 0));
    ASSERT_NO_THROW(shown().Click(ConfigurationControl::Ok));
    form().Unload();
  }
  // A value of the wrong type reads as absent: the defaults.
  registry.SetValue(kUser, kDefault, "key", dword);
  form().Load();
  EXPECT_EQ(form().Text(ConfigurationControl::SearchLetter), "S");
}

TEST_F(ConfigurationWindowFixture, SelectionAndHistoryChoicesLoadAndSave) {
  const struct {
    std::map<std::string, std::string> stored;
    const char* letter;
    int at_once, history;
  } cases[] = {
      {{}, "H", 0, 1},
      {{{"key3", "j"}, {"selectionatonce", "1"}, {"keephistory", "0"}}, "j", 1, 0},
      {{{"key3", "m"}, {"selectionatonce", "yes"}, {"keephistory", "1"}}, "m", 0, 1},
  };
  for (const auto& c : cases) {
    Store(kDefault, c.stored);
    ShowFresh();
    EXPECT_EQ(form().Text(ConfigurationControl::SelectionLetter), c.letter);
    EXPECT_EQ(form().Value(ConfigurationControl::SelectionAtOnce), c.at_once);
    EXPECT_EQ(form().Value(ConfigurationControl::RememberPhrases), c.history);
    form().Unload();
  }
  ShowFresh();
  shown().Type(ConfigurationControl::SelectionLetter, "k");
  shown().Click(ConfigurationControl::SelectionAtOnce);
  shown().Click(ConfigurationControl::Ok);
  EXPECT_EQ(Stored(kDefault, "key3"), "k");
  EXPECT_EQ(Stored(kDefault, "selectionatonce"), "1");
}

TEST_F(ConfigurationWindowFixture, TurningTheHistoryOffClearsWhatWasKept) {
  const std::string history = "Software\\VB and VBA Program Settings\\vexmira\\history";
  Store(history, {{"1", "newest"}, {"2", "older"}});
  ShowFresh();
  shown().Click(ConfigurationControl::RememberPhrases);
  shown().Click(ConfigurationControl::Ok);
  EXPECT_EQ(Stored(kDefault, "keephistory"), "0");
  EXPECT_FALSE(registry.HasValue(kUser, history, "1"));
  EXPECT_FALSE(registry.HasValue(kUser, history, "2"));
  EXPECT_TRUE(reports.lines.empty());
}

TEST_F(ConfigurationWindowFixture, OkTellsOfLettersAltGrUsesBeforeSavingAndOfTakenHotkeysAfter) {
  layout.alt_gr = {{'E', "\xE2\x82\xAC"}};
  host.unregistered = {"Ctrl+Alt+S"};
  ShowFresh();
  message_boxes.while_open = [this](const fake::FakeMessageBoxes::Shown&) {
    log.Add("key2 stored: " + Stored(kDefault, "key2"));
  };
  shown().Click(ConfigurationControl::Ok);
  EXPECT_EQ(log.events,
            (std::vector<std::string>{
                "message On this keyboard layout AltGr types a character with Ctrl+Alt+E "
                "(\xE2\x82\xAC). While Vexmira holds the hotkey, that character cannot be typed; "
                "choose another letter if you need it.",
                "key2 stored: ", "reregister hotkeys",
                "message settings saved! But Ctrl+Alt+S could not be registered: another "
                "program uses it. Choose another letter.",
                "key2 stored: E"}));
  EXPECT_FALSE(form().visible());
}

}  // namespace
}  // namespace vexmira

namespace vexmira {
namespace {

using C = ConfigurationControl;

// Each policy: the controls it greys, what they show, and the values OK leaves
// alone, so that the user's own choice is there again once the policy goes.
TEST_F(ConfigurationWindowFixture, WhatAPolicySetsShowsGreyedWithItsValueAndOkLeavesItAlone) {
  struct Case {
    const char* name;
    std::function<void(Policies&)> set;
    std::vector<C> greyed;
    std::function<void()> check_shown;
    std::vector<std::string> not_written;
  };
  const Case cases[] = {
      {"Browser", [](Policies& p) { p.browser = "C:\\Org\\browser.exe"; },
       {C::BrowserPath, C::BrowserList, C::SelectManually},
       [&] { EXPECT_EQ(form().Text(C::BrowserPath), "C:\\Org\\browser.exe"); },
       {"browser", "browserfilename", "followdefault"}},
      {"PrivateWindow", [](Policies& p) { p.private_window = true; }, {C::PrivateWindow},
       [&] {
         EXPECT_EQ(form().Value(C::PrivateWindow), 1);
         EXPECT_EQ(form().Text(C::WindowOptionsReason), "Set by your organisation");
       },
       {"privatewindow"}},
      {"NewWindow", [](Policies& p) { p.new_window = false; }, {C::NewWindow},
       [&] { EXPECT_EQ(form().Value(C::NewWindow), 0); }, {"newwindow"}},
      {"StartWithWindows", [](Policies& p) { p.start_with_windows = false; }, {C::LoadWithWindows},
       [&] { EXPECT_EQ(form().Value(C::LoadWithWindows), 0); }, {"autoboot"}},
      {"KeepHistory", [](Policies& p) { p.keep_history = false; }, {C::RememberPhrases},
       [&] { EXPECT_EQ(form().Value(C::RememberPhrases), 0); }, {"keephistory"}},
      {"Suggestions", [](Policies& p) { p.suggestions = false; }, {C::SuggestionSource},
       [&] { EXPECT_EQ(form().Selected(C::SuggestionSource), 0); }, {"suggestfrom"}},
      {"SuggestionsFrom", [](Policies& p) { p.suggestions_from = "WK"; }, {C::SuggestionSource},
       [&] { EXPECT_EQ(form().Selected(C::SuggestionSource), 2); }, {"suggestfrom"}},
      {"AllowUserEngines", [](Policies& p) { p.allow_user_engines = false; }, {C::Engines},
       [] {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The user's own choices, all different from what the policies set.
    Store(kDefault, {{"browser", kChromeExe}, {"privatewindow", "0"}, {"newwindow", "1"},
                     {"keephistory", "1"}, {"suggestfrom", "g"}});
    Store(kStart, {{"autoboot", "1"}});
    host.policies = Policies{};
    c.set(host.policies);
    ShowFresh();
    for (const C control : c.greyed) EXPECT_FALSE(form().Enabled(control)) << static_cast<int>(control);
    c.check_shown();
    EXPECT_EQ(form().Text(C::PolicyNote), "Greyed settings: Set by your organisation");
    EXPECT_TRUE(registry.writes.empty());  // showing a policy writes nothing
    shown().Click(C::Ok);
    for (const std::string& name : Writes())
      for (const std::string& kept : c.not_written)
        EXPECT_NE(name.substr(0, name.find('=')), kept) << name;
    EXPECT_EQ(Stored(kStart, "autoboot"), "1");
    form().Unload();
  }
}

TEST_F(ConfigurationWindowFixture, AWithdrawnPolicyGivesTheUsersStoredChoiceBack) {
  Store(kDefault, {{"browser", kChromeExe}, {"privatewindow", "1"}, {"suggestfrom", "wk"}});
  Store(kStart, {{"autoboot", "0"}});
  host.policies.browser = "default";
  host.policies.private_window = false;
  host.policies.start_with_windows = true;
  host.policies.suggestions = false;
  ShowFresh();
  EXPECT_EQ(form().Text(C::BrowserPath), "default");
  EXPECT_EQ(form().Value(C::LoadWithWindows), 1);

  host.policies = Policies{};
  window.PoliciesChanged();
  EXPECT_EQ(form().Text(C::BrowserPath), kChromeExe);
  EXPECT_EQ(form().Value(C::PrivateWindow), 1);
  EXPECT_EQ(form().Value(C::LoadWithWindows), 0);
  EXPECT_EQ(form().Selected(C::SuggestionSource), 2);
  for (const C control : {C::BrowserPath, C::PrivateWindow, C::LoadWithWindows, C::SuggestionSource})
    EXPECT_TRUE(form().Enabled(control)) << static_cast<int>(control);
  EXPECT_EQ(form().Text(C::PolicyNote), "");
  EXPECT_TRUE(registry.writes.empty());
}

}  // namespace
}  // namespace vexmira
