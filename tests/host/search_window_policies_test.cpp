#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/english_texts.h"
#include "search_window_fixture.h"
#include "search/engine_store.h"

namespace vexmira {
namespace {

// The user has two engines of their own, one with the keyword "w", and
// remembers ticks for Google, Yahoo and both of them.
struct PolicySearchFixture : SearchWindowFixture {
  PolicySearchFixture() {
    Store("engines", {{"1", "Mine\thttps://mine.example/?q={q}\tw"},
                      {"2", "Other\thttps://other.example/?q={q}\to"}});
    Store("remember", {{"remember", "1"}, {"google", "1"}, {"yahoo", "1"}, {"engine1", "1"},
                       {"engine2", "1"}, {"org2", "1"}});
  }
  void Set(const Policies& values) {
    form().Unload();
    policies = InterpretPolicies(values, reports);
  }
  static Policies OrgEngines() {
    Policies values;
    values.engines = {{1, "Wiki\thttps://wiki.example/?q={q}\tW"},
                      {2, "Tickets\thttps://tickets.example/?id={q}\tt"}};
    return values;
  }
  std::string Search(const std::string& phrase) {
    form().Show();
    shell.requests.clear();
    shown().Type(SearchControl::Phrase, phrase);
    shown().PressKey(SearchControl::Phrase, kKeyReturn);
    if (shell.requests.size() != 1 || !shell.requests[0].parameters) return "(no single start)";
    return *shell.requests[0].parameters;
  }
  std::vector<std::string> BoxNames() {
    // The boxes past the fixed window's rows, as the window declared them.
    const std::size_t fixed = SearchWindowSpec(EnglishTexts()).controls.size();
    const std::vector<ControlSpec>& controls = form().spec().controls;
    std::vector<std::string> names;
    for (std::size_t i = 0; i + fixed < controls.size(); ++i)
      names.push_back(shown().Shown(UserEngineBox(i)).text);
    return names;
  }
};

constexpr char kGoogle[] = "https://www.google.com/search?q=\"rain\" ";
constexpr char kYahoo[] = "https://search.yahoo.com/search?p=\"rain\" ";

TEST_F(PolicySearchFixture, TheOrganisationsEnginesComeAfterTheUsersWithTheirOwnTicks) {
  Set(OrgEngines());
  EXPECT_EQ(Search("rain"), std::string(kGoogle) + kYahoo +
                                "https://mine.example/?q=rain https://other.example/?q=rain "
                                "https://tickets.example/?id=rain ");
  EXPECT_EQ(BoxNames(), (std::vector<std::string>{"Mine", "Other", "Wiki", "Tickets"}));
  EXPECT_EQ(reports.lines,
            std::vector<std::string>{
                "policies: Mine loses its keyword !w while the organisation's engine Wiki has it"});

  // Their keywords answer; the user's engine lost its own while the policy holds.
  EXPECT_EQ(Search("!w rain"), "https://wiki.example/?q=rain ");
  EXPECT_EQ(Search("!T rain"), "https://tickets.example/?id=rain ");

  // Their ticks are remembered under their own keys, the user's under theirs.
  shown().Click(UserEngineBox(2));
  shown().Click(UserEngineBox(3));
  Search("rain");
  EXPECT_EQ(RememberedEngineTicks(store, {1, 2}, "org"), (std::vector<bool>{true, false}));
  EXPECT_EQ(RememberedEngineTicks(store, {1, 2}), (std::vector<bool>{true, true}));

  // Gone with the policy, and the user's keyword is back.
  Set({});
  EXPECT_EQ(Search("!w rain"), "https://mine.example/?q=rain ");
  EXPECT_EQ(BoxNames(), (std::vector<std::string>{"Mine", "Other"}));
}

TEST_F(PolicySearchFixture, DisabledEnginesAreNeverSearchedAndTheirTicksAreKept) {
  Policies values;
  values.disabled_engines = "y";
  Set(values);
  EXPECT_EQ(Search("rain"), std::string(kGoogle) +
                                "https://mine.example/?q=rain https://other.example/?q=rain ");
  EXPECT_EQ(store.Read("remember", "yahoo"), "1");
  // Its box shows the policy's value: clear, and greyed so that it cannot be ticked.
  EXPECT_EQ(form().Value(SearchControl::Yahoo), 0);
  EXPECT_FALSE(form().Enabled(SearchControl::Yahoo));
  EXPECT_TRUE(form().Enabled(SearchControl::Google));
  EXPECT_EQ(form().Text(SearchControl::PolicyNote), "Greyed choices: Set by your organisation");
  Set({});
  EXPECT_EQ(Search("rain"), std::string(kGoogle) + kYahoo +
                                "https://mine.example/?q=rain https://other.example/?q=rain ");
  EXPECT_EQ(form().Value(SearchControl::Yahoo), 1);
  EXPECT_TRUE(form().Enabled(SearchControl::Yahoo));
  EXPECT_EQ(form().Text(SearchControl::PolicyNote), "");
}

TEST_F(PolicySearchFixture, WithoutUserEnginesNoneIsShownSearchedOrAnswersAndTheirTicksStay) {
  Policies values = OrgEngines();
  values.allow_user_engines = false;
  Set(values);
  EXPECT_EQ(Search("rain"), std::string(kGoogle) + kYahoo + "https://tickets.example/?id=rain ");
  EXPECT_EQ(BoxNames(), (std::vector<std::string>{"Wiki", "Tickets"}));
  EXPECT_EQ(Search("!o rain"), std::string("https://www.google.com/search?q=\"!o rain\" ") +
                                   "https://search.yahoo.com/search?p=\"!o rain\" " +
                                   "https://tickets.example/?id=%21o%20rain ");
  // Nobody told of a keyword the user's engines could not have used anyway.
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
  EXPECT_EQ(RememberedEngineTicks(store, {1, 2}), (std::vector<bool>{true, true}));

  Set({});
  EXPECT_EQ(Search("!o rain"), "https://other.example/?q=rain ");
}

TEST_F(PolicySearchFixture, NoKillWhenNotAllowedEvenWhenRememberedAsTicked) {
  Store("remember", {{"killbrowser", "1"}});
  Store("default", {{"browser", "C:\\B\\browser.exe"}, {"browserfilename", "browser.exe"}});
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    Policies values;
    values.allow_kill_browser = allowed;
    Set(values);
    processes.queries.clear();
    Search("rain");
    EXPECT_EQ(processes.queries.empty(), !allowed);
    EXPECT_EQ(store.Read("remember", "killbrowser"), "1");
    EXPECT_EQ(form().Enabled(SearchControl::KillBrowser), allowed);
    EXPECT_EQ(form().Value(SearchControl::KillBrowser), allowed ? 1 : 0);
  }
}

TEST_F(PolicySearchFixture, NoHistoryIsKeptOrShownWhileItMayNotBeKept) {
  Store("history", {{"1", "rainbow"}});
  Policies values;
  values.keep_history = false;
  Set(values);
  Search("rain");
  window.suggestions().HistoryChanged();
  shown().Type(SearchControl::Phrase, "rai");
  EXPECT_FALSE(window.suggestions().list().open());
  EXPECT_EQ(store.Read("history", "1"), "rainbow");  // clearing it is the program's part

  values.keep_history = true;
  Set(values);
  Search("rain");
  EXPECT_EQ(store.Read("history", "1"), "rain");
  EXPECT_EQ(store.Read("history", "2"), "rainbow");
}

// The user chose the engine "o"'s suggestions; the organisation may choose
// another or none, and the user's choice is back once it is gone.
TEST_F(PolicySearchFixture, TheOrganisationChoosesWhereSuggestionsComeFromOrThatNoneDo) {
  Store("engines", {{"2", "Other\thttps://other.example/?q={q}\to\thttp://127.0.0.1:8080/o?q={q}"}});
  Store("default", {{"suggestfrom", "o"}});
  struct Case {
    const char* what;
    std::optional<bool> suggestions;
    std::optional<std::string> from;
    const char* address;  // "" when nothing may be asked
    std::optional<std::string> disabled = std::nullopt;
  };
  const Case cases[] = {
      {"the user's", std::nullopt, std::nullopt, "http://127.0.0.1:8080/o?q=rai"},
      {"may choose", true, std::nullopt, "http://127.0.0.1:8080/o?q=rai"},
      {"none", false, std::nullopt, ""},
      {"none, whatever is named", false, "b", ""},
      {"Bing's", std::nullopt, "B", "https://api.bing.com/osjson.aspx?query=rai"},
      {"an engine without suggestions", std::nullopt, "y", ""},
      {"a disabled engine", std::nullopt, "B", "", "y b"},
      {"another engine disabled", std::nullopt, "B", "https://api.bing.com/osjson.aspx?query=rai",
       "y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Policies values;
    values.suggestions = c.suggestions;
    values.suggestions_from = c.from;
    values.disabled_engines = c.disabled;
    Set(values);
    if (web != nullptr) web->addresses.clear();
    form().Show();
    shown().Type(SearchControl::Phrase, "rai");
    timers.Advance(std::chrono::seconds(1));
    if (std::string(c.address).empty()) {
      EXPECT_TRUE(web == nullptr || web->addresses.empty());
    } else {
      ASSERT_NE(web, nullptr);
      EXPECT_EQ(web->addresses, std::vector<std::string>{c.address});
    }
  }
  EXPECT_EQ(store.Read("default", "suggestfrom"), "o");
}

}  // namespace
}  // namespace vexmira
