#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "platform/registry_text.h"
#include "search/engine_store.h"
#include "settings/settings_store.h"

namespace vexmira {
namespace {

constexpr auto kUser = RegistryRoot::CurrentUser;
const std::string kEngines = "Software\\VB and VBA Program Settings\\vexmira\\engines";
const std::string kRemember = "Software\\VB and VBA Program Settings\\vexmira\\remember";

const std::vector<UserEngine> kList = {
    {"Wikip\xC3\xA9" "dia", "https://fr.wikipedia.org/w/index.php?search={q}", "wfr"},
    {"\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x94\x8E", "https://ja.example.jp/?q=%s", ""},
    {"Maps", "https://maps.example.com/?q={q}", "m"},
};

class EngineStoreTest : public ::testing::Test {
 protected:
  void Store(const std::string& name, const std::string& text) {
    registry.SetString(kUser, kEngines, name, text);
  }
  std::vector<UserEngine> Load() { return LoadUserEngines(store, reports); }

  fake::FakeRegistry registry;
  SettingsStore store{registry, "vexmira"};
  fake::FakeReports reports;
};

TEST_F(EngineStoreTest, ASavedListLoadsBackInOrder) {
  ASSERT_EQ(SaveUserEngines(store, kList), std::nullopt);
  EXPECT_EQ(Load(), kList);
  EXPECT_TRUE(reports.lines.empty());
  // One REG_SZ value a line, numbered from 1.
  EXPECT_EQ(registry.FindValue(kUser, kEngines, "1")->type, reg::kSz);
  EXPECT_EQ(registry.StringAt(kUser, kEngines, "1"),
            "Wikip\xC3\xA9" "dia\thttps://fr.wikipedia.org/w/index.php?search={q}\twfr");
  EXPECT_EQ(registry.StringAt(kUser, kEngines, "2"),
            "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x94\x8E\thttps://ja.example.jp/?q=%s");
  EXPECT_FALSE(registry.HasValue(kUser, kEngines, "4"));
}

TEST_F(EngineStoreTest, NothingStoredIsAnEmptyList) {
  EXPECT_TRUE(Load().empty());
  EXPECT_TRUE(reports.lines.empty());
  EXPECT_EQ(registry.open_keys, 0);
}

TEST_F(EngineStoreTest, ReadingStopsAtTheFirstMissingNumber) {
  Store("1", "A\thttps://a.example/?q={q}");
  Store("2", "B\thttps://b.example/?q={q}");
  Store("4", "D\thttps://d.example/?q={q}");
  Store("0", "Z\thttps://z.example/?q={q}");
  const auto engines = Load();
  ASSERT_EQ(engines.size(), 2u);
  EXPECT_EQ(engines[1].name, "B");
  EXPECT_TRUE(reports.lines.empty());
}

TEST_F(EngineStoreTest, InvalidEntriesAreSkippedAndReportedTheRestKept) {
  struct Bad {
    RegistryValue value;
    std::string report;
  };
  const Bad bad[] = {
      {RegistryValue{reg::kDword, {1, 0, 0, 0}},
       "value 1 skipped: it is not a text (REG_SZ) value"},
      {MakeStringValue("A\thttps://a.example/?q={q}", reg::kMultiSz),
       "value 2 skipped: it is not a text (REG_SZ) value"},
      {MakeStringValue("No tab here"), "value 3 skipped: expected a name, a TAB and an address"},
      {MakeStringValue("JS\tjavascript:alert({q})"),
       "value 4 skipped: the address must start with http:// or https://"},
      {MakeStringValue("Arg\thttps://a.example/?q={q} --kiosk"),
       "value 5 skipped: the address must not contain blanks"},
      {MakeStringValue(std::string(65, 'n') + "\thttps://a.example/?q={q}"),
       "value 6 skipped: the name is longer than 64 characters"},
      {MakeStringValue("Huge\thttps://a.example/?q={q}" + std::string(600 * 1024, 'x')),
       "value 7 skipped: it is not a text (REG_SZ) value"},  // over the store's 1 MiB
      {MakeStringValue("Long\thttps://a.example/?q={q}" + std::string(2100, 'x')),
       "value 8 skipped: the address is longer than 2048 characters"},
      {MakeStringValue("Kw\thttps://a.example/?q={q}\tno-dash"),
       "value 9 skipped: the keyword may hold only letters A-Z and digits 0-9"},
  };
  std::vector<std::string> expected_reports;
  std::size_t n = 0;
  for (const Bad& b : bad) {
    registry.SetValue(kUser, kEngines, std::to_string(++n), b.value);
    expected_reports.push_back("search engines: " + b.report);
  }
  Store(std::to_string(++n), "Good\thttps://good.example/?q={q}\tgood");
  Store(std::to_string(++n), "Also\thttps://also.example/{q}");
  EXPECT_EQ(Load(), (std::vector<UserEngine>{{"Good", "https://good.example/?q={q}", "good"},
                                             {"Also", "https://also.example/{q}", ""}}));
  EXPECT_EQ(reports.lines, expected_reports);
}

TEST_F(EngineStoreTest, ATakenKeywordIsReportedAndDroppedTheEngineKept) {
  Store("1", "Mine\thttps://a.example/?q={q}\tG");
  Store("2", "Wiki\thttps://w.example/?q={q}\tw");
  Store("3", "Wiki 2\thttps://w2.example/?q={q}\tW");
  Store("4", "Bravest\thttps://b.example/?q={q}\tbr");
  EXPECT_EQ(Load(), (std::vector<UserEngine>{{"Mine", "https://a.example/?q={q}", ""},
                                             {"Wiki", "https://w.example/?q={q}", "w"},
                                             {"Wiki 2", "https://w2.example/?q={q}", ""},
                                             {"Bravest", "https://b.example/?q={q}", ""}}));
  EXPECT_EQ(reports.lines,
            (std::vector<std::string>{
                "search engines: value 1: the keyword !G is already used by Google; the engine "
                "is kept without a keyword",
                "search engines: value 3: the keyword !W is already used by Wiki; the engine is "
                "kept without a keyword",
                "search engines: value 4: the keyword !br is already used by Brave; the engine "
                "is kept without a keyword"}));
}

TEST_F(EngineStoreTest, SuggestionTemplatesAreStoredAndABadOneIsReportedAndDroppedTheEngineKept) {
  const std::vector<UserEngine> list = {
      {"Wiki", "https://w.example/?q={q}", "w", "https://w.example/ac?q={q}"},
      {"Local", "https://l.example/?q={q}", "", "http://localhost:8080/ac?q=%s"},
  };
  ASSERT_EQ(SaveUserEngines(store, list), std::nullopt);
  EXPECT_EQ(registry.StringAt(kUser, kEngines, "1"),
            "Wiki\thttps://w.example/?q={q}\tw\thttps://w.example/ac?q={q}");
  EXPECT_EQ(registry.StringAt(kUser, kEngines, "2"),
            "Local\thttps://l.example/?q={q}\t\thttp://localhost:8080/ac?q=%s");
  EXPECT_EQ(Load(), list);
  EXPECT_TRUE(reports.lines.empty());

  Store("2", "Local\thttps://l.example/?q={q}\t\thttp://localhost.evil.example/ac?q=%s");
  Store("3", "Plain\thttps://p.example/?q={q}\tp\thttps://p.example/ac");
  EXPECT_EQ(Load(), (std::vector<UserEngine>{list[0],
                                             {"Local", "https://l.example/?q={q}", ""},
                                             {"Plain", "https://p.example/?q={q}", "p"}}));
  EXPECT_EQ(reports.lines,
            (std::vector<std::string>{
                "search engines: value 2: the suggestion address must start with https:// "
                "(http:// only to this computer: 127.0.0.1, localhost or [::1]); the engine is "
                "kept without a suggestion address",
                "search engines: value 3: the suggestion address must contain the placeholder "
                "{q} (or %s) where the phrase goes; the engine is kept without a suggestion "
                "address"}));
  // A list holding a bad one is not saved.
  EXPECT_NE(SaveUserEngines(store, {{"A", "https://a.example/?q={q}", "", "http://a.example/{q}"}}),
            std::nullopt);
  EXPECT_EQ(registry.StringAt(kUser, kEngines, "1"),
            "Wiki\thttps://w.example/?q={q}\tw\thttps://w.example/ac?q={q}");
}

TEST_F(EngineStoreTest, AtMost64AreRead) {
  for (int n = 1; n <= 70; ++n)
    Store(std::to_string(n), "E" + std::to_string(n) + "\thttps://e.example/?q={q}");
  const auto engines = Load();
  ASSERT_EQ(engines.size(), 64u);
  EXPECT_EQ(engines.back().name, "E64");
  EXPECT_EQ(reports.lines, std::vector<std::string>{
                               "search engines: more than 64 engines are stored; value 65 and "
                               "those after it are ignored"});
}

TEST_F(EngineStoreTest, AShorterListDeletesTheValuesAndTicksPastItsEnd) {
  std::vector<UserEngine> five;
  for (int n = 1; n <= 5; ++n)
    five.push_back({"E" + std::to_string(n), "https://e" + std::to_string(n) + ".example/?q={q}", ""});
  ASSERT_EQ(SaveUserEngines(store, five), std::nullopt);
  ASSERT_TRUE(RememberEngineTicks(store, {1, 2, 3, 4, 5}, {true, true, true, true, true}, true));
  const std::vector<UserEngine> two = {five[3], five[0]};
  ASSERT_EQ(SaveUserEngines(store, two), std::nullopt);
  EXPECT_EQ(Load(), two);
  for (const char* gone : {"3", "4", "5"}) EXPECT_FALSE(registry.HasValue(kUser, kEngines, gone));
  EXPECT_TRUE(registry.HasValue(kUser, kRemember, "engine2"));
  for (const char* gone : {"engine3", "engine4", "engine5"})
    EXPECT_FALSE(registry.HasValue(kUser, kRemember, gone)) << gone;
  ASSERT_EQ(SaveUserEngines(store, {}), std::nullopt);
  EXPECT_FALSE(registry.HasValue(kUser, kEngines, "1"));
  EXPECT_FALSE(registry.HasValue(kUser, kRemember, "engine1"));
}

TEST_F(EngineStoreTest, AValueThatAlreadyHoldsTheLineIsNotWrittenAgain) {
  ASSERT_EQ(SaveUserEngines(store, kList), std::nullopt);
  registry.writes.clear();
  std::vector<UserEngine> changed = kList;
  changed[1].keyword = "ja";
  ASSERT_EQ(SaveUserEngines(store, changed), std::nullopt);
  ASSERT_EQ(registry.writes.size(), 1u);
  EXPECT_EQ(registry.writes[0].name, "2");
}

TEST_F(EngineStoreTest, AnInvalidListIsNotSavedAndTheStoredOneStays) {
  ASSERT_EQ(SaveUserEngines(store, kList), std::nullopt);
  registry.writes.clear();
  std::vector<UserEngine> too_many;
  for (int n = 1; n <= 65; ++n)
    too_many.push_back({"E" + std::to_string(n), "https://e.example/?q={q}", ""});
  const struct {
    const char* label;
    std::vector<UserEngine> list;
    std::string reason;
  } cases[] = {
      {"bad address", {kList[0], {"Bad", "file:///{q}", ""}},
       "the list was not saved: Bad: the address must start with http:// or https://"},
      {"fixed keyword", {{"Mine", "https://a.example/?q={q}", "dp"}},
       "the list was not saved: Mine: the keyword !dp is already used by Dogpile"},
      {"keyword twice", {{"A", "https://a.example/?q={q}", "k"}, {"B", "https://b.example/?q={q}", "K"}},
       "the list was not saved: B: the keyword !K is already used by A"},
      {"65 engines", too_many, "the list was not saved: more than 64 engines"},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveUserEngines(store, c.list), c.reason) << c.label;
  EXPECT_TRUE(registry.writes.empty());
  EXPECT_EQ(Load(), kList);
}

TEST_F(EngineStoreTest, AFailedWriteIsNamed) {
  registry.AddKey(kUser, kEngines).fail_sets = true;
  EXPECT_EQ(SaveUserEngines(store, kList),
            "engine 1 (Wikip\xC3\xA9" "dia) could not be written");
  registry.AddKey(kUser, kEngines).fail_sets = false;
  ASSERT_EQ(SaveUserEngines(store, kList), std::nullopt);
  registry.AddKey(kUser, kEngines).fail_sets = true;
  EXPECT_EQ(SaveUserEngines(store, {kList[0]}), "the old engine 2 could not be removed");
  EXPECT_EQ(registry.open_keys, 0);
}

TEST_F(EngineStoreTest, TicksAreRestoredOnlyUnderRemember) {
  registry.SetString(kUser, kRemember, "engine1", "1");
  registry.SetString(kUser, kRemember, "engine2", "0");
  registry.SetString(kUser, kRemember, "engine3", "2");  // grey is no tick
  registry.SetString(kUser, kRemember, "engine5", "1");
  registry.SetValue(kUser, kRemember, "engine6", RegistryValue{reg::kDword, {1, 0, 0, 0}});
  const std::vector<bool> none(6, false);
  EXPECT_EQ(RememberedEngineTicks(store, {1, 2, 3, 4, 5, 6}), none);  // no "remember" at all
  registry.SetString(kUser, kRemember, "remember", "0");
  EXPECT_EQ(RememberedEngineTicks(store, {1, 2, 3, 4, 5, 6}), none);
  registry.SetString(kUser, kRemember, "remember", "1");
  EXPECT_EQ(RememberedEngineTicks(store, {1, 2, 3, 4, 5, 6}),
            (std::vector<bool>{true, false, false, false, true, false}));
  EXPECT_EQ(RememberedEngineTicks(store, {1, 2}), (std::vector<bool>{true, false}));
  EXPECT_TRUE(RememberedEngineTicks(store, {}).empty());
}

TEST_F(EngineStoreTest, TicksAreWrittenOnlyUnderRemember) {
  EXPECT_TRUE(RememberEngineTicks(store, {1, 2, 3}, {true, false, true}, false));
  EXPECT_TRUE(registry.writes.empty());
  EXPECT_TRUE(RememberEngineTicks(store, {1, 2, 3}, {true, false, true}, true));
  EXPECT_EQ(registry.StringAt(kUser, kRemember, "engine1"), "1");
  EXPECT_EQ(registry.StringAt(kUser, kRemember, "engine2"), "0");
  EXPECT_EQ(registry.StringAt(kUser, kRemember, "engine3"), "1");
  registry.SetString(kUser, kRemember, "remember", "1");
  EXPECT_EQ(RememberedEngineTicks(store, {1, 2, 3}), (std::vector<bool>{true, false, true}));
  registry.AddKey(kUser, kRemember).fail_sets = true;
  EXPECT_FALSE(RememberEngineTicks(store, {1}, {true}, true));
}

TEST_F(EngineStoreTest, TickKeysCountFromOne) {
  EXPECT_EQ(EngineTickKey(1), "engine1");
  EXPECT_EQ(EngineTickKey(64), "engine64");
}

// The two additions to the settings store.
TEST_F(EngineStoreTest, FindTellsMissingFromTextFromOtherValues) {
  using P = SettingsStore::Presence;
  EXPECT_EQ(store.Find("engines", "1").presence, P::Missing);  // no section
  Store("1", "text");
  Store("2", "");
  registry.SetValue(kUser, kEngines, "3", RegistryValue{reg::kBinary, {1, 2}});
  registry.SetValue(kUser, kEngines, "4", MakeStringValue("expand", reg::kExpandSz));
  EXPECT_EQ(store.Find("engines", "1").presence, P::Text);
  EXPECT_EQ(store.Find("engines", "1").text, "text");
  EXPECT_EQ(store.Find("engines", "2").presence, P::Text);
  EXPECT_EQ(store.Find("engines", "3").presence, P::NotText);
  EXPECT_EQ(store.Find("engines", "4").text, "expand");
  EXPECT_EQ(store.Find("engines", "5").presence, P::Missing);
  EXPECT_EQ(registry.open_keys, 0);
}

TEST_F(EngineStoreTest, DeleteIsTrueWhenTheValueIsGone) {
  Store("1", "text");
  EXPECT_TRUE(store.Delete("engines", "1"));
  EXPECT_FALSE(registry.HasValue(kUser, kEngines, "1"));
  EXPECT_TRUE(store.Delete("engines", "1"));       // already gone
  EXPECT_TRUE(store.Delete("no section", "1"));
  Store("2", "text");
  registry.AddKey(kUser, kEngines).fail_sets = true;
  EXPECT_FALSE(store.Delete("engines", "2"));
  EXPECT_TRUE(registry.HasValue(kUser, kEngines, "2"));
  registry.AddKey(kUser, kEngines).writable = false;
  EXPECT_FALSE(store.Delete("engines", "2"));
  EXPECT_EQ(registry.open_keys, 0);
}

}  // namespace
}  // namespace vexmira
