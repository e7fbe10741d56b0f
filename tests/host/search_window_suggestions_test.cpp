#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search_window_fixture.h"
#include "suggestions/suggestion_list_layout.h"

namespace vexmira {
namespace {

struct SuggestionsFixture : SearchWindowFixture {
  SuggestionsFixture() {
    // Newest first: "value 1" is the last search.
    Store("history", {{"1", "Weather Paris"}, {"2", "news"}, {"3", "cheap weather"},
                      {"4", "weather Rome"}, {"5", "flights"}});
    form().Show();
  }
  SuggestionList& list() { return window.suggestions().list(); }
  fake::FakeFormWindow* popup() { return forms.Find(list().form().id()); }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const SuggestionRow& row : list().rows()) rows.push_back(row.phrase);
    return rows;
  }
  void Press(int key, int shift_state = 0) { shown().PressKey(SearchControl::Phrase, key, shift_state); }
  std::string Box() { return shown().Shown(SearchControl::Phrase).text; }
  // The phrase of the last search, as the browser's address for Google got it.
  std::string LastSearch() {
    if (shell.requests.empty() || !shell.requests.back().parameters) return "";
    return *shell.requests.back().parameters;
  }
};

TEST_F(SuggestionsFixture, TypingShowsMatchingHistoryUnderTheBoxBeginningsFirst) {
  shown().Type(SearchControl::Phrase, "WEATHER");
  EXPECT_TRUE(list().open());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Weather Paris", "weather Rome", "cheap weather"}));
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->under(), shown().ControlHandle(SearchControl::Phrase));
  EXPECT_EQ(popup()->under_height(), 3 * kSuggestionRowHeight);
  EXPECT_EQ(popup()->Shown(PhraseLabel(2)).text, "cheap weather");
  EXPECT_EQ(popup()->Shown(TagLabel(2)).text, "History");
  EXPECT_EQ(popup()->Shown(PhraseLabel(3)).text, "");  // beyond the rows: empty and out of sight
  EXPECT_EQ(Box(), "WEATHER");  // the box keeps what was typed

  shown().Type(SearchControl::Phrase, "zzz");
  EXPECT_FALSE(list().open());
  shown().Type(SearchControl::Phrase, "news");  // only itself: nothing to suggest
  EXPECT_FALSE(list().open());
}

TEST_F(SuggestionsFixture, KeysMoveThroughTheListAndTheBoxShowsTheHighlightedPhrase) {
  shown().Type(SearchControl::Phrase, "weather");
  const struct {
    int key;
    int highlighted;
    const char* box;
  } presses[] = {
      {kKeyDown, 0, "Weather Paris"}, {kKeyDown, 1, "weather Rome"},
      {kKeyDown, 2, "cheap weather"}, {kKeyDown, 2, "cheap weather"},  // the last row stays
      {kKeyUp, 1, "weather Rome"},    {kKeyUp, 0, "Weather Paris"},
      {kKeyUp, -1, "weather"},        // back to what was typed
      {kKeyUp, 2, "cheap weather"},   // and from the box to the last row
  };
  for (const auto& press : presses) {
    Press(press.key);
    EXPECT_EQ(list().highlighted(), press.highlighted);
    EXPECT_EQ(Box(), press.box);
    EXPECT_TRUE(list().open());
  }
  EXPECT_EQ(popup()->Shown(PhraseLabel(2)).value, 1);
  EXPECT_EQ(popup()->Shown(TagLabel(2)).value, 1);
  EXPECT_EQ(popup()->Shown(PhraseLabel(1)).value, 0);
  EXPECT_TRUE(shell.requests.empty());  // moving searches nothing
}

TEST_F(SuggestionsFixture, EnterSearchesTheBoxAndAClickSearchesItsRow) {
  shown().Type(SearchControl::Phrase, "weather");
  Press(kKeyDown);
  Press(kKeyDown);
  Press(kKeyReturn);
  EXPECT_FALSE(list().open());
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_NE(LastSearch().find("weather Rome"), std::string::npos) << LastSearch();

  shown().Type(SearchControl::Phrase, "fli");
  popup()->Click(TagLabel(0));  // the whole row takes the click
  EXPECT_FALSE(list().open());
  ASSERT_EQ(shell.requests.size(), 2u);
  EXPECT_NE(LastSearch().find("flights"), std::string::npos) << LastSearch();
  EXPECT_EQ(Box(), "flights");
  EXPECT_EQ(store.Read("history", "1"), "flights");
}

TEST_F(SuggestionsFixture, TheListClosesAndTheWindowStays) {
  const struct {
    const char* how;
    std::function<void()> close;
  } ways[] = {
      {"Esc", [this] { Press(kKeyEscape); }},
      {"emptied box", [this] { shown().Type(SearchControl::Phrase, ""); }},
      {"another window takes the focus", [this] { shown().Deactivate(); }},
      {"the window moves", [this] { shown().Move(); }},
      {"the window closes", [this] { shown().CloseBox(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    form().Show();
    shown().Type(SearchControl::Phrase, "weather");
    ASSERT_TRUE(list().open());
    way.close();
    EXPECT_FALSE(list().open());
  }
  EXPECT_TRUE(shell.requests.empty());
  // With the list closed, Esc is no longer the box's, and Up walks the history again.
  form().Show();
  shown().Type(SearchControl::Phrase, "weather");
  Press(kKeyEscape);
  Press(kKeyUp);
  EXPECT_EQ(Box(), "Weather Paris");
  EXPECT_FALSE(list().open());
  EXPECT_TRUE(form().visible());
}

TEST_F(SuggestionsFixture, ShiftDeleteOnAHistoryRowForgetsThatPhrase) {
  shown().Type(SearchControl::Phrase, "weather");
  Press(kKeyDelete, shift::kShift);  // no row highlighted: the box's own key
  EXPECT_EQ(Rows().size(), 3u);
  Press(kKeyDown);
  Press(kKeyDown);
  Press(kKeyDelete);  // Delete alone is the box's
  EXPECT_EQ(Rows().size(), 3u);
  Press(kKeyDelete, shift::kShift);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Weather Paris", "cheap weather"}));
  EXPECT_EQ(Box(), "weather");
  EXPECT_EQ(list().highlighted(), -1);
  EXPECT_EQ(store.Read("history", "3"), "cheap weather");
  EXPECT_EQ(store.Read("history", "4"), "flights");
  EXPECT_TRUE(reports.lines.empty());
}

TEST_F(SuggestionsFixture, NoHistoryNoRows) {
  Store("default", {{"keephistory", "0"}});
  form().Unload();
  form().Show();
  shown().Type(SearchControl::Phrase, "weather");
  EXPECT_FALSE(list().open());
  Press(kKeyDown);
  EXPECT_EQ(Box(), "weather");
}

}  // namespace
}  // namespace vexmira

namespace vexmira {
namespace {

// A user engine of the test's own offers suggestions, and the user chose it.
struct WebSuggestionsFixture : SuggestionsFixture {
  WebSuggestionsFixture() {
    form().Unload();
    Store("engines", {{"1", "Wiki\thttps://wiki.example/s?q={q}\twk\thttp://127.0.0.1:8080/s?q={q}"}});
    Store("default", {{"suggestfrom", "WK"}});
    form().Show();
  }
  void Wait(int ms) { timers.Advance(std::chrono::milliseconds(ms)); }
  std::vector<std::string> Tags() {
    std::vector<std::string> tags;
    for (std::size_t i = 0; i < list().rows().size(); ++i)
      tags.push_back(popup()->Shown(TagLabel(i)).text);
    return tags;
  }
};

TEST_F(WebSuggestionsFixture, APauseInTheTypingAsksTheEngineAndItsRowsFollowThePastOnes) {
  shown().Type(SearchControl::Phrase, "we");
  Wait(100);
  shown().Type(SearchControl::Phrase, "wea");
  Wait(149);
  EXPECT_EQ(web, nullptr);  // nothing made, let alone sent, before the pause
  Wait(1);
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->addresses, std::vector<std::string>{"http://127.0.0.1:8080/s?q=wea"});

  web->AnswerBody(R"(["wea", ["weather paris", "wear\u0007 ring ", "", "wea"]])");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Weather Paris", "weather Rome", "cheap weather",
                                              "wear ring"}));
  EXPECT_EQ(Tags(), (std::vector<std::string>{"History", "History", "History", "Wiki"}));

  // Enter takes the highlighted web row to the browser, encoded as any phrase.
  Press(kKeyUp);
  Press(kKeyReturn);
  EXPECT_NE(LastSearch().find("wear ring"), std::string::npos) << LastSearch();
  EXPECT_TRUE(reports.lines.empty());
}

TEST_F(WebSuggestionsFixture, ANewerPhraseCancelsTheOlderRequestAndEscStopsIt) {
  shown().Type(SearchControl::Phrase, "we");
  Wait(150);
  ASSERT_TRUE(web != nullptr && web->pending());
  shown().Type(SearchControl::Phrase, "wea");
  EXPECT_FALSE(web->pending());
  EXPECT_EQ(web->cancelled, 1);
  Wait(150);
  EXPECT_EQ(web->pending_address(), "http://127.0.0.1:8080/s?q=wea");
  Press(kKeyEscape);
  EXPECT_FALSE(web->pending());
  shown().Type(SearchControl::Phrase, "weat");
  Press(kKeyEscape);  // before the pause: nothing goes out
  Wait(500);
  EXPECT_EQ(web->addresses.size(), 2u);
}

TEST_F(WebSuggestionsFixture, AnAnswerWhileTheUserIsOnARowKeepsThatRow) {
  shown().Type(SearchControl::Phrase, "weather");
  Wait(150);
  Press(kKeyDown);
  Press(kKeyDown);
  web->AnswerBody(R"([{"phrase": "weather berlin"}, {"phrase": "weather Rome"}])");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Weather Paris", "weather Rome", "cheap weather",
                                              "weather berlin"}));
  EXPECT_EQ(list().highlighted(), 1);
  EXPECT_EQ(Box(), "weather Rome");
}

TEST_F(WebSuggestionsFixture, FailuresGiveNoWebRowsAndAreLoggedOncePerKindWhileTheWindowIsOpen) {
  const struct {
    WebAnswer answer;
    std::size_t lines_after;
  } answers[] = {
      {{WebFailure::TimedOut, 0, "", ""}, 1},
      {{WebFailure::TimedOut, 0, "", ""}, 1},  // the same kind again: no new line
      {{WebFailure::NotOk, 500, "", ""}, 2},
      {{WebFailure::None, 200, "<html>not json</html>", ""}, 3},
      {{WebFailure::Unreachable, 0, "", "WinHTTP error 12029"}, 4},
  };
  for (const auto& a : answers) {
    shown().Type(SearchControl::Phrase, Box() == "weath" ? "weat" : "weath");
    Wait(150);
    web->Answer(a.answer);
    EXPECT_EQ(Rows().size(), 3u);  // the past phrases stay
    EXPECT_EQ(reports.lines.size(), a.lines_after);
  }
  EXPECT_NE(reports.lines[1].find("500"), std::string::npos) << reports.lines[1];
  // The next showing of the window logs them again.
  form().Unload();
  form().Show();
  shown().Type(SearchControl::Phrase, "weath");
  Wait(150);
  web->Answer({WebFailure::TimedOut, 0, "", ""});
  EXPECT_EQ(reports.lines.size(), 5u);
}

TEST_F(WebSuggestionsFixture, APhraseTooLongForTheAddressIsNotSent) {
  std::string phrase;
  for (int i = 0; i < 2000; ++i) phrase += "\u00e9";  // six characters each in the address
  shown().Type(SearchControl::Phrase, phrase);
  Wait(150);
  EXPECT_TRUE(web == nullptr || web->addresses.empty());
  EXPECT_EQ(reports.lines.size(), 1u);
}

// Off, or naming an engine that offers none: typing never makes a request.
TEST_F(WebSuggestionsFixture, WithoutAChosenEngineNothingIsEverSent) {
  for (const char* chosen : {"", "gone", "dp"}) {
    SCOPED_TRACE(chosen);
    form().Unload();
    Store("default", {{"suggestfrom", chosen}});
    form().Show();
    shown().Type(SearchControl::Phrase, "weather");
    Wait(1000);
    EXPECT_EQ(web, nullptr);
    EXPECT_TRUE(list().open());  // the past phrases still come
  }
}

}  // namespace
}  // namespace vexmira
