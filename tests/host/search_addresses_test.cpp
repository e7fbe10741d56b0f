#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_reports.h"
#include "search/search_addresses.h"
#include "support/windows_arguments.h"

namespace vexmira {
namespace {

const std::vector<UserEngine> kUserEngines = {
    {"Wiki", "https://en.wikipedia.org/w/index.php?search={q}", "w"},
    {"Maps", "https://maps.example.com/?q=%s", ""},
    {"Docs", "https://docs.example.com/{q}/?again={q}", "docs"},
};

std::vector<std::string> ArgumentsOf(const std::vector<SearchAddress>& addresses) {
  std::vector<std::string> arguments;
  for (const SearchAddress& a : addresses) arguments.push_back(a.argument);
  return arguments;
}

TEST(BuildSearchAddresses, TheSixKeepExactlyTheirPresentForm) {
  const std::string phrases[] = {"cheap flights", "", "a\" --evil \"b", "c# & c++ 100%",
                                 "caf\xC3\xA9 \xF0\x9F\x94\x8E", "a\\\\\"b"};
  for (const std::string& phrase : phrases) {
    for (unsigned mask = 0; mask < 64; ++mask) {
      EngineTicks ticked{};
      for (std::size_t i = 0; i < kEngineCount; ++i) ticked[i] = (mask >> i) & 1;
      std::string present;
      for (std::size_t i = 0; i < kEngineCount; ++i)
        if (ticked[i])
          present += std::string(kSearchEngines[i].prefix) + "\"" + EncodePhrase(phrase) + "\" ";
      const auto addresses = BuildSearchAddresses(phrase, ticked, kUserEngines, {});
      EXPECT_EQ(JoinArguments(addresses), present) << phrase << " " << mask;
    }
  }
}

TEST(BuildSearchAddresses, FixedTickedFirstInTableOrderThenUserTickedInListOrder) {
  const EngineTicks ticked{false, true, false, true, false, false};  // Yahoo, DuckDuckGo
  const auto addresses =
      BuildSearchAddresses("a b", ticked, kUserEngines, {true, false, true});
  const std::vector<SearchAddress> expected = {
      {"Yahoo", "https://search.yahoo.com/search?p=\"a b\""},
      {"DuckDuckGo", "https://duckduckgo.com/?q=\"a b\""},
      {"Wiki", "https://en.wikipedia.org/w/index.php?search=a%20b"},
      {"Docs", "https://docs.example.com/a%20b/?again=a%20b"},
  };
  EXPECT_EQ(addresses, expected);
  const std::string joined = JoinArguments(addresses);
  EXPECT_EQ(joined,
            "https://search.yahoo.com/search?p=\"a b\" https://duckduckgo.com/?q=\"a b\" "
            "https://en.wikipedia.org/w/index.php?search=a%20b "
            "https://docs.example.com/a%20b/?again=a%20b ");
  // The browser sees one argument per address.
  EXPECT_EQ(testing::SplitWindowsArguments(joined),
            (std::vector<std::string>{"https://search.yahoo.com/search?p=a b",
                                      "https://duckduckgo.com/?q=a b",
                                      "https://en.wikipedia.org/w/index.php?search=a%20b",
                                      "https://docs.example.com/a%20b/?again=a%20b"}));
}

TEST(BuildSearchAddresses, TicksMissingForLaterEnginesCountAsClear) {
  const auto addresses = BuildSearchAddresses("x", {}, kUserEngines, {false, true});
  EXPECT_EQ(ArgumentsOf(addresses), std::vector<std::string>{"https://maps.example.com/?q=x"});
  EXPECT_TRUE(BuildSearchAddresses("x", {}, kUserEngines, {}).empty());
  EXPECT_TRUE(BuildSearchAddresses("x", {}, {}, {true, true}).empty());
}

TEST(BuildSearchAddresses, AKeywordSearchesOnlyItsEngineWhateverIsTicked) {
  const EngineTicks all{true, true, true, true, true, true};
  const std::vector<bool> all_user = {true, true, true};
  EXPECT_EQ(ArgumentsOf(BuildSearchAddresses("!w Ada Lovelace", all, kUserEngines, all_user)),
            std::vector<std::string>{"https://en.wikipedia.org/w/index.php?search=Ada%20Lovelace"});
  EXPECT_EQ(ArgumentsOf(BuildSearchAddresses("!DP x y", {}, kUserEngines, {})),
            std::vector<std::string>{"https://www.dogpile.com/serp?q=\"x y\""});
  EXPECT_EQ(ArgumentsOf(BuildSearchAddresses("!g", {}, kUserEngines, {})),
            std::vector<std::string>{"https://www.google.com/search?q=\"\""});
  // No keyword: the ticked engines get the phrase as typed, bang included.
  EXPECT_EQ(ArgumentsOf(BuildSearchAddresses("!yt cats", {false, false, false, true}, kUserEngines,
                                             {true})),
            (std::vector<std::string>{"https://duckduckgo.com/?q=\"!yt cats\"",
                                      "https://en.wikipedia.org/w/index.php?search=%21yt%20cats"}));
}

TEST(Utf16Length, CountsSurrogatePairsAsTwo) {
  EXPECT_EQ(Utf16Length(""), 0u);
  EXPECT_EQ(Utf16Length("abc"), 3u);
  EXPECT_EQ(Utf16Length("\xC3\xA9"), 1u);
  EXPECT_EQ(Utf16Length("\xE6\x97\xA5"), 1u);
  EXPECT_EQ(Utf16Length("\xF0\x9F\x94\x8E"), 2u);
}

// The command line Windows gets for one start, in UTF-16 units with its terminating zero.
std::size_t CommandLineUnits(const std::string& path, const std::string& arguments) {
  return Utf16Length("\"" + path + "\" " + arguments) + 1;
}

SearchAddress Address(std::size_t n, std::size_t length) {
  std::string argument = "https://e" + std::to_string(n) + ".example/?q=";
  argument += std::string(length - argument.size(), 'a' + static_cast<char>(n % 26));
  return {"E" + std::to_string(n), argument};
}

TEST(SplitIntoCommandLines, EveryAddressOnceWholeInOrderWithinTheLimit) {
  const std::string path = "C:\\Program Files\\Br\xC3\xB6wser\\br\xF0\x9F\x94\x8E.exe";
  std::vector<SearchAddress> addresses;
  for (std::size_t n = 0; n < 70; ++n) addresses.push_back(Address(n, 100 + (n * 397) % 2500));
  for (const std::size_t limit : {std::size_t{300}, std::size_t{2700}, std::size_t{5000},
                                  kCommandLineLimit, std::size_t{1000000}}) {
    fake::FakeReports reports;
    const CommandLineBatches batches = SplitIntoCommandLines(path, addresses, reports, limit);
    std::vector<SearchAddress> refused_expected;
    std::string rejoined;
    for (const std::string& arguments : batches.arguments) {
      EXPECT_LE(CommandLineUnits(path, arguments), limit) << limit;
      EXPECT_FALSE(arguments.empty());
      rejoined += arguments;
    }
    // Together the starts send exactly the addresses that fit, each whole, in order.
    std::vector<SearchAddress> sent;
    std::vector<std::size_t> refused;
    for (std::size_t i = 0; i < addresses.size(); ++i) {
      if (CommandLineUnits(path, addresses[i].argument + " ") > limit) refused.push_back(i);
      else sent.push_back(addresses[i]);
    }
    EXPECT_EQ(rejoined, JoinArguments(sent)) << limit;
    EXPECT_EQ(batches.refused, refused) << limit;
    EXPECT_EQ(reports.lines.size(), refused.size()) << limit;
    // As few starts as the order allows: no batch could have taken the next one's first address.
    for (std::size_t b = 0; b + 1 < batches.arguments.size(); ++b) {
      const std::string next_first =
          batches.arguments[b + 1].substr(0, batches.arguments[b + 1].find(' ') + 1);
      EXPECT_GT(CommandLineUnits(path, batches.arguments[b] + next_first), limit) << limit << " " << b;
    }
  }
}

TEST(SplitIntoCommandLines, AllInOneWhenItFits) {
  fake::FakeReports reports;
  const std::vector<SearchAddress> addresses = {{"A", "https://a/?q=1"}, {"B", "https://b/?q=2"}};
  const auto batches = SplitIntoCommandLines("C:\\b.exe", addresses, reports);
  EXPECT_EQ(batches.arguments, std::vector<std::string>{"https://a/?q=1 https://b/?q=2 "});
  EXPECT_TRUE(batches.refused.empty());
  EXPECT_TRUE(reports.lines.empty());
}

TEST(SplitIntoCommandLines, TheLimitIsWindowsCommandLineWithItsTerminatingZero) {
  const std::string path = "C:\\b.exe";  // "C:\b.exe" + space = 11 units, + zero = 12
  const std::size_t room = kCommandLineLimit - 12;  // for arguments and their spaces
  fake::FakeReports reports;
  const std::vector<SearchAddress> exact = {Address(1, room - 1)};
  EXPECT_EQ(SplitIntoCommandLines(path, exact, reports).arguments.size(), 1u);
  EXPECT_TRUE(reports.lines.empty());
  // Two that together fit exactly, and one unit more splits them.
  const std::vector<SearchAddress> two = {Address(1, 16000), Address(2, room - 16002)};
  EXPECT_EQ(SplitIntoCommandLines(path, two, reports).arguments.size(), 1u);
  const std::vector<SearchAddress> two_more = {Address(1, 16000), Address(2, room - 16001)};
  EXPECT_EQ(SplitIntoCommandLines(path, two_more, reports).arguments.size(), 2u);
  EXPECT_TRUE(reports.lines.empty());
}

TEST(SplitIntoCommandLines, AnAddressTooLongAloneIsRefusedAndReportedNotCut) {
  const std::string path = "C:\\b.exe";
  const std::vector<SearchAddress> addresses = {
      Address(1, 50), Address(2, kCommandLineLimit - 11), Address(3, 60)};
  fake::FakeReports reports;
  const auto batches = SplitIntoCommandLines(path, addresses, reports);
  EXPECT_EQ(batches.arguments, std::vector<std::string>{addresses[0].argument + " " +
                                                        addresses[2].argument + " "});
  EXPECT_EQ(batches.refused, std::vector<std::size_t>{1});
  ASSERT_EQ(reports.lines.size(), 1u);
  EXPECT_EQ(reports.lines[0],
            "search: the address for E2 is 32756 characters, too long for a command line; it "
            "was not sent");
}

TEST(SplitIntoCommandLines, NoAddressesStartTheBrowserOnceWithoutArguments) {
  fake::FakeReports reports;
  EXPECT_EQ(SplitIntoCommandLines("C:\\b.exe", {}, reports).arguments,
            std::vector<std::string>{""});
  // Only refused ones: no start at all.
  const std::vector<SearchAddress> too_long = {Address(1, 40000)};
  EXPECT_TRUE(SplitIntoCommandLines("C:\\b.exe", too_long, reports).arguments.empty());
}

TEST(SplitIntoCommandLines, ALongPhraseForManyEnginesNeedsSeveralStarts) {
  // 64 user engines and the six, a phrase of 1,000 non-ASCII characters (9 units each once encoded).
  std::vector<UserEngine> engines;
  for (int i = 1; i <= 64; ++i)
    engines.push_back({"E" + std::to_string(i), "https://e" + std::to_string(i) + ".example/?q={q}", ""});
  std::string phrase;
  for (int i = 0; i < 1000; ++i) phrase += "\xC3\xA9";
  const auto addresses = BuildSearchAddresses(
      phrase, {true, true, true, true, true, true}, engines, std::vector<bool>(64, true));
  ASSERT_EQ(addresses.size(), 70u);
  fake::FakeReports reports;
  const auto batches = SplitIntoCommandLines("C:\\b.exe", addresses, reports);
  EXPECT_GT(batches.arguments.size(), 1u);
  std::string rejoined;
  for (const auto& arguments : batches.arguments) {
    EXPECT_LE(CommandLineUnits("C:\\b.exe", arguments), kCommandLineLimit);
    rejoined += arguments;
  }
  EXPECT_EQ(rejoined, JoinArguments(addresses));
  EXPECT_TRUE(reports.lines.empty());
}

}  // namespace
}  // namespace vexmira
