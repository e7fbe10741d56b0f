#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/english_texts.h"
#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_forms.h"
#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_environment_strings.h"
#include "platform/fake/fake_reports.h"
#include "platform/fake/fake_shell.h"
#include "platform/registry_text.h"
#include "search/engine_store.h"
#include "search/search_addresses.h"
#include "search/search_window.h"
#include "search/usage_counter.h"
#include "search_window_fixture.h"

namespace vexmira {
namespace {

TEST_F(SearchWindowFixture, FirstUseShowsTheDesignState) {
  form().Show();
  EXPECT_EQ(shown().caption(), "Vexmira search form");
  EXPECT_EQ(Ticks(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(form().Value(SearchControl::KillBrowser), 0);
  EXPECT_EQ(form().Value(SearchControl::Remember), 0);
  EXPECT_EQ(shown().Shown(SearchControl::Phrase).text, "Search phrase");
  EXPECT_EQ(shown().Shown(SearchControl::Counter).text, "0");
  EXPECT_TRUE(registry.writes.empty());
}

TEST_F(SearchWindowFixture, RememberedChoicesComeBackOnlyWhenTheFlagReadsAsOne) {
  struct Case {
    std::string flag;
    bool restored;
  };
  const Case cases[] = {{"1", true}, {" 1", true}, {"1.4", true}, {"0", false},
                        {"", false}, {"yes", false}, {"2", false}};
  for (const Case& c : cases) {
    Store("remember", {{"remember", c.flag}, {"google", "0"}, {"yahoo", "1"}, {"bing", "1"},
                       {"duckduckgo", "0"}, {"brave", "1"}, {"dogpile", "1"},
                       {"killbrowser", "1"}, {"search", "cheap flights"}});
    form().Show();
    if (c.restored) {
      EXPECT_EQ(Ticks(), (std::vector<int>{0, 1, 1, 0, 1, 1})) << c.flag;
      EXPECT_EQ(form().Value(SearchControl::KillBrowser), 1) << c.flag;
      EXPECT_EQ(form().Value(SearchControl::Remember), 1) << c.flag;
      EXPECT_EQ(shown().Shown(SearchControl::Phrase).text, "cheap flights") << c.flag;
    } else {
      EXPECT_EQ(Ticks(), (std::vector<int>{1, 0, 0, 0, 0, 0})) << c.flag;
      EXPECT_EQ(form().Value(SearchControl::KillBrowser), 0) << c.flag;
      EXPECT_EQ(form().Value(SearchControl::Remember), 0) << c.flag;
      EXPECT_EQ(shown().Shown(SearchControl::Phrase).text, "Search phrase") << c.flag;
    }
    form().Unload();
  }
}

TEST_F(SearchWindowFixture, MissingOrOddRememberedTicksLeaveTheirBoxesClear) {
  Store("remember", {{"remember", "1"}, {"yahoo", "2"}, {"bing", "7"}, {"brave", "x"}});
  form().Show();
  EXPECT_EQ(Ticks(), (std::vector<int>{0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(form().Text(SearchControl::Phrase), "");
}

TEST_F(SearchWindowFixture, ASearchWithRememberTickedStoresEverythingInOrder) {
  form().Show();
  shown().Click(SearchControl::Yahoo);
  shown().Click(SearchControl::Dogpile);
  shown().Click(SearchControl::Remember);
  shown().Type(SearchControl::Phrase, "  \"quoted\" phrase ");
  shown().Click(SearchControl::Go);

  EXPECT_EQ(Writes(), (std::vector<std::string>{
                          "google=1", "yahoo=1", "bing=0", "duckduckgo=0", "brave=0",
                          "dogpile=1", "killbrowser=0", "remember=1",
                          "search=  \"quoted\" phrase ", "ran=1", "1=  \"quoted\" phrase "}));
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].owner, form().id());
  EXPECT_EQ(*shell.requests[0].parameters,
            "https://www.google.com/search?q=\"  %22quoted%22 phrase \" "
            "https://search.yahoo.com/search?p=\"  %22quoted%22 phrase \" "
            "https://www.dogpile.com/serp?q=\"  %22quoted%22 phrase \" ");

  // Reopened: the choices come back.
  form().Unload();
  form().Show();
  EXPECT_EQ(Ticks(), (std::vector<int>{1, 1, 0, 0, 0, 1}));
  EXPECT_EQ(form().Value(SearchControl::Remember), 1);
  EXPECT_EQ(form().Text(SearchControl::Phrase), "  \"quoted\" phrase ");
  EXPECT_EQ(form().Text(SearchControl::Counter), "1");
}

TEST_F(SearchWindowFixture, ClearingRememberWritesOnlyTheFlagAndTheDesignStateComesBack) {
  Store("remember", {{"remember", "1"}, {"google", "0"}, {"bing", "1"}, {"search", "old"}});
  form().Show();
  shown().Click(SearchControl::Remember);  // clear it
  shown().Click(SearchControl::Go);
  EXPECT_EQ(Writes(), (std::vector<std::string>{"remember=0", "ran=1", "1=old"}));
  EXPECT_EQ(store.Read("remember", "bing"), "1");
  EXPECT_EQ(store.Read("remember", "search"), "old");

  form().Unload();
  form().Show();
  EXPECT_EQ(Ticks(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(form().Text(SearchControl::Phrase), "Search phrase");
}

TEST_F(SearchWindowFixture, StoredCounterLoadsAsTheNearestWholeNumberAtItsStart) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "0"},      {"12abc", "12"}, {"2.5", "2"}, {"3.5", "4"},
      {"abc", "0"},   {" 7 ", "7"},    {"-3", "-3"}, {"40000", "40000"},  // no 16-bit wrap
      {"5000000000", "5000000000"},
  };
  for (const auto& [stored, loaded] : cases) {
    Store("default", {{"ran", stored}});
    form().Load();
    EXPECT_EQ(form().Text(SearchControl::Counter), loaded) << stored;
    form().Unload();
  }
}

TEST_F(SearchWindowFixture, CounterAdvancesWhenItsTextIsAWholeNumberAndIsStoredAsShown) {
  const std::pair<const char*, const char*> cases[] = {
      {"41", "42"}, {" 41 ", "42"}, {"-1", "0"}, {"abc", "abc"}, {"12abc", "12abc"},
      {"", ""},     {"2.5", "2.5"}, {"32767", "32768"},
      {"9223372036854775807", "9223372036854775807"},  // cannot advance further
  };
  Store("default", {{"keephistory", "0"}});  // the counter's write is the last
  form().Show();
  for (const auto& [typed, after] : cases) {
    shown().Type(SearchControl::Counter, typed);
    registry.writes.clear();
    shown().Click(SearchControl::Go);
    EXPECT_EQ(form().Text(SearchControl::Counter), after) << typed;
    EXPECT_EQ(shown().Shown(SearchControl::Counter).text, after) << typed;
    EXPECT_EQ(Writes().back(), std::string("ran=") + after) << typed;
  }
  // "abc" stored loads as 0 next time.
  shown().Type(SearchControl::Counter, "abc");
  shown().Click(SearchControl::Go);
  form().Unload();
  form().Load();
  EXPECT_EQ(form().Text(SearchControl::Counter), "0");
}

TEST_F(SearchWindowFixture, EverySearchAdvancesTheCounterEvenWithNothingTickedOrNoBrowser) {
  shell.succeed = false;
  form().Show();
  shown().Click(SearchControl::Google);  // nothing ticked now
  shown().Click(SearchControl::Go);
  shown().Click(SearchControl::Go);
  EXPECT_EQ(form().Text(SearchControl::Counter), "2");
  EXPECT_EQ(store.Read("default", "ran"), "2");
  EXPECT_EQ(shell.requests.size(), 2u);
  EXPECT_EQ(clipboard.text, std::optional<std::string>(""));
}

TEST_F(SearchWindowFixture, EnterInThePhraseBoxRunsOneSearchPerKeyDown) {
  form().Show();
  shown().PressKey(SearchControl::Phrase, kKeyReturn);
  EXPECT_EQ(shell.requests.size(), 1u);
  shown().PressKey(SearchControl::Phrase, kKeyReturn, shift::kShift | shift::kCtrl | shift::kAlt);
  shown().PressKey(SearchControl::Phrase, kKeyReturn);  // auto-repeat: one more each
  EXPECT_EQ(shell.requests.size(), 3u);
  EXPECT_EQ(form().Text(SearchControl::Counter), "3");

  shown().PressKey(SearchControl::Phrase, 'A');
  shown().PressKey(SearchControl::Google, kKeyReturn);  // Enter on a check box starts nothing
  EXPECT_EQ(shell.requests.size(), 3u);
}

TEST_F(SearchWindowFixture, KillOptionEndsTheStoredBrowserBeforeTheStart) {
  Store("default", {{"browser", "C:\\b\\brave.exe"}, {"browserfilename", "brave.exe"}});
  processes.processes = {{11, "brave.exe"}, {12, "other.exe"}};
  form().Show();
  shown().Click(SearchControl::KillBrowser);
  shown().Click(SearchControl::Go);
  EXPECT_FALSE(processes.processes[0].running);
  EXPECT_TRUE(processes.processes[1].running);
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].file, "C:\\b\\brave.exe");
}

// Closing unloads the window; its hidden window serves the next showing, which
// shows the remembered choices as a new window would.
TEST_F(SearchWindowFixture, TheWindowStaysAfterASearchAndClosingUnloadsIt) {
  Store("remember", {{"remember", "1"}});
  form().Show();
  const WindowId id = form().id();
  fake::FakeFormWindow& window = shown();
  window.Type(SearchControl::Phrase, "kept");
  window.Click(SearchControl::Go);
  EXPECT_TRUE(form().visible());
  EXPECT_EQ(form().id(), id);
  EXPECT_EQ(form().Text(SearchControl::Phrase), "kept");

  window.Type(SearchControl::Phrase, "typed, not searched");
  window.Click(SearchControl::Yahoo);
  window.CloseBox();
  EXPECT_FALSE(form().loaded());
  EXPECT_FALSE(window.visible());

  form().Show();
  EXPECT_EQ(form().id(), id);
  EXPECT_EQ(window.Shown(SearchControl::Phrase).text, "kept");
  EXPECT_EQ(window.Shown(SearchControl::Yahoo).value, 0);
  EXPECT_EQ(window.Shown(SearchControl::Counter).text, "1");
}

TEST_F(SearchWindowFixture, PictureClickHandsTheWindowToTheDonationSeam) {
  form().Show();
  shown().Click(SearchControl::Donation);
  EXPECT_EQ(picture_clicks, std::vector<WindowId>{form().id()});
  EXPECT_TRUE(shell.requests.empty());
}

TEST_F(SearchWindowFixture, OnlyABrowserThatDidNotStartReachesTheFailureSeamWithItsPath) {
  std::vector<std::string> not_started;
  SearchWindow told{forms, services, suggestion_services, {},
                    [&](const std::string& browser) { not_started.push_back(browser); }};
  Store("default", {{"browser", "C:\\Gone\\web.exe"}});
  told.form().Show();
  fake::FakeFormWindow& on_screen = *forms.Find(told.form().id());
  on_screen.Click(SearchControl::Go);
  EXPECT_EQ(not_started, std::vector<std::string>{});
  shell.succeed = false;
  on_screen.Click(SearchControl::Go);
  EXPECT_EQ(not_started, std::vector<std::string>{"C:\\Gone\\web.exe"});
  // The search went on as ever: the addresses are on the clipboard and it counted.
  EXPECT_EQ(clipboard.text, std::optional<std::string>("https://www.google.com/search?q=\"Search phrase\" "));
  EXPECT_EQ(told.form().Text(SearchControl::Counter), "2");
}

TEST_F(SearchWindowFixture, ShowingALoadedWindowDoesNotRunTheLoadAgain) {
  form().Show();
  shown().Type(SearchControl::Phrase, "unsaved");
  store.Save("default", "ran", "99");
  form().Show();
  EXPECT_EQ(form().Text(SearchControl::Phrase), "unsaved");
  EXPECT_EQ(form().Text(SearchControl::Counter), "0");
}

std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("Engine " + std::to_string(i + 1));
  return names;
}

// The user rows sit under the six in the six's columns; everything from the
// counter line down moves by the rows' height and the window grows by as much.
TEST(SearchWindowLayout, UserEngineRowsGrowTheWindowByTheirRowsOnly) {
  const FormSpec plain = SearchWindowSpec(EnglishTexts());
  struct Case {
    int engines;
    int rows;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{6, 1}, Case{7, 2}, Case{13, 3}}) {
    SCOPED_TRACE(c.engines);
    const FormSpec grown = SearchWindowSpec(EnglishTexts(), Names(c.engines));
    const int shift = c.rows * kUserEngineRowHeight;
    EXPECT_EQ(grown.client_height, plain.client_height + shift);
    EXPECT_EQ(grown.client_width, plain.client_width);
    ASSERT_EQ(grown.controls.size(), plain.controls.size() + static_cast<std::size_t>(c.engines));
    for (std::size_t i = 0; i < plain.controls.size(); ++i) {
      const TwipRect& was = plain.controls[i].rect;
      const int moved = was.top >= 1800 ? shift : 0;
      EXPECT_EQ(grown.controls[i].rect, (TwipRect{was.left, was.top + moved, was.width, was.height}))
          << "row " << i;
    }
    for (int i = 0; i < c.engines; ++i) {
      const ControlSpec& box = grown.controls[plain.controls.size() + static_cast<std::size_t>(i)];
      const TwipRect& above = plain.controls[static_cast<std::size_t>(EngineBox(i % 6))].rect;
      EXPECT_EQ(box.kind, ControlKind::CheckBox);
      EXPECT_EQ(box.text, "Engine " + std::to_string(i + 1));
      EXPECT_EQ(box.rect.left, above.left);
      EXPECT_EQ(box.rect.width, above.width);
      // Below the six and above the counter line, which moved down.
      EXPECT_GT(box.rect.top, above.top + above.height - 1);
      EXPECT_LE(box.rect.top + box.rect.height,
                grown.controls[static_cast<std::size_t>(SearchControl::CounterLabel)].rect.top);
      EXPECT_EQ(box.rect.top, 1620 + (i / 6) * kUserEngineRowHeight);
    }
    // Tab order: the phrase, Go!, the six, the user boxes, then the rest as before.
    std::vector<std::pair<int, std::string>> order;
    for (const ControlSpec& control : grown.controls) order.push_back({control.tab_index, control.text});
    std::sort(order.begin(), order.end());
    std::vector<std::string> expected = {"Search for : ", "Search phrase", "Go!", "Google", "Yahoo",
                                         "Bing", "Duck Duck Go", "Brave", "dogPile"};
    for (const std::string& name : Names(c.engines)) expected.push_back(name);
    expected.push_back("Kill all existing browser instances before new search");
    std::vector<std::string> first;
    for (std::size_t i = 0; i < expected.size(); ++i) first.push_back(order[i].second);
    EXPECT_EQ(first, expected);
  }
}

struct UserEngineSearchFixture : SearchWindowFixture {
  std::vector<UserEngine> engines;
  UserEngineSearchFixture() {
    for (int i = 1; i <= 7; ++i)
      engines.push_back({"Site " + std::to_string(i),
                         "https://site" + std::to_string(i) + ".example/find?q={q}", ""});
    engines[2].keyword = "three";
    EXPECT_EQ(SaveUserEngines(store, engines), std::nullopt);
    registry.writes.clear();
  }
  std::string Arguments(std::string_view phrase, const EngineTicks& ticked,
                        const std::vector<bool>& user) {
    return JoinArguments(BuildSearchAddresses(phrase, ticked, engines, user));
  }
};

TEST_F(UserEngineSearchFixture, BoxesShowTheStoredEnginesAndEnterSendsTheSixThenTheTickedOnes) {
  Store("remember", {{"remember", "1"}, {"google", "1"}, {"bing", "1"}, {"engine2", "1"},
                     {"engine7", "1"}, {"engine3", "yes"}});
  form().Show();
  for (std::size_t i = 0; i < engines.size(); ++i)
    EXPECT_EQ(shown().Shown(UserEngineBox(i)).text, engines[i].name);
  const std::vector<bool> remembered = {false, true, false, false, false, false, true};
  for (std::size_t i = 0; i < engines.size(); ++i)
    EXPECT_EQ(form().Value(UserEngineBox(i)), remembered[i] ? 1 : 0) << i;

  shown().Click(UserEngineBox(0));
  shown().Type(SearchControl::Phrase, "rain & sun");
  shown().PressKey(SearchControl::Phrase, kKeyReturn);

  const EngineTicks six = {true, false, true, false, false, false};
  const std::vector<bool> user = {true, true, false, false, false, false, true};
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(*shell.requests[0].parameters, Arguments("rain & sun", six, user));
  EXPECT_EQ(clipboard.text, std::optional<std::string>(*shell.requests[0].parameters));
  EXPECT_EQ(RememberedEngineTicks(store, {1, 2, 3, 4, 5, 6, 7}), user);

  // A keyword reaches only its engine, ticked or not.
  shown().Type(SearchControl::Phrase, "!three rain");
  shown().PressKey(SearchControl::Phrase, kKeyReturn);
  ASSERT_EQ(shell.requests.size(), 2u);
  EXPECT_EQ(*shell.requests[1].parameters, "https://site3.example/find?q=rain ");
}

// A tick belongs to the engine stored under its number. A stored value that
// does not load leaves a gap in the numbers and moves no tick onto the
// engines after it; a missing number ends the list, and ticks past it reach
// nothing. The ticks shown, what is searched and what is written back all
// come from the one list the window loaded.
TEST_F(SearchWindowFixture, EachTickStaysWithItsStoredEngineWhateverIsSkippedOrMissing) {
  const std::string kNotText = "(a REG_DWORD)";
  const auto site = [](int n) {
    return "Site " + std::to_string(n) + "\thttps://site" + std::to_string(n) + ".example/?q={q}";
  };
  const std::string kBroken = "Broken, no address";
  const std::string kBlankInAddress = "Blank\thttps://blank.example/a b?q={q}";
  struct Case {
    std::string label;
    std::map<std::string, std::string> engines;  // section "engines", by number
    std::map<std::string, std::string> ticks;    // "engine<n>" in section "remember"
    std::vector<int> searched;                   // the sites searched, in order
    std::vector<std::string> tick_writes;
    std::vector<int> skipped;                    // the values reported as skipped
  };
  const Case cases[] = {
      {"engines 1 and 3, 2 invalid, only 3 ticked",
       {{"1", site(1)}, {"2", kBroken}, {"3", site(3)}},
       {{"engine1", "0"}, {"engine2", "0"}, {"engine3", "1"}},
       {3}, {"engine1=0", "engine3=1"}, {2}},
      {"the first invalid",
       {{"1", kBroken}, {"2", site(2)}, {"3", site(3)}},
       {{"engine1", "1"}, {"engine2", "0"}, {"engine3", "1"}},
       {3}, {"engine2=0", "engine3=1"}, {1}},
      {"the last invalid",
       {{"1", site(1)}, {"2", site(2)}, {"3", kBroken}},
       {{"engine2", "1"}, {"engine3", "1"}},
       {2}, {"engine1=0", "engine2=1"}, {3}},
      {"two in a row, one of them no text",
       {{"1", kBroken}, {"2", kNotText}, {"3", site(3)}, {"4", site(4)}},
       {{"engine1", "1"}, {"engine2", "1"}, {"engine4", "1"}},
       {4}, {"engine3=0", "engine4=1"}, {1, 2}},
      {"skipped ones among ticked ones",
       {{"1", site(1)}, {"2", kBlankInAddress}, {"3", site(3)}, {"4", kBroken}, {"5", site(5)}},
       {{"engine1", "1"}, {"engine2", "1"}, {"engine3", "0"}, {"engine4", "1"}, {"engine5", "1"}},
       {1, 5}, {"engine1=1", "engine3=0", "engine5=1"}, {2, 4}},
      {"a missing number ends the list",
       {{"1", site(1)}, {"2", site(2)}, {"4", site(4)}},
       {{"engine2", "1"}, {"engine4", "1"}},
       {2}, {"engine1=0", "engine2=1"}, {}},
      {"no number 1",
       {{"2", site(2)}, {"3", site(3)}},
       {{"engine2", "1"}, {"engine3", "1"}},
       {}, {}, {}},
      {"a missing number after an invalid one",
       {{"1", kBroken}, {"3", site(3)}},
       {{"engine3", "1"}},
       {}, {}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fake::FakeRegistry case_registry;
    SettingsStore case_store{case_registry, "vexmira"};
    fake::FakeShell case_shell;
    fake::FakeReports case_reports;
    SearchServices case_services{case_store, case_registry, environment, processes,
                                 case_shell, clipboard,     case_reports, EnglishTexts()};
    fake::FakeFormBackend case_forms;
    SearchWindow case_window{case_forms, case_services, suggestion_services};
    for (const auto& [number, value] : c.engines) {
      if (value == kNotText)
        case_registry.SetValue(RegistryRoot::CurrentUser,
                               "Software\\VB and VBA Program Settings\\vexmira\\engines", number,
                               RegistryValue{reg::kDword, {1, 0, 0, 0}});
      else
        case_store.Save("engines", number, value);
    }
    case_store.Save("remember", "remember", "1");
    case_store.Save("remember", "google", "0");
    case_store.Save("remember", "search", "rain");
    for (const auto& [key, value] : c.ticks) case_store.Save("remember", key, value);
    case_registry.writes.clear();

    case_window.form().Show();
    fake::FakeFormWindow& shown_window = *case_forms.Find(case_window.form().id());
    // The boxes as shown, as "engine<n>=<value>" by the number in their names.
    std::vector<std::string> boxes;
    const std::size_t box_count = case_window.form().spec().controls.size() -
                                  static_cast<std::size_t>(SearchControl::FirstUserEngine);
    for (std::size_t i = 0; i < box_count; ++i)
      boxes.push_back("engine" + shown_window.Shown(UserEngineBox(i)).text.substr(5) + "=" +
                      std::to_string(case_window.form().Value(UserEngineBox(i))));
    EXPECT_EQ(boxes, c.tick_writes);
    shown_window.Click(SearchControl::Go);

    ASSERT_EQ(case_shell.requests.size(), 1u);
    std::string expected;
    for (const int n : c.searched)
      expected += "https://site" + std::to_string(n) + ".example/?q=rain ";
    EXPECT_EQ(case_shell.requests[0].parameters.value_or(""), expected);
    std::vector<std::string> tick_writes;
    for (const fake::FakeRegistry::Write& write : case_registry.writes)
      if (write.name.rfind("engine", 0) == 0)
        tick_writes.push_back(write.name + "=" + StringFromRegistryData(write.value.data));
    EXPECT_EQ(tick_writes, c.tick_writes);
    // Once each: the search took the list the window loaded instead of loading it again.
    std::vector<std::string> reported;
    for (const std::string& line : case_reports.lines)
      reported.push_back(line.substr(0, line.find(" skipped")));
    std::vector<std::string> skipped;
    for (const int n : c.skipped) skipped.push_back("search engines: value " + std::to_string(n));
    EXPECT_EQ(reported, skipped);
  }
}

TEST_F(UserEngineSearchFixture, TicksAreStoredOnlyWithRememberAndTheNextLoadFollowsTheList) {
  form().Show();
  shown().Click(UserEngineBox(6));
  shown().Click(SearchControl::Go);
  // No engine tick without "remember"; the phrase goes to the history as always.
  EXPECT_EQ(Writes(), (std::vector<std::string>{"remember=0", "ran=1", "1=Search phrase"}));

  form().Unload();
  engines.pop_back();
  engines.push_back({"Late", "https://late.example/?q=%s", ""});
  engines.push_back({"Later", "https://later.example/?q=%s", ""});
  ASSERT_EQ(SaveUserEngines(store, engines), std::nullopt);
  form().Show();
  EXPECT_EQ(form().spec().controls.size(),
            static_cast<std::size_t>(SearchControl::FirstUserEngine) + 8);
  EXPECT_EQ(shown().Shown(UserEngineBox(7)).text, "Later");
  EXPECT_EQ(form().Value(UserEngineBox(6)), 0);
}

}  // namespace
}  // namespace vexmira

namespace vexmira {
namespace {

TEST_F(SearchWindowFixture, UpAndDownInThePhraseBoxWalkThroughTheLastPhrases) {
  form().Show();
  for (const char* phrase : {"first", "second"}) {
    shown().Type(SearchControl::Phrase, phrase);
    shown().Click(SearchControl::Go);
  }
  shown().Type(SearchControl::Phrase, "typing");
  const struct {
    int key;
    const char* shown_after;
  } presses[] = {{kKeyUp, "second"}, {kKeyUp, "first"}, {kKeyUp, "first"},
                 {kKeyDown, "second"}, {kKeyDown, "typing"}, {kKeyDown, "typing"}};
  for (const auto& press : presses) {
    shown().PressKey(SearchControl::Phrase, press.key);
    EXPECT_EQ(shown().Shown(SearchControl::Phrase).text, press.shown_after);
  }
  EXPECT_TRUE(reports.lines.empty());
}

TEST_F(SearchWindowFixture, APhraseFromTheSelectionIsShownSelectedAndACutOneIsSaid) {
  window.ShowWithPhrase("selected words", false);
  EXPECT_TRUE(form().visible());
  EXPECT_EQ(shown().Shown(SearchControl::Phrase).text, "selected words");
  EXPECT_EQ(shown().all_selected(), static_cast<int>(SearchControl::Phrase));
  EXPECT_EQ(shown().caption(), "Vexmira search form");

  window.ShowWithPhrase("long", true);
  EXPECT_EQ(shown().caption(), "Vexmira search form - the selection was cut to 2000 characters");
  window.ShowWithPhrase("short", false);
  EXPECT_EQ(shown().caption(), "Vexmira search form");
}

TEST_F(SearchWindowFixture, SearchingAtOnceUsesTheRememberedEnginesWithoutShowingTheWindow) {
  Store("remember", {{"remember", "1"}, {"google", "0"}, {"bing", "1"}});
  window.SearchFor("at once");
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(*shell.requests[0].parameters, "https://www.bing.com/search?q=\"at once\" ");
  EXPECT_FALSE(form().loaded());
  EXPECT_EQ(store.Read("history", "1"), "at once");

  // An open window stays open with the phrase.
  form().Show();
  window.SearchFor("again");
  EXPECT_TRUE(form().visible());
  EXPECT_EQ(shown().Shown(SearchControl::Phrase).text, "again");
}

}  // namespace
}  // namespace vexmira
