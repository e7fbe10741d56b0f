#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/engine_import.h"

namespace vexmira {
namespace {

const std::vector<UserEngine> kExisting = {
    {"Wiki", "https://en.wikipedia.org/w/index.php?search={q}", "w"},
    {"Maps", "https://maps.example.com/?q={q}", ""},
};

TEST(ImportEngines, GoodLinesAreAddedBadAndDuplicateOnesRejectedByNumber) {
  const std::string file =
      "# my engines\n"                                              // 1
      "\n"                                                          // 2
      "Rust docs\thttps://docs.rs/releases/search?query={q}\trs\n"  // 3 good
      "   # indented comment\n"                                     // 4
      "Broken line without tab\n"                                   // 5
      "Evil\thttps://e.example/?q={q} --new-window\n"               // 6
      "JS\tjavascript:alert({q})\n"                                 // 7
      "wiki\thttps://other.example/?q={q}\n"                        // 8 name in the list
      "Wiki FR\thttps://fr.wikipedia.org/?search={q}\tW\n"          // 9 keyword in the list
      "Dogs\thttps://dogs.example/?q={q}\tdp\n"                     // 10 fixed keyword
      "RUST DOCS\thttps://x.example/?q={q}\n"                       // 11 name earlier in the file
      "Crates\thttps://crates.io/search?q=%s\tRS\n"                 // 12 keyword earlier in the file
      "Caf\xC3\xA9 \xF0\x9F\x94\x8E\thttps://caf\xC3\xA9.example/{q}\n"  // 13 good, non-ASCII
      "  \t \n"                                                     // 14 blank
      "Last\thttps://last.example/?q={q}\tlast";                    // 15 good, no line end
  const EngineImport result = ImportEngines(file, kExisting);
  EXPECT_EQ(result.refused, std::nullopt);
  EXPECT_EQ(result.added, 3u);
  std::vector<UserEngine> expected = kExisting;
  expected.push_back({"Rust docs", "https://docs.rs/releases/search?query={q}", "rs"});
  expected.push_back({"Caf\xC3\xA9 \xF0\x9F\x94\x8E", "https://caf\xC3\xA9.example/{q}", ""});
  expected.push_back({"Last", "https://last.example/?q={q}", "last"});
  EXPECT_EQ(result.engines, expected);
  const std::vector<RejectedLine> rejected = {
      {5, "expected a name, a TAB and an address"},
      {6, "the address must not contain blanks"},
      {7, "the address must start with http:// or https://"},
      {8, "an engine named \"Wiki\" is already in the list"},
      {9, "the keyword !W is already used by Wiki"},
      {10, "the keyword !dp is already used by Dogpile"},
      {11, "an engine named \"Rust docs\" is already on line 3"},
      {12, "the keyword !RS is already used by Rust docs"},
  };
  EXPECT_EQ(result.rejected, rejected);
}

TEST(ImportEngines, CrlfAndAByteOrderMarkAreAccepted) {
  const std::string file =
      "\xEF\xBB\xBF# header\r\nA\thttps://a.example/?q={q}\ta\r\n\r\nB\thttps://b.example/{q}\r\n";
  const EngineImport result = ImportEngines(file, {});
  EXPECT_EQ(result.engines, (std::vector<UserEngine>{{"A", "https://a.example/?q={q}", "a"},
                                                     {"B", "https://b.example/{q}", ""}}));
  EXPECT_TRUE(result.rejected.empty());
}

TEST(ImportEngines, AnEmptyFileAddsNothing) {
  for (const std::string file : {"", "\xEF\xBB\xBF", "\n\n# nothing\n"}) {
    const EngineImport result = ImportEngines(file, kExisting);
    EXPECT_EQ(result.refused, std::nullopt);
    EXPECT_EQ(result.engines, kExisting);
    EXPECT_EQ(result.added, 0u);
    EXPECT_TRUE(result.rejected.empty());
  }
}

TEST(ImportEngines, FilesThatAreNotUtf8TextAreRefusedWholeAndTheListKept) {
  std::string binary = "\x89PNG\r\n\x1A\n";
  binary += std::string("\0\0\0\rIHDR", 8);
  std::string big;
  while (big.size() <= kMaxImportBytes) big += "A\thttps://a.example/?q={q}\n";
  const struct {
    const char* label;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"binary data named .txt", binary, "the file holds binary data (zero bytes), not text"},
      {"a zero byte in a good line", std::string("A\thttps://a.example/?q={q}\0\n", 28),
       "the file holds binary data (zero bytes), not text"},
      {"Latin-1", "Caf\xE9\thttps://a.example/?q={q}\n", "the file is not UTF-8 text"},
      {"cut UTF-8 sequence at the end", "A\thttps://a.example/?q={q}\n\xE6\x97",
       "the file is not UTF-8 text"},
      {"UTF-16 LE", std::string("\xFF\xFE" "A\0", 4), "the file is UTF-16 text; save it as UTF-8"},
      {"UTF-16 BE", std::string("\xFE\xFF\0A", 4), "the file is UTF-16 text; save it as UTF-8"},
      {"over 1 MiB", big, "the file is larger than 1 MiB"},
  };
  for (const auto& c : cases) {
    const EngineImport result = ImportEngines(c.bytes, kExisting);
    EXPECT_EQ(result.refused, c.reason) << c.label;
    EXPECT_EQ(result.engines, kExisting) << c.label;
    EXPECT_EQ(result.added, 0u) << c.label;
    EXPECT_TRUE(result.rejected.empty()) << c.label;
  }
  // Exactly 1 MiB is still read.
  std::string at_limit = "# " + std::string(kMaxImportBytes - 3, 'x') + "\n";
  ASSERT_EQ(at_limit.size(), kMaxImportBytes);
  EXPECT_EQ(ImportEngines(at_limit, {}).refused, std::nullopt);
}

TEST(ImportEngines, A10000LineFileFillsTheListTo64AndRejectsTheRest) {
  std::string file;
  for (int n = 1; n <= 10000; ++n)
    file += "E" + std::to_string(n) + "\thttps://e" + std::to_string(n) + ".example/?q={q}\n";
  ASSERT_LT(file.size(), kMaxImportBytes);
  const EngineImport result = ImportEngines(file, kExisting);
  EXPECT_EQ(result.refused, std::nullopt);
  ASSERT_EQ(result.engines.size(), 64u);
  EXPECT_EQ(result.added, 62u);
  EXPECT_EQ(result.engines.back().name, "E62");
  ASSERT_EQ(result.rejected.size(), 10000u - 62u);
  EXPECT_EQ(result.rejected.front(), (RejectedLine{63, "more than 64 engines"}));
  EXPECT_EQ(result.rejected.back(), (RejectedLine{10000, "more than 64 engines"}));
}

TEST(ImportEngines, AnInvalidLineIsRejectedForItsOwnReasonEvenWhenTheListIsFull) {
  std::vector<UserEngine> full;
  for (int n = 1; n <= 64; ++n)
    full.push_back({"E" + std::to_string(n), "https://e.example/?q={q}", ""});
  const EngineImport result =
      ImportEngines("Bad\tftp://x/{q}\nGood\thttps://g.example/{q}\n", full);
  EXPECT_EQ(result.engines, full);
  EXPECT_EQ(result.rejected,
            (std::vector<RejectedLine>{{1, "the address must start with http:// or https://"},
                                       {2, "more than 64 engines"}}));
}

TEST(ImportEngines, ABadSuggestionTemplateLeavesTheEngineInWithoutIt) {
  const std::string file =
      "Docs\thttps://docs.example/?q={q}\tdo\thttps://docs.example/ac?q={q}\n"   // 1 kept whole
      "Sneaky\thttps://s.example/?q={q}\t\thttp://127.0.0.1@evil.example/{q}\n"  // 2 without it
      "Dup\thttps://en.wikipedia.org/?q={q}\tw\tnot an address\n";               // 3 keyword taken
  const EngineImport result = ImportEngines(file, kExisting);
  std::vector<UserEngine> expected = kExisting;
  expected.push_back({"Docs", "https://docs.example/?q={q}", "do", "https://docs.example/ac?q={q}"});
  expected.push_back({"Sneaky", "https://s.example/?q={q}", ""});
  EXPECT_EQ(result.engines, expected);
  EXPECT_EQ(result.added, 2u);
  EXPECT_EQ(result.rejected,
            (std::vector<RejectedLine>{{3, "the keyword !w is already used by Wiki"}}));
  EXPECT_EQ(result.without_suggestions,
            (std::vector<RejectedLine>{
                {2, "the suggestion address must start with https:// (http:// only to this "
                    "computer: 127.0.0.1, localhost or [::1])"}}));
}

TEST(ExportEngines, WritesTheStoreFormatThatImportReadsBack) {
  const std::vector<UserEngine> list = {
      kExisting[0], kExisting[1],
      {"Caf\xC3\xA9 \xF0\x9F\x94\x8E", "https://caf\xC3\xA9.example/?a=%20&q=%s", "cafe"},
      {"Local", "https://l.example/?q={q}", "", "http://[::1]:8080/ac?q={q}"},
  };
  const std::string text = ExportEngines(list);
  EXPECT_EQ(text,
            "# Vexmira search engines: name<TAB>address[<TAB>keyword], one engine a line;\r\n"
            "# {q} in the address is replaced by the search phrase.\r\n"
            "Wiki\thttps://en.wikipedia.org/w/index.php?search={q}\tw\r\n"
            "Maps\thttps://maps.example.com/?q={q}\r\n"
            "Caf\xC3\xA9 \xF0\x9F\x94\x8E\thttps://caf\xC3\xA9.example/?a=%20&q=%s\tcafe\r\n"
            "Local\thttps://l.example/?q={q}\t\thttp://[::1]:8080/ac?q={q}\r\n");
  const EngineImport back = ImportEngines(text, {});
  EXPECT_EQ(back.engines, list);
  EXPECT_TRUE(back.rejected.empty());
  // Importing the same file again adds nothing and names every line as a duplicate.
  const EngineImport again = ImportEngines(text, list);
  EXPECT_EQ(again.engines, list);
  EXPECT_EQ(again.rejected.size(), 4u);
  // An empty list is the header alone, which imports as nothing.
  const EngineImport empty = ImportEngines(ExportEngines({}), {});
  EXPECT_TRUE(empty.engines.empty());
  EXPECT_TRUE(empty.rejected.empty());
}

}  // namespace
}  // namespace vexmira
