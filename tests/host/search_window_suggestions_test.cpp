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
