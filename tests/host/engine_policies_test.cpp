#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_reports.h"
#include "search/engine_policies.h"

namespace vexmira {
namespace {

TEST(OrgEngines, EntriesFollowTheirNumbersAndAFailingOneIsSkippedAndSaid) {
  fake::FakeReports reports;
  const StoredEngines org = ParseOrgEngines(
      {{1, "Wiki\thttps://wiki.example/find?q={q}\tw"},
       {2, "Broken\tftp://files.example/{q}"},
       {3, "Tickets\thttps://tickets.example/?id={q}\tt\thttps://tickets.example/s?q={q}"},
       {5, "no tab here"},
       {6, "Code\thttps://code.example/?q={q}\t\thttp://code.example/s?q={q}"}},
      reports);
  EXPECT_EQ(org.engines,
            (std::vector<UserEngine>{
                {"Wiki", "https://wiki.example/find?q={q}", "w", ""},
                {"Tickets", "https://tickets.example/?id={q}", "t", "https://tickets.example/s?q={q}"},
                {"Code", "https://code.example/?q={q}", "", ""}}));
  EXPECT_EQ(org.numbers, (std::vector<std::size_t>{1, 3, 6}));
  ASSERT_EQ(reports.lines.size(), 3u);
  EXPECT_EQ(reports.lines[0].rfind("policies: Engines\\2 skipped: ", 0), 0u) << reports.lines[0];
  EXPECT_EQ(reports.lines[1].rfind("policies: Engines\\5 skipped: ", 0), 0u) << reports.lines[1];
  EXPECT_EQ(reports.lines[2].rfind("policies: Engines\\6: ", 0), 0u) << reports.lines[2];
}

TEST(OrgEngines, AKeywordAlreadyTakenIsDroppedAndTheEngineKept) {
  fake::FakeReports reports;
  const StoredEngines org = ParseOrgEngines({{1, "Yard\thttps://yard.example/?q={q}\tY"},
                                             {2, "Wiki\thttps://wiki.example/?q={q}\tw"},
                                             {3, "Web\thttps://web.example/?q={q}\tW"}},
                                            reports);
  ASSERT_EQ(org.engines.size(), 3u);
  EXPECT_EQ(org.engines[0].keyword, "");
  EXPECT_EQ(org.engines[1].keyword, "w");
  EXPECT_EQ(org.engines[2].keyword, "");
  EXPECT_EQ(reports.lines,
            (std::vector<std::string>{
                "policies: Engines\\1: the keyword !Y is already used by Yahoo; the engine is kept "
                "without a keyword",
                "policies: Engines\\3: the keyword !W is already used by Wiki; the engine is kept "
                "without a keyword"}));
}

TEST(DisabledEngines, KeywordsInAnyCaseBetweenAnyBlanksUnknownWordsSaid) {
  struct Case {
    const char* text;
    EngineTicks disabled;
    std::vector<std::string> reports;
  };
  const std::vector<Case> cases = {
      {"y dp", {false, true, false, false, false, true}, {}},
      {"  G\tBR  ", {true, false, false, false, true, false}, {}},
      {"g y b d br dp", {true, true, true, true, true, true}, {}},
      {"b b", {false, false, true, false, false, false}, {}},
      {"yahoo d, x", {false, false, false, false, false, false},
       {"policies: DisabledEngines: \"yahoo\" is not the keyword of a built-in engine; ignored",
        "policies: DisabledEngines: \"d,\" is not the keyword of a built-in engine; ignored",
        "policies: DisabledEngines: \"x\" is not the keyword of a built-in engine; ignored"}},
      {"", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fake::FakeReports reports;
    EXPECT_EQ(ParseDisabledEngines(c.text, reports), c.disabled);
    EXPECT_EQ(reports.lines, c.reports);
  }
}

TEST(UsableUserEngines, NoneWhenNotAllowedAndAKeywordAnOrgEngineHasIsLost) {
  const StoredEngines user{{{"Mine", "https://mine.example/?q={q}", "w", ""},
                            {"Other", "https://other.example/?q={q}", "o", ""}},
                           {1, 3}};
  Policies values;
  values.engines = {{1, "Wiki\thttps://wiki.example/?q={q}\tW"}};
  fake::FakeReports reports;
  ActivePolicies policies = InterpretPolicies(values, reports);
  EXPECT_TRUE(reports.lines.empty());

  const StoredEngines usable = UsableUserEngines(user, policies, reports);
  EXPECT_EQ(usable.numbers, user.numbers);
  ASSERT_EQ(usable.engines.size(), 2u);
  EXPECT_EQ(usable.engines[0].keyword, "");
  EXPECT_EQ(usable.engines[1].keyword, "o");
  EXPECT_EQ(reports.lines,
            std::vector<std::string>{
                "policies: Mine loses its keyword !w while the organisation's engine Wiki has it"});

  for (const bool allowed : {false, true}) {
    policies.values.allow_user_engines = allowed;
    EXPECT_EQ(UsableUserEngines(user, policies, reports).engines.size(), allowed ? 2u : 0u);
  }
}

}  // namespace
}  // namespace vexmira
