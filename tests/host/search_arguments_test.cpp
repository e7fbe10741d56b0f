#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "search/search_addresses.h"
#include "search/search_engines.h"
#include "support/windows_arguments.h"

namespace vexmira {
namespace {

constexpr EngineTicks kNone{};
constexpr EngineTicks kAll{true, true, true, true, true, true};
constexpr EngineTicks kGoogleBing{true, false, true, false, false, false};
constexpr EngineTicks kDogpile{false, false, false, false, false, true};

// The argument string a search of the six gives the browser (and the clipboard).
std::string ArgumentString(std::string_view phrase, const EngineTicks& ticked) {
  return JoinArguments(BuildSearchAddresses(phrase, ticked, {}, {}));
}

struct ArgumentsCase {
  const char* label;
  std::string phrase;
  EngineTicks ticked;
  std::string expected;
};

TEST(SearchArgumentString, Table) {
  const ArgumentsCase cases[] = {
      {"two engines", "cheap flights", kGoogleBing,
       "https://www.google.com/search?q=\"cheap flights\" "
       "https://www.bing.com/search?q=\"cheap flights\" "},
      {"only Dogpile", "abc", kDogpile, "https://www.dogpile.com/serp?q=\"abc\" "},
      {"all six in table order", "x", kAll,
       "https://www.google.com/search?q=\"x\" https://search.yahoo.com/search?p=\"x\" "
       "https://www.bing.com/search?q=\"x\" https://duckduckgo.com/?q=\"x\" "
       "https://search.brave.com/search?q=\"x\" https://www.dogpile.com/serp?q=\"x\" "},
      {"no engine", "abc", kNone, ""},
      {"empty phrase", "", kDogpile, "https://www.dogpile.com/serp?q=\"\" "},
      {"blanks kept inside the quotes", "  a b  ", kDogpile,
       "https://www.dogpile.com/serp?q=\"  a b  \" "},
      {"untouched design text", "Search phrase", kDogpile,
       "https://www.dogpile.com/serp?q=\"Search phrase\" "},
      {"quote cannot end the argument", "a\" --evil \"b", kDogpile,
       "https://www.dogpile.com/serp?q=\"a%22 --evil %22b\" "},
      {"backslashes before a quote", "a\\\\\"b", kDogpile,
       "https://www.dogpile.com/serp?q=\"a%5C%5C%22b\" "},
      {"characters that change the address", "c# & c++ 100%", kDogpile,
       "https://www.dogpile.com/serp?q=\"c%23 %26 c%2B%2B 100%25\" "},
      {"control characters", "a\r\nb\tc", kDogpile,
       "https://www.dogpile.com/serp?q=\"a%0D%0Ab%09c\" "},
      {"non-ASCII stays as typed", "caf\xC3\xA9 \xE6\x97\xA5", kDogpile,
       "https://www.dogpile.com/serp?q=\"caf\xC3\xA9 \xE6\x97\xA5\" "},
  };
  for (const auto& c : cases) EXPECT_EQ(ArgumentString(c.phrase, c.ticked), c.expected) << c.label;
}

TEST(SearchArgumentString, GreyStateIsNotATick) {
  // The window turns check box values into ticks with "== 1"; grey (2) must not contribute.
  const int values[kEngineCount] = {2, 0, 1, 2, 0, 0};
  EngineTicks ticked{};
  for (std::size_t i = 0; i < kEngineCount; ++i) ticked[i] = values[i] == 1;
  EXPECT_EQ(ArgumentString("q", ticked), "https://www.bing.com/search?q=\"q\" ");
}

// Any phrase gives exactly one browser argument per ticked engine, equal to the
// engine's prefix followed by the encoded phrase.
TEST(SearchArgumentString, EveryPhraseGivesOneArgumentPerTickedEngine) {
  const std::string alphabet[] = {"\"", "\\", "\\\\", "\\\\\\\"", "%", "#", "&", "+", "\r", "\n",
                                  "\t", " ", "  ", "a", "Z", "0", "=", "?", "'", "^", "\xC3\xA9",
                                  "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\x7F", std::string(1, '\0')};
  std::mt19937 random(20261212);
  for (int round = 0; round < 5000; ++round) {
    std::string phrase;
    const int length = std::uniform_int_distribution<int>(0, 24)(random);
    for (int k = 0; k < length; ++k)
      phrase += alphabet[std::uniform_int_distribution<std::size_t>(0, std::size(alphabet) - 1)(random)];
    EngineTicks ticked{};
    for (auto& t : ticked) t = std::bernoulli_distribution(0.5)(random);

    const auto args = testing::SplitWindowsArguments(ArgumentString(phrase, ticked));
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < kEngineCount; ++i)
      if (ticked[i]) expected.push_back(std::string(kSearchEngines[i].prefix) + EncodePhrase(phrase));
    ASSERT_EQ(args, expected) << "phrase: " << phrase;
  }
}

TEST(EncodePhrase, LeavesOrdinaryTextAlone) {
  const std::string ordinary = "cheap flights to Z\xC3\xBCrich (2 adults) - 'now'!";
  EXPECT_EQ(EncodePhrase(ordinary), ordinary);
}

TEST(CommandLineSplitter, FollowsTheDocumentedRules) {
  // The oracle itself must be right, or the property above proves nothing.
  using testing::SplitWindowsArguments;
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitWindowsArguments("a b\tc"), (V{"a", "b", "c"}));
  EXPECT_EQ(SplitWindowsArguments("\"a b\" c"), (V{"a b", "c"}));
  EXPECT_EQ(SplitWindowsArguments("x=\"a b\"c d"), (V{"x=a bc", "d"}));
  EXPECT_EQ(SplitWindowsArguments("a\\\\b"), (V{"a\\\\b"}));
  EXPECT_EQ(SplitWindowsArguments("a\\\\\"b c\""), (V{"a\\b c"}));
  EXPECT_EQ(SplitWindowsArguments("a\\\"b c"), (V{"a\"b", "c"}));
  EXPECT_EQ(SplitWindowsArguments("\"a\"\"b\""), (V{"a\"b"}));
  EXPECT_EQ(SplitWindowsArguments("\"\""), (V{""}));
  EXPECT_EQ(SplitWindowsArguments("  "), V{});
}

}  // namespace
}  // namespace vexmira
