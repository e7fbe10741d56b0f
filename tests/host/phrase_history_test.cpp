#include <gtest/gtest.h>

#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "settings/phrase_history.h"

namespace vexmira {
namespace {

constexpr char kHistoryKey[] = "Software\\VB and VBA Program Settings\\vexmira\\history";

struct PhraseHistoryFixture : ::testing::Test {
  fake::FakeRegistry registry;
  SettingsStore store{registry, "vexmira"};
  fake::FakeReports reports;
  PhraseHistory history{store, reports};
};

TEST_F(PhraseHistoryFixture, NewestFirstNoRepeatInARowAndAtMostTwenty) {
  for (const char* phrase : {"a", "b", "b", "", "a"}) history.Add(phrase);
  EXPECT_EQ(history.Phrases(), (std::vector<std::string>{"a", "b", "a"}));

  for (int i = 1; i <= 25; ++i) history.Add("p" + std::to_string(i));
  const std::vector<std::string> phrases = history.Phrases();
  ASSERT_EQ(phrases.size(), kHistoryLimit);
  EXPECT_EQ(phrases.front(), "p25");
  EXPECT_EQ(phrases.back(), "p6");
  EXPECT_EQ(store.Read("history", "20"), "p6");
  EXPECT_EQ(store.Read("history", "21"), "");
  EXPECT_TRUE(reports.lines.empty());
}

TEST_F(PhraseHistoryFixture, RemovingAPhraseTakesEveryCopyAndLeavesNoGap) {
  for (const char* phrase : {"old", "gone", "middle", "gone", "new"}) history.Add(phrase);
  EXPECT_TRUE(history.Remove("gone"));
  EXPECT_EQ(history.Phrases(), (std::vector<std::string>{"new", "middle", "old"}));
  EXPECT_EQ(store.Read("history", "3"), "old");
  EXPECT_FALSE(registry.HasValue(RegistryRoot::CurrentUser, kHistoryKey, "4"));
  EXPECT_FALSE(registry.HasValue(RegistryRoot::CurrentUser, kHistoryKey, "5"));

  registry.writes.clear();
  EXPECT_TRUE(history.Remove("not there"));  // nothing to do, nothing written
  EXPECT_TRUE(registry.writes.empty());
  EXPECT_TRUE(reports.lines.empty());

  registry.FindKey(RegistryRoot::CurrentUser, kHistoryKey)->fail_sets = true;
  EXPECT_FALSE(history.Remove("middle"));
  EXPECT_EQ(reports.lines.size(), 1u);
}

TEST_F(PhraseHistoryFixture, OffKeepsNothingAndClearRemovesWhatWasKept) {
  history.Add("kept");
  store.Save("default", "keephistory", "0");
  EXPECT_FALSE(history.enabled());
  history.Add("not kept");
  EXPECT_EQ(history.Phrases(), std::vector<std::string>{});
  history.Clear();
  EXPECT_FALSE(registry.HasValue(RegistryRoot::CurrentUser, kHistoryKey, "1"));
  store.Save("default", "keephistory", "1");
  EXPECT_EQ(history.Phrases(), std::vector<std::string>{});
}

TEST_F(PhraseHistoryFixture, AValueThatIsNotTextIsSkippedAndReported) {
  store.Save("history", "1", "newest");
  registry.SetValue(RegistryRoot::CurrentUser, kHistoryKey, "2", {reg::kDword, {7, 0, 0, 0}});
  store.Save("history", "3", "older");
  EXPECT_EQ(history.Phrases(), (std::vector<std::string>{"newest", "older"}));
  EXPECT_EQ(reports.lines, std::vector<std::string>{"history: value 2 is not text; skipped"});
}

TEST_F(PhraseHistoryFixture, UpGoesToOlderPhrasesAndDownBackToWhatWasTyped) {
  for (const char* phrase : {"old", "middle", "new"}) history.Add(phrase);
  HistoryWalk walk;
  EXPECT_EQ(walk.Newer(), std::nullopt);
  EXPECT_EQ(walk.Older("typed", history), "new");
  EXPECT_EQ(walk.Older("new", history), "middle");
  EXPECT_EQ(walk.Older("middle", history), "old");
  EXPECT_EQ(walk.Older("old", history), std::nullopt);
  EXPECT_EQ(walk.Newer(), "middle");
  EXPECT_EQ(walk.Newer(), "new");
  EXPECT_EQ(walk.Newer(), "typed");
  EXPECT_EQ(walk.Newer(), std::nullopt);
}

}  // namespace
}  // namespace vexmira
