#include "support/english_texts.h"
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_environment_strings.h"
#include "platform/fake/fake_files.h"
#include "platform/fake/fake_forms.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "platform/fake/fake_shell.h"
#include "search/engine_import.h"
#include "search/engine_policies.h"
#include "search/engine_store.h"
#include "search/engines_window.h"

namespace vexmira {
namespace {

using C = EnginesControl;
using E = EngineEditControl;

const std::string kEnginesKey = "Software\\VB and VBA Program Settings\\vexmira\\engines";
const std::string kRememberKey = "Software\\VB and VBA Program Settings\\vexmira\\remember";
constexpr RegistryRoot kUser = RegistryRoot::CurrentUser;

const std::vector<UserEngine> kThree = {
    {"Wiki", "https://en.wikipedia.org/w/index.php?search={q}", "w"},
    {"Maps", "https://maps.example.com/?q=%s", ""},
    {"Docs", "https://docs.example.com/search?q={q}", "docs"},
};

struct EnginesWindowFixture : ::testing::Test {
  fake::FakeRegistry registry;
  SettingsStore store{registry, "vexmira"};
  fake::FakeEnvironmentStrings environment;
  fake::FakeShell shell;
  fake::FakeMessageBoxes message_boxes;
  fake::FakeQuestions questions;
  fake::FakeFileDialogs file_dialogs;
  fake::FakeFiles files;
  fake::FakeReports reports;
  ActivePolicies policies;  // none set unless a test sets them
  EnginesServices services{store,     registry,     environment, shell,  message_boxes,
                           questions, file_dialogs, files,       reports, EnglishTexts(), policies};
  fake::FakeFormBackend forms;
  EnginesWindow window{forms, services};
  int changes = 0;

  EnginesWindowFixture() { window.on_changed = [this] { ++changes; }; }

  void Seed(const std::vector<UserEngine>& engines) {
    ASSERT_EQ(SaveUserEngines(store, engines), std::nullopt);
  }
  std::vector<UserEngine> Stored() {
    fake::FakeReports quiet;
    return LoadUserEngines(store, quiet);
  }
  fake::FakeFormWindow& shown() { return *forms.Find(window.form().id()); }
  fake::FakeFormWindow& editor() { return *forms.Find(window.edit_window().form().id()); }
  void Open(int selected = 0) {
    window.form().Show();
    if (selected >= 0) shown().Select(C::List, selected);
  }
  void Fill(const std::string& name, const std::string& url, const std::string& keyword) {
    editor().Type(E::Name, name);
    editor().Type(E::Template, url);
    editor().Type(E::Keyword, keyword);
    editor().Click(E::Ok);
  }
  std::string LastMessage() { return message_boxes.shown.empty() ? "" : message_boxes.shown.back().text; }
  void ChooseFile(const std::string& path) {
    file_dialogs.answers.push_back({OpenFileOutcome::Chosen, path, ""});
  }
};

TEST_F(EnginesWindowFixture, ListsTheStoredEnginesAndEnablesWhatTheSelectionAllows) {
  Seed(kThree);
  Open(-1);
  EXPECT_EQ(shown().caption(), "Vexmira search engines");
  EXPECT_EQ(shown().Shown(C::List).entries,
            (std::vector<std::string>{
                "Wiki  (!w)  -  https://en.wikipedia.org/w/index.php?search={q}",
                "Maps  -  https://maps.example.com/?q=%s",
                "Docs  (!docs)  -  https://docs.example.com/search?q={q}"}));
  EXPECT_EQ(window.form().Selected(C::List), 0);
  EXPECT_FALSE(window.form().Enabled(C::MoveUp));
  EXPECT_TRUE(window.form().Enabled(C::MoveDown));
  shown().Select(C::List, 2);
  EXPECT_TRUE(window.form().Enabled(C::MoveUp));
  EXPECT_FALSE(window.form().Enabled(C::MoveDown));
}

TEST_F(EnginesWindowFixture, AnEmptyListLeavesOnlyAddImportAndExport) {
  Open(-1);
  for (C button : {C::Edit, C::Remove, C::MoveUp, C::MoveDown, C::Try})
    EXPECT_FALSE(window.form().Enabled(button)) << static_cast<int>(button);
  for (C button : {C::Add, C::Import, C::Export}) EXPECT_TRUE(window.form().Enabled(button));
}

// The form says what is wrong and keeps the engine out of the store until it is right.
TEST_F(EnginesWindowFixture, TheEditFormRefusesWhatCannotBeStoredAndSaysWhy) {
  Seed(kThree);
  struct Case {
    std::string name, url, keyword, problem;
  };
  const Case cases[] = {
      {"", "https://a.example/?q={q}", "", "The name is empty."},
      {"A", "https://a.example/?q={q} --incognito", "",
       "The address must not contain blanks."},
      {"A", "https://a.example/\"?q={q}", "", "The address must not contain quotes."},
      {"A", "https://{q}.example/", "", "The placeholder {q} must come after the host name, not in it."},
      {"A", "file:///c:/x?{q}", "", "The address must start with http:// or https://."},
      {"A", "https://a.example/", "", "The address must contain the placeholder {q} (or %s) where the phrase goes."},
      {"A", "https://a.example/?q={q}", "a-b", "The keyword may hold only letters A-Z and digits 0-9."},
      {"A", "https://a.example/?q={q}", "G", "The keyword !G is already used by Google."},
      {"A", "https://a.example/?q={q}", "DOCS", "The keyword !DOCS is already used by Docs."},
      {"maps", "https://a.example/?q={q}", "", "There is already an engine named Maps."},
      // An exported file would hold it as a comment, and importing it would lose it.
      {"#1 News", "https://a.example/?q={q}", "",
       "A name that starts with # would read as a comment in an engine file."},
  };
  Open();
  shown().Click(C::Add);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url + " " + c.keyword);
    Fill(c.name, c.url, c.keyword);
    EXPECT_EQ(window.edit_window().form().Text(E::Problem), c.problem);
    EXPECT_TRUE(window.edit_window().form().visible());
  }
  EXPECT_EQ(Stored(), kThree);
  EXPECT_EQ(changes, 0);
}

// As Import compares them, so that every list the window builds survives Export and Import.
TEST_F(EnginesWindowFixture, NamesAreTheSameWhateverTheCaseOfTheirAccentedLetters) {
  Seed({{"Caf\xC3\xA9", "https://cafe.example/?q={q}", ""}});
  Open();
  shown().Click(C::Add);
  Fill("CAF\xC3\x89", "https://other.example/?q={q}", "");
  EXPECT_EQ(window.edit_window().form().Text(E::Problem),
            "There is already an engine named Caf\xC3\xA9.");
  EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(EnginesWindowFixture, AddAndEditStoreAtOnceAndCloseTheForm) {
  Seed(kThree);
  Open(1);
  shown().Click(C::Add);
  EXPECT_EQ(editor().Shown(E::Name).text, "");
  Fill(" News ", "https://news.example/?q={q}", "n");
  EXPECT_FALSE(window.edit_window().form().loaded());
  std::vector<UserEngine> expected = kThree;
  expected.push_back({"News", "https://news.example/?q={q}", "n"});
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(window.form().Selected(C::List), 3);

  shown().Select(C::List, 0);
  shown().Click(C::Edit);
  EXPECT_EQ(editor().Shown(E::Template).text, kThree[0].url_template);
  // Its own keyword and name are no clash.
  Fill("Wiki", "https://de.wikipedia.org/w/index.php?search={q}", "W");
  expected[0] = {"Wiki", "https://de.wikipedia.org/w/index.php?search={q}", "W"};
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

// The suggestion address is checked where it is typed, and kept with its engine.
TEST_F(EnginesWindowFixture, TheEditFormTakesASuggestionAddressAndRefusesABadOne) {
  Seed(kThree);
  Open();
  shown().Click(C::Add);
  EXPECT_EQ(editor().Shown(E::Suggestion).text, "");
  const std::pair<std::string, std::string> refused[] = {
      {"http://news.example/ac?q={q}",
       "The suggestion address must start with https:// (http:// only to this computer: "
       "127.0.0.1, localhost or [::1])."},
      {"http://localhost@news.example/ac?q={q}",
       "The suggestion address must start with https:// (http:// only to this computer: "
       "127.0.0.1, localhost or [::1])."},
      {"https://news.example/ac",
       "The suggestion address must contain the placeholder {q} (or %s) where the phrase goes."},
      {"https://news.example/ac?q={q} x", "The suggestion address must not contain blanks."},
  };
  for (const auto& [suggestion, problem] : refused) {
    SCOPED_TRACE(suggestion);
    editor().Type(E::Suggestion, suggestion);
    Fill("News", "https://news.example/?q={q}", "n");
    EXPECT_EQ(window.edit_window().form().Text(E::Problem), problem);
    ASSERT_TRUE(window.edit_window().form().visible());
  }
  EXPECT_EQ(Stored(), kThree);

  editor().Type(E::Suggestion, " http://127.0.0.1:8080/ac?q={q} ");
  Fill("News", "https://news.example/?q={q}", "");
  EXPECT_FALSE(window.edit_window().form().loaded());
  std::vector<UserEngine> expected = kThree;
  expected.push_back({"News", "https://news.example/?q={q}", "", "http://127.0.0.1:8080/ac?q={q}"});
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(registry.StringAt(kUser, kEnginesKey, "4"),
            "News\thttps://news.example/?q={q}\t\thttp://127.0.0.1:8080/ac?q={q}");

  // Editing shows it, and an emptied box takes it away.
  shown().Select(C::List, 3);
  shown().Click(C::Edit);
  EXPECT_EQ(editor().Shown(E::Suggestion).text, "http://127.0.0.1:8080/ac?q={q}");
  editor().Type(E::Suggestion, "");
  editor().Click(E::Ok);
  expected[3].suggestion_template.clear();
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(registry.StringAt(kUser, kEnginesKey, "4"), "News\thttps://news.example/?q={q}");
}

TEST_F(EnginesWindowFixture, RemoveAndMovesKeepEachTickWithItsEngine) {
  Seed(kThree);
  registry.SetString(kUser, kRememberKey, "engine1", "1");
  registry.SetString(kUser, kRememberKey, "engine3", "1");
  Open(2);
  shown().Click(C::MoveUp);
  EXPECT_EQ(Stored(), (std::vector<UserEngine>{kThree[0], kThree[2], kThree[1]}));
  EXPECT_EQ(registry.StringAt(kUser, kRememberKey, "engine2"), "1");
  EXPECT_FALSE(registry.HasValue(kUser, kRememberKey, "engine3"));
  EXPECT_EQ(window.form().Selected(C::List), 1);

  shown().Select(C::List, 0);
  shown().Click(C::Remove);
  EXPECT_EQ(Stored(), (std::vector<UserEngine>{kThree[2], kThree[1]}));
  EXPECT_EQ(registry.StringAt(kUser, kRememberKey, "engine1"), "1");
  EXPECT_FALSE(registry.HasValue(kUser, kRememberKey, "engine2"));
  EXPECT_FALSE(registry.HasValue(kUser, kRememberKey, "engine3"));

  shown().Click(C::MoveDown);
  EXPECT_EQ(Stored(), (std::vector<UserEngine>{kThree[1], kThree[2]}));
  EXPECT_EQ(registry.StringAt(kUser, kRememberKey, "engine2"), "1");
  EXPECT_EQ(changes, 3);
}

// The list saved again closes the gap an entry that does not load left; each
// tick moves with its engine to the engine's new number.
TEST_F(EnginesWindowFixture, TicksFollowTheirEnginesOverAnEntryThatDoesNotLoad) {
  registry.SetString(kUser, kEnginesKey, "1", "Wiki\thttps://en.wikipedia.org/w/index.php?search={q}\tw");
  registry.SetString(kUser, kEnginesKey, "2", "Broken, no address");
  registry.SetString(kUser, kEnginesKey, "3", "Maps\thttps://maps.example.com/?q=%s");
  registry.SetString(kUser, kRememberKey, "engine1", "0");
  registry.SetString(kUser, kRememberKey, "engine2", "0");
  registry.SetString(kUser, kRememberKey, "engine3", "1");
  Open(1);
  shown().Click(C::MoveUp);
  EXPECT_EQ(Stored(), (std::vector<UserEngine>{kThree[1], kThree[0]}));
  EXPECT_EQ(registry.StringAt(kUser, kRememberKey, "engine1"), "1");
  EXPECT_EQ(registry.StringAt(kUser, kRememberKey, "engine2"), "0");
  EXPECT_FALSE(registry.HasValue(kUser, kRememberKey, "engine3"));
}

TEST_F(EnginesWindowFixture, AStepTheStoreRefusesIsToldAndTheListShowsWhatIsStored) {
  Seed(kThree);
  Open(0);
  registry.AddKey(kUser, kEnginesKey).fail_sets = true;
  shown().Click(C::MoveDown);
  EXPECT_EQ(LastMessage(), "Engine 1 (Maps) could not be written.\nThe list shows what is stored now.");
  EXPECT_EQ(Stored(), kThree);
  EXPECT_EQ(shown().Shown(C::List).entries.size(), 3u);
  EXPECT_EQ(shown().Shown(C::List).entries[0], EngineListEntry(kThree[0]));
  EXPECT_EQ(reports.lines, std::vector<std::string>{"engines: engine 1 (Maps) could not be written"});
}

TEST_F(EnginesWindowFixture, TryOpensTheTemplateForASamplePhraseInTheChosenBrowser) {
  Seed(kThree);
  Open(2);
  shown().Click(C::Try);
  EXPECT_EQ(LastMessage(), "No browser is chosen yet: choose one in the configuration window.");
  EXPECT_TRUE(shell.requests.empty());

  store.Save("default", "browser", "C:\\b\\brave.exe");
  shown().Click(C::Try);
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].file, "C:\\b\\brave.exe");
  EXPECT_EQ(shell.requests[0].parameters,
            std::optional<std::string>("https://docs.example.com/search?q=vexmira%20test%20search"));
  EXPECT_EQ(shell.requests[0].owner, window.form().id());

  shell.succeed = false;
  shown().Click(C::Try);
  EXPECT_EQ(LastMessage(), "The browser \"C:\\b\\brave.exe\" did not start.");
}

TEST_F(EnginesWindowFixture, ACleanImportIsStoredAndTold) {
  Seed({kThree[0]});
  files.files["C:\\in.txt"] = "# mine\r\n\r\nMaps\thttps://maps.example.com/?q=%s\r\n";
  ChooseFile("C:\\in.txt");
  Open();
  shown().Click(C::Import);
  EXPECT_EQ(file_dialogs.requests.at(0).filter_pattern, "*.txt");
  EXPECT_EQ(Stored(), (std::vector<UserEngine>{kThree[0], kThree[1]}));
  EXPECT_EQ(LastMessage(), "1 engine imported.");
  EXPECT_TRUE(questions.asked.empty());
}

TEST_F(EnginesWindowFixture, RejectedLinesAreListedAndSavingWaitsForYes) {
  Seed({kThree[0]});
  std::string file = "Maps\thttps://maps.example.com/?q=%s\n";
  for (int i = 0; i < 25; ++i) file += "Bad " + std::to_string(i) + "\thttps://{q}.example/\n";
  file += "Again\thttps://a.example/?q={q}\tw\n";
  files.files["C:\\in.txt"] = file;

  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    ChooseFile("C:\\in.txt");
    questions.answers.push_back(yes);
    Open();
    shown().Click(C::Import);
    const std::string& asked = questions.asked.back().text;
    EXPECT_EQ(asked.rfind("1 engine can be imported; 26 lines cannot:\nLine 2: ", 0), 0u) << asked;
    EXPECT_NE(asked.find("\nLine 21: "), std::string::npos);
    EXPECT_EQ(asked.find("\nLine 22: "), std::string::npos);
    EXPECT_NE(asked.find("\n... and 6 more rejected lines\n\nImport the 1 engine that can be?"),
              std::string::npos);
    EXPECT_EQ(Stored().size(), yes ? 2u : 1u);
  }
  EXPECT_EQ(reports.lines.size(), 52u);  // every rejected line, each time
  EXPECT_EQ(reports.lines[0].rfind("import: C:\\in.txt line 2: ", 0), 0u);
}

TEST_F(EnginesWindowFixture, AnImportedBadSuggestionAddressIsLoggedAndTheEngineComesInWithoutIt) {
  Seed({kThree[0]});
  files.files["C:\\in.txt"] =
      "News\thttps://news.example/?q={q}\tn\thttp://news.example/ac?q={q}\r\n"
      "Docs\thttps://docs.example/?q={q}\t\thttps://docs.example/ac?q=%s\r\n";
  ChooseFile("C:\\in.txt");
  Open();
  shown().Click(C::Import);
  EXPECT_TRUE(questions.asked.empty());
  EXPECT_EQ(LastMessage(), "2 engines imported.");
  EXPECT_EQ(Stored(), (std::vector<UserEngine>{
                          kThree[0],
                          {"News", "https://news.example/?q={q}", "n"},
                          {"Docs", "https://docs.example/?q={q}", "", "https://docs.example/ac?q=%s"}}));
  EXPECT_EQ(reports.lines,
            std::vector<std::string>{
                "import: C:\\in.txt line 1: the suggestion address must start with https:// "
                "(http:// only to this computer: 127.0.0.1, localhost or [::1]); the engine comes "
                "in without it"});
}

// Files that must not change anything: each is refused whole, in words.
TEST_F(EnginesWindowFixture, RefusedFilesStoreNothingAndSayWhy) {
  Seed(kThree);
  std::string many;
  for (int i = 0; i < 10000; ++i)
    many += "Engine " + std::to_string(i) + "\thttps://e" + std::to_string(i) + ".example/?q={q}\n";
  struct Case {
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {std::string(kMaxImportBytes + 1, 'a'), "Nothing was imported: the file is larger than 1 MiB."},
      {std::string("MZ\x90\0\x03\0\0\0", 8) + ".txt",
       "Nothing was imported: the file holds binary data (zero bytes), not text."},
      {"\xFF\xFEM\0a\0", "Nothing was imported: the file is UTF-16 text; save it as UTF-8."},
      {"Caf\xE9\thttps://a.example/?q={q}\n", "Nothing was imported: the file is not UTF-8 text."},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    files.files["C:\\f.txt"] = c.bytes;
    ChooseFile("C:\\f.txt");
    shown().Click(C::Import);
    EXPECT_EQ(LastMessage(), c.message);
  }
  // 10,000 good lines: the list fills to its limit, the rest is rejected by number.
  files.files["C:\\many.txt"] = many;
  ChooseFile("C:\\many.txt");
  questions.answers.push_back(true);
  shown().Click(C::Import);
  ASSERT_EQ(questions.asked.size(), 1u);
  EXPECT_EQ(questions.asked[0].text.rfind("61 engines can be imported; 9939 lines cannot:", 0), 0u);
  EXPECT_EQ(Stored().size(), kMaxUserEngines);
  EXPECT_FALSE(window.form().Enabled(C::Add));

  files.unreadable["C:\\gone.txt"] = true;
  ChooseFile("C:\\gone.txt");
  shown().Click(C::Import);
  EXPECT_EQ(LastMessage(), "Nothing was imported: the file cannot be read (the file cannot be read).");
  EXPECT_EQ(Stored().size(), kMaxUserEngines);
}

TEST_F(EnginesWindowFixture, AnImportTheStoreFailsHalfwayKeepsWhatWasStored) {
  Seed(kThree);
  files.files["C:\\in.txt"] = "News\thttps://news.example/?q={q}\nMore\thttps://more.example/?q={q}\n";
  ChooseFile("C:\\in.txt");
  registry.AddKey(kUser, kEnginesKey).fail_sets = true;
  Open();
  shown().Click(C::Import);
  EXPECT_EQ(Stored(), kThree);
  EXPECT_EQ(LastMessage(), "Engine 4 (News) could not be written.\nThe list shows what is stored now.");
}

TEST_F(EnginesWindowFixture, ExportWritesTheImportFormatOrSaysWhyNot) {
  Seed(kThree);
  Open();
  shown().Click(C::Export);  // cancelled
  EXPECT_TRUE(files.files.empty());
  EXPECT_TRUE(message_boxes.shown.empty());

  ChooseFile("C:\\out.txt");
  shown().Click(C::Export);
  EXPECT_EQ(file_dialogs.save_requests.at(1).default_extension, "txt");
  EXPECT_EQ(files.files.at("C:\\out.txt"), ExportEngines(kThree));
  EXPECT_EQ(ImportEngines(files.files.at("C:\\out.txt"), {}).engines, kThree);
  EXPECT_EQ(LastMessage(), "3 engines exported to C:\\out.txt.");

  files.write_error = "the disk is full";
  ChooseFile("C:\\out2.txt");
  shown().Click(C::Export);
  EXPECT_EQ(LastMessage(), "Nothing was exported: the disk is full.");
  EXPECT_EQ(files.files.count("C:\\out2.txt"), 0u);
}

// The user's three engines and two of the organisation's, one with the keyword "intra".
struct OrgEnginesFixture : EnginesWindowFixture {
  OrgEnginesFixture() {
    Seed(kThree);
    Set(true);
  }
  void Set(bool user_engines_allowed) {
    Policies values;
    values.engines = {{1, "Intranet\thttps://intranet.example/find?q={q}\tintra"},
                      {2, "Tickets\thttps://tickets.example/?id={q}"}};
    if (!user_engines_allowed) values.allow_user_engines = false;
    fake::FakeReports quiet;
    policies = InterpretPolicies(values, quiet);
  }
  bool Enabled(C button) { return shown().Shown(button).enabled; }
};

const char kIntranetEntry[] =
    "Intranet  (!intra)  -  https://intranet.example/find?q={q}  (set by your organisation)";
const char kTicketsEntry[] = "Tickets  -  https://tickets.example/?id={q}  (set by your organisation)";

TEST_F(OrgEnginesFixture, TheOrganisationsEnginesFollowTheUsersMarkedAndSaidWhy) {
  Open(-1);
  EXPECT_EQ(shown().Shown(C::List).entries,
            (std::vector<std::string>{
                "Wiki  (!w)  -  https://en.wikipedia.org/w/index.php?search={q}",
                "Maps  -  https://maps.example.com/?q=%s",
                "Docs  (!docs)  -  https://docs.example.com/search?q={q}", kIntranetEntry,
                kTicketsEntry}));
  EXPECT_EQ(shown().Shown(C::OrganisationNote).text,
            "Set by your organisation: the engines marked so cannot be changed here.");
}

// What each selection leaves the user: nothing that changes an organisation's engine.
TEST_F(OrgEnginesFixture, AnOrganisationsEngineSelectedCanBeTriedButNotChanged) {
  struct Case {
    int selected;
    bool edit, remove, up, down, try_it;
  };
  const Case cases[] = {
      {0, true, true, false, true, true},
      {2, true, true, true, false, true},  // the last of the user's: it cannot go below theirs
      {3, false, false, false, false, true},
      {4, false, false, false, false, true},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    shown().Select(C::List, c.selected);
    EXPECT_EQ(Enabled(C::Edit), c.edit);
    EXPECT_EQ(Enabled(C::Remove), c.remove);
    EXPECT_EQ(Enabled(C::MoveUp), c.up);
    EXPECT_EQ(Enabled(C::MoveDown), c.down);
    EXPECT_EQ(Enabled(C::Try), c.try_it);
    for (C button : {C::Add, C::Import, C::Export}) EXPECT_TRUE(Enabled(button));
  }
}

// Even when asked without the buttons: the organisation's engines stay as they are and
// never reach the user's section.
TEST_F(OrgEnginesFixture, NoStepChangesAnOrganisationsEngineOrStoresIt) {
  struct Case {
    const char* step;
    int selected;
    std::function<void(EnginesWindow&)> act;
  };
  const Case cases[] = {
      {"edit", 3, [](EnginesWindow& w) { w.EditClick(); }},
      {"remove", 4, [](EnginesWindow& w) { w.RemoveClick(); }},
      {"move up", 3, [](EnginesWindow& w) { w.MoveClick(-1); }},
      {"move down", 3, [](EnginesWindow& w) { w.MoveClick(1); }},
      {"move the user's last down", 2, [](EnginesWindow& w) { w.MoveClick(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Open(c.selected);
    c.act(window);
    EXPECT_FALSE(window.edit_window().form().visible());
    EXPECT_EQ(Stored(), kThree);
    EXPECT_EQ(shown().Shown(C::List).entries[3], kIntranetEntry);
    EXPECT_EQ(shown().Shown(C::List).entries[4], kTicketsEntry);
    window.form().Unload();
  }
  EXPECT_EQ(changes, 0);
  // A step on the user's own engines stores only theirs.
  Open(0);
  shown().Click(C::Remove);
  EXPECT_EQ(Stored(), (std::vector<UserEngine>{kThree[1], kThree[2]}));
  EXPECT_EQ(shown().Shown(C::List).entries.back(), kTicketsEntry);
}

TEST_F(OrgEnginesFixture, RemovingTheUsersLastEngineKeepsTheSelectionAmongTheirs) {
  Open(2);
  shown().Click(C::Remove);
  EXPECT_EQ(window.form().Selected(C::List), 1);
  EXPECT_TRUE(Enabled(C::Edit));
}

TEST_F(OrgEnginesFixture, TryingAnOrganisationsEngineOpensItsAddress) {
  store.Save("default", "browser", "C:\\b\\brave.exe");
  Open(3);
  shown().Click(C::Try);
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].parameters,
            std::optional<std::string>("https://intranet.example/find?q=vexmira%20test%20search"));
}

TEST_F(OrgEnginesFixture, AUsersEngineCannotTakeAnOrganisationsKeyword) {
  Open();
  shown().Click(C::Add);
  Fill("Mine", "https://mine.example/?q={q}", "INTRA");
  EXPECT_EQ(window.edit_window().form().Text(E::Problem),
            "The keyword !INTRA is already used by Intranet, set by your organisation.");
  EXPECT_EQ(Stored(), kThree);
}

// While the policy holds, the organisation's engine answers the keyword; the user's
// engine keeps it in the store (and through an edit) for when the policy goes.
TEST_F(OrgEnginesFixture, AUsersEngineWhoseKeywordTheOrganisationTookSaysSo) {
  std::vector<UserEngine> mine = kThree;
  mine.push_back({"Mine", "https://mine.example/?q={q}", "INTRA"});
  Seed(mine);
  Open(3);
  EXPECT_EQ(shown().Shown(C::List).entries[3],
            "Mine  (!INTRA is taken by your organisation's Intranet)  -  https://mine.example/?q={q}");
  EXPECT_EQ(shown().Shown(C::List).entries[0], EngineListEntry(kThree[0]));

  shown().Click(C::Edit);
  Fill("Mine", "https://mine.example/find?q={q}", "Intra");
  EXPECT_FALSE(window.edit_window().form().visible()) << window.edit_window().form().Text(E::Problem);
  mine[3] = {"Mine", "https://mine.example/find?q={q}", "Intra"};
  EXPECT_EQ(Stored(), mine);
  // Another of the user's engines still cannot take it.
  shown().Select(C::List, 0);
  shown().Click(C::Edit);
  Fill("Wiki", kThree[0].url_template, "intra");
  EXPECT_EQ(window.edit_window().form().Text(E::Problem),
            "The keyword !intra is already used by Mine.");
  window.edit_window().form().Unload();

  policies = ActivePolicies{};
  window.PoliciesChanged();
  window.form().Unload();
  Open();
  EXPECT_EQ(shown().Shown(C::List).entries[3], EngineListEntry(mine[3]));
}

// The user's engines are kept in the store, untouched, for when the policy goes.
TEST_F(OrgEnginesFixture, WithoutUserEnginesOnlyTheOrganisationsAreShownAndNothingIsAdded) {
  Set(false);
  Open();
  EXPECT_EQ(shown().Shown(C::List).entries,
            (std::vector<std::string>{kIntranetEntry, kTicketsEntry}));
  EXPECT_EQ(shown().Shown(C::OrganisationNote).text,
            "Set by your organisation: only its engines are used, and none can be added.");
  for (C button : {C::Add, C::Import, C::Export, C::Edit, C::Remove, C::MoveUp, C::MoveDown})
    EXPECT_FALSE(Enabled(button)) << static_cast<int>(button);
  EXPECT_TRUE(Enabled(C::Try));

  ChooseFile("C:\\in.txt");
  files.files["C:\\in.txt"] = "Maps\thttps://maps.example.com/?q=%s\r\n";
  window.AddClick();
  window.ImportClick();
  window.ExportClick();
  window.RemoveClick();
  EXPECT_FALSE(window.edit_window().form().visible());
  EXPECT_TRUE(file_dialogs.requests.empty());
  EXPECT_TRUE(file_dialogs.save_requests.empty());
  EXPECT_TRUE(message_boxes.shown.empty());
  EXPECT_EQ(Stored(), kThree);
  EXPECT_EQ(changes, 0);
}

TEST_F(EnginesWindowFixture, WithoutPoliciesTheWindowIsAsDeclaredWithNoNote) {
  Seed(kThree);
  Open();
  EXPECT_EQ(window.form().spec(), EnginesWindowSpec(EnglishTexts()));
}

// A policy read again while the window is open: it follows what concerns it and
// leaves an edit alone otherwise.
TEST_F(OrgEnginesFixture, AnOpenWindowFollowsTheEnginesPoliciesReadAgain) {
  policies = ActivePolicies{};
  Open();
  shown().Click(C::Add);
  policies.values.browser = "C:\\b\\other.exe";
  window.PoliciesChanged();
  EXPECT_TRUE(window.edit_window().form().visible());

  Set(false);
  window.PoliciesChanged();
  EXPECT_TRUE(window.form().visible());
  EXPECT_FALSE(window.edit_window().form().visible());
  EXPECT_EQ(shown().Shown(C::List).entries,
            (std::vector<std::string>{kIntranetEntry, kTicketsEntry}));
  EXPECT_FALSE(Enabled(C::Add));

  policies = ActivePolicies{};
  window.PoliciesChanged();
  std::vector<std::string> own;
  for (const UserEngine& engine : kThree) own.push_back(EngineListEntry(engine));
  EXPECT_EQ(shown().Shown(C::List).entries, own);
  EXPECT_EQ(window.form().spec(), EnginesWindowSpec(EnglishTexts()));
  EXPECT_TRUE(Enabled(C::Add));
}

}  // namespace
}  // namespace vexmira
