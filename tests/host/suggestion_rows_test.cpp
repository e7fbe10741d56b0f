#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suggestions/case_fold.h"
#include "suggestions/suggestion_rows.h"

namespace vexmira {
namespace {

using Strings = std::vector<std::string>;

Strings PhrasesOf(const std::vector<SuggestionRow>& rows) {
  Strings phrases;
  for (const SuggestionRow& row : rows) phrases.push_back(row.phrase);
  return phrases;
}

TEST(CaseFold, FoldsTheLettersItNames) {
  const struct {
    const char* text;
    const char* folded;
  } cases[] = {
      {"Hello, World 42!", "hello, world 42!"},
      {"\xC3\x89\xC3\x80\xC3\x9E\xC3\x97", "\xC3\xA9\xC3\xA0\xC3\xBE\xC3\x97"},  // ÉÀÞ×: × has no case
      {"\xC5\xB8\xC2\xB5", "\xC3\xBF\xCE\xBC"},                                   // Ÿ, micro sign
      {"\xC4\x80\xC4\xB9\xC5\x8A\xC5\xB9\xC5\xBF", "\xC4\x81\xC4\xBA\xC5\x8B\xC5\xBA" "s"},  // ĀĹŊŹſ
      {"\xC4\x81\xC4\xBA\xC5\x8B", "\xC4\x81\xC4\xBA\xC5\x8B"},  // already small
      {"\xCE\xA9\xCE\x86\xCE\x8F\xCF\x82", "\xCF\x89\xCE\xAC\xCF\x8E\xCF\x83"},  // ΩΆΏς
      {"\xD0\x9F\xD0\xAF\xD0\x81", "\xD0\xBF\xD1\x8F\xD1\x91"},                 // ПЯЁ
      {"\xC3\x9F\xC4\xB0\xC4\xB1", "\xC3\x9F\xC4\xB0\xC4\xB1"},  // ß, İ, ı stay
      {"\xE4\xB8\xAD\xF0\x9F\x98\x80", "\xE4\xB8\xAD\xF0\x9F\x98\x80"},  // no case
      {"A\xFF" "B", "a\xEF\xBF\xBD" "b"},
  };
  for (const auto& c : cases) EXPECT_EQ(CaseFolded(c.text), c.folded) << c.text;
}

TEST(HistoryRows, BeginningFirstThenInsideEachNewestFirst) {
  const Strings history = {"cheap flights", "flight status", "weather", "Flights to Rome",
                           "my flight", "FLIGHT status", "", "Fli"};
  const struct {
    const char* what;
    std::string typed;
    Strings expected;
  } cases[] = {
      {"lower case", "fli",
       {"flight status", "Flights to Rome", "cheap flights", "my flight"}},
      {"upper case", "FLIGHT",
       {"flight status", "Flights to Rome", "cheap flights", "my flight"}},
      {"a trailing blank narrows", "flight ", {"flight status"}},
      {"inside only", "status", {"flight status"}},
      {"the typed text itself left out", "weather", {}},
      {"the typed text itself, another case", "fLI ", {}},
      {"nothing matches", "zebra", {}},
      {"nothing typed", "", {}},
      {"only blanks typed", "  ", {}},
  };
  for (const auto& c : cases) {
    const std::vector<SuggestionRow> rows = HistoryRows(history, c.typed);
    EXPECT_EQ(PhrasesOf(rows), c.expected) << c.what;
    for (const SuggestionRow& row : rows) EXPECT_EQ(row.source, SuggestionSource::History);
  }
}

TEST(HistoryRows, IgnoresCaseBeyondAscii) {
  const Strings history = {"\xC3\xA9t\xC3\xA9 \xC3\xA0 Paris",    // été à Paris
                           "\xC3\x89TAT",                         // ÉTAT
                           "\xCE\xA9mega",                        // Ωmega
                           "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",  // привет
                           "stra\xC3\x9F" "e"};                   // straße
  const struct {
    std::string typed;
    Strings expected;
  } cases[] = {
      {"\xC3\x89", {"\xC3\xA9t\xC3\xA9 \xC3\xA0 Paris", "\xC3\x89TAT"}},
      {"\xC3\x80 p", {"\xC3\xA9t\xC3\xA9 \xC3\xA0 Paris"}},
      {"\xCF\x89", {"\xCE\xA9mega"}},
      {"\xD0\x9F\xD0\xA0\xD0\x98", {"\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"}},
      {"STRA\xC3\x9F", {"stra\xC3\x9F" "e"}},
  };
  for (const auto& c : cases) EXPECT_EQ(PhrasesOf(HistoryRows(history, c.typed)), c.expected) << c.typed;
}

TEST(HistoryRows, AtMostEightAndTheBeginningsComeFirst) {
  const Strings history = {"x a1", "a2", "x a3", "a4", "a5", "x a6", "a7",
                           "a8", "a9",   "a10",  "x a11", "a12"};
  EXPECT_EQ(PhrasesOf(HistoryRows(history, "a")),
            (Strings{"a2", "a4", "a5", "a7", "a8", "a9", "a10", "a12"}));
  EXPECT_EQ(PhrasesOf(HistoryRows(history, "A1")), (Strings{"a10", "a12", "x a1", "x a11"}));
}

TEST(CleanedSuggestion, RemovesControlsAndTrimsBlanks) {
  const struct {
    std::string raw;
    std::string shown;
  } cases[] = {
      {"  new york  ", "new york"},
      {"new  york", "new  york"},
      {"\tnew york\r\n", "new york"},
      {"new\x01 york\x7F", "new york"},
      {"a\xC2\x80" "b\xC2\x85" "c\xC2\x9F", "abc"},                        // C1 controls
      {"\xC2\xA0\xE3\x80\x80new york\xE2\x80\x83\xE2\x80\xAF", "new york"},  // Unicode blanks
      {" \x01 \x1B[31m red", "[31m red"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {std::string("a\0b", 3), "ab"},
      {"", ""},
      {" \x01\x02\t ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanedSuggestion(c.raw), c.shown) << c.raw;
}

std::vector<SuggestionRow> History(const Strings& phrases) {
  std::vector<SuggestionRow> rows;
  for (const std::string& p : phrases) rows.push_back({p, SuggestionSource::History});
  return rows;
}

TEST(MergedRows, HistoryFirstThenNewWebSuggestions) {
  using S = SuggestionSource;
  const struct {
    const char* what;
    Strings history;
    Strings web;
    std::string typed;
    std::vector<SuggestionRow> expected;
  } cases[] = {
      {"history, then the web in its order",
       {"rome trip"},
       {"rome", "rome weather", "rome italy"},
       "rom",
       {{"rome trip", S::History}, {"rome", S::Web}, {"rome weather", S::Web},
        {"rome italy", S::Web}}},
      {"the typed text is no row",
       {},
       {"Rome", " ROME\t", "rome map"},
       "rome ",
       {{"rome map", S::Web}}},
      {"a history phrase is not repeated",
       {"Rome Trip"},
       {"rome trip", "rome map"},
       "ro",
       {{"Rome Trip", S::History}, {"rome map", S::Web}}},
      {"compared as they show",
       {"rome\x01 map"},
       {"Rome map", "rome maps\t"},
       "r",
       {{"rome\x01 map", S::History}, {"rome maps", S::Web}}},
      {"repeats among the web rows",
       {},
       {"a b", "A B", "a b\x01", " a b"},
       "a",
       {{"a b", S::Web}}},
      {"cleaned, empty ones dropped",
       {},
       {"\tfoo bar\n", "\x01", "  ", ""},
       "foo",
       {{"foo bar", S::Web}}},
      {"the limit counts the history rows",
       {"h1", "h2", "h3"},
       {"w1", "w2", "w3", "w4", "w5", "w6", "w7"},
       "x",
       {{"h1", S::History}, {"h2", S::History}, {"h3", S::History}, {"w1", S::Web},
        {"w2", S::Web}, {"w3", S::Web}, {"w4", S::Web}, {"w5", S::Web}}},
      {"dropped ones do not count against the limit",
       {"h1", "h2", "h3", "h4", "h5", "h6"},
       {"h1", "", "H2", "w1", "w2", "w3"},
       "x",
       {{"h1", S::History}, {"h2", S::History}, {"h3", S::History}, {"h4", S::History},
        {"h5", S::History}, {"h6", S::History}, {"w1", S::Web}, {"w2", S::Web}}},
      {"full history leaves no room",
       {"h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9"},
       {"w1"},
       "x",
       {{"h1", S::History}, {"h2", S::History}, {"h3", S::History}, {"h4", S::History},
        {"h5", S::History}, {"h6", S::History}, {"h7", S::History}, {"h8", S::History}}},
      {"nothing at all", {}, {}, "x", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(MergedRows(History(c.history), c.web, c.typed), c.expected)
      << c.what;
}

}  // namespace
}  // namespace vexmira
