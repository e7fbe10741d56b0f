#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "search/suggestion_sources.h"

namespace vexmira {
namespace {

const std::vector<UserEngine> kUserEngines = {
    {"Wiki", "https://en.wikipedia.org/w/index.php?search={q}", "w",
     "https://en.wikipedia.org/w/api.php?action=opensearch&search={q}"},
    {"No keyword", "https://nk.example/?q={q}", "", "https://nk.example/ac?q={q}"},
    {"No suggestions", "https://ns.example/?q={q}", "ns", ""},
    {"Local", "https://l.example/?q={q}", "Loc", "http://127.0.0.1:8080/ac?q=%s"},
};

// A typo in the table would send every phrase to a wrong or plain-http address.
TEST(BuiltInSuggestions, EachIsAFixedEngineKeywordWithAnAddressThatPassesTheChecks) {
  for (const BuiltInSuggestions& built_in : kBuiltInSuggestions) {
    SCOPED_TRACE(std::string(built_in.keyword));
    EXPECT_EQ(CheckSuggestionTemplate(built_in.suggestion_template), std::nullopt);
    EXPECT_NE(KeywordOwner(built_in.keyword, {}), std::nullopt);
  }
}

TEST(SuggestionAddress, IsTheExpandedTemplateUpTo2048Characters) {
  const std::string google(kBuiltInSuggestions[0].suggestion_template);
  EXPECT_EQ(SuggestionAddress(google, "rain & \"gauge\""),
            "https://suggestqueries.google.com/complete/search?client=firefox&q="
            "rain%20%26%20%22gauge%22");
  EXPECT_EQ(SuggestionAddress("https://s.example/?a={q}&b=%s", "x y"),
            "https://s.example/?a=x%20y&b=x%20y");

  // "https://s.example/?q=" is 21 characters; each "a" stays one, each "é" becomes six.
  const std::string base = "https://s.example/?q={q}";
  EXPECT_EQ(SuggestionAddress(base, std::string(2048 - 21, 'a'))->size(), 2048u);
  EXPECT_EQ(SuggestionAddress(base, std::string(2048 - 20, 'a')), std::nullopt);
  std::string accented;
  for (int i = 0; i < 338; ++i) accented += "\xC3\xA9";  // 21 + 338 * 6 = 2049
  EXPECT_EQ(SuggestionAddress(base, accented), std::nullopt);
  accented.resize(accented.size() - 2);
  EXPECT_NE(SuggestionAddress(base, accented), std::nullopt);
  // The template's own characters count as characters, not bytes.
  const std::string wide = "https://s.example/\xE2\x82\xAC?q={q}";  // one euro sign
  EXPECT_NE(SuggestionAddress(wide, std::string(2048 - 22, 'a')), std::nullopt);
  EXPECT_EQ(SuggestionAddress(wide, std::string(2048 - 21, 'a')), std::nullopt);
}

TEST(SuggestionSources, TheBuiltInsInEngineOrderThenUserEnginesWithKeywordAndTemplate) {
  const std::vector<SuggestionSourceChoice> expected = {
      {"Google", "g", "https://suggestqueries.google.com/complete/search?client=firefox&q={q}"},
      {"Bing", "b", "https://api.bing.com/osjson.aspx?query={q}"},
      {"DuckDuckGo", "d", "https://duckduckgo.com/ac/?q={q}&type=list"},
      {"Brave", "br", "https://search.brave.com/api/suggest?q={q}"},
      {"Wiki", "w", "https://en.wikipedia.org/w/api.php?action=opensearch&search={q}"},
      {"Local", "Loc", "http://127.0.0.1:8080/ac?q=%s"},
  };
  EXPECT_EQ(SuggestionSources(kUserEngines), expected);
  EXPECT_EQ(SuggestionSources({}),
            std::vector<SuggestionSourceChoice>(expected.begin(), expected.begin() + 4));
}

TEST(FindSuggestionSource, Table) {
  struct Case {
    std::string keyword;
    std::optional<std::string> name;  // nothing: no choice
  };
  const Case cases[] = {
      {"g", "Google"},  {"BR", "Brave"}, {"D", "DuckDuckGo"}, {"b", "Bing"},
      {"W", "Wiki"},    {"loc", "Local"},
      {"y", std::nullopt},   // Yahoo offers no suggestion address
      {"dp", std::nullopt},  // nor does Dogpile
      {"ns", std::nullopt},  // a user engine without a suggestion template
      {"", std::nullopt},    // the engine without a keyword cannot be named
      {"zz", std::nullopt},  {"g ", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<SuggestionSourceChoice> found = FindSuggestionSource(c.keyword, kUserEngines);
    EXPECT_EQ(found ? std::optional<std::string>(found->name) : std::nullopt, c.name) << c.keyword;
  }
  EXPECT_EQ(FindSuggestionSource("LOC", kUserEngines)->suggestion_template,
            "http://127.0.0.1:8080/ac?q=%s");
}

}  // namespace
}  // namespace vexmira
