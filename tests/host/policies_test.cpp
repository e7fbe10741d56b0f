#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "platform/registry_text.h"
#include "policies/policies.h"
#include "policies/policy_table.h"

namespace vexmira {
namespace {

using fake::FakeRegistry;
constexpr auto kCu = RegistryRoot::CurrentUser;
constexpr auto kLm = RegistryRoot::LocalMachine;
const std::string kKey(kPolicyKey);
const std::string kEnginesKey = kKey + "\\Engines";

RegistryValue Dword(std::uint32_t number) {
  return {reg::kDword,
          {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
           static_cast<std::uint8_t>(number >> 16), static_cast<std::uint8_t>(number >> 24)}};
}

RegistryValue Text(const std::string& text) { return MakeStringValue(text); }

// One policy with a usable value, and where the read result shows it.
struct PolicyCase {
  const char* name;
  RegistryValue value;
  Policies expected;
};

Policies With(void (*set)(Policies&)) {
  Policies p;
  set(p);
  return p;
}

std::vector<PolicyCase> EveryPolicy() {
  return {
      {"DisabledEngines", Text("y dp"), With([](Policies& p) { p.disabled_engines = "y dp"; })},
      {"AllowUserEngines", Dword(0), With([](Policies& p) { p.allow_user_engines = false; })},
      {"Suggestions", Dword(0), With([](Policies& p) { p.suggestions = false; })},
      {"SuggestionsFrom", Text("b"), With([](Policies& p) { p.suggestions_from = "b"; })},
      {"Browser", Text("C:\\Org\\browser.exe"),
       With([](Policies& p) { p.browser = "C:\\Org\\browser.exe"; })},
      {"PrivateWindow", Dword(1), With([](Policies& p) { p.private_window = true; })},
      {"NewWindow", Dword(0), With([](Policies& p) { p.new_window = false; })},
      {"AllowKillBrowser", Dword(0), With([](Policies& p) { p.allow_kill_browser = false; })},
      {"KeepHistory", Dword(0), With([](Policies& p) { p.keep_history = false; })},
      {"StartWithWindows", Dword(1), With([](Policies& p) { p.start_with_windows = true; })},
  };
}

TEST(ReadPolicies, NothingSetReadsAsNoPolicyAndReportsNothing) {
  FakeRegistry registry;
  fake::FakeReports reports;
  EXPECT_EQ(ReadPolicies(registry, reports), Policies{});
  EXPECT_TRUE(reports.lines.empty());
}

TEST(ReadPolicies, EveryValueIsReadFromEitherScope) {
  for (const RegistryRoot root : {kLm, kCu}) {
    for (const PolicyCase& c : EveryPolicy()) {
      SCOPED_TRACE(std::string(c.name) + (root == kLm ? " machine" : " user"));
      FakeRegistry registry;
      fake::FakeReports reports;
      registry.SetValue(root, kKey, c.name, c.value);
      const Policies read = ReadPolicies(registry, reports);
      EXPECT_EQ(read, c.expected);
      EXPECT_EQ(read.SetNames(), std::vector<std::string>{c.name});
      EXPECT_TRUE(reports.lines.empty());
    }
  }
}

TEST(ReadPolicies, EveryFlagReadsBothZeroAndOne) {
  for (const PolicySpec& spec : kPolicies) {
    if (spec.kind != PolicyKind::Flag) continue;
    for (const std::uint32_t number : {0u, 1u}) {
      SCOPED_TRACE(std::string(spec.name) + " " + std::to_string(number));
      FakeRegistry registry;
      fake::FakeReports reports;
      registry.SetValue(kCu, kKey, std::string(spec.name), Dword(number));
      Policies read = ReadPolicies(registry, reports);
      // The one flag set holds the number; clearing it leaves nothing set.
      std::vector<std::optional<bool>*> flags{
          &read.allow_user_engines, &read.suggestions,        &read.private_window,
          &read.new_window,         &read.allow_kill_browser, &read.keep_history,
          &read.start_with_windows};
      int found = 0;
      for (std::optional<bool>* flag : flags)
        if (flag->has_value()) {
          EXPECT_EQ(**flag, number == 1);
          flag->reset();
          ++found;
        }
      EXPECT_EQ(found, 1);
      EXPECT_EQ(read, Policies{});
    }
  }
}

TEST(ReadPolicies, TheMachineWinsForEachValueAndTheUserFillsTheRest) {
  FakeRegistry registry;
  fake::FakeReports reports;
  registry.SetValue(kLm, kKey, "Browser", Text("C:\\Machine\\browser.exe"));
  registry.SetValue(kCu, kKey, "Browser", Text("C:\\User\\browser.exe"));
  registry.SetValue(kLm, kKey, "KeepHistory", Dword(1));
  registry.SetValue(kCu, kKey, "KeepHistory", Dword(0));
  registry.SetValue(kCu, kKey, "NewWindow", Dword(1));
  registry.SetString(kLm, kEnginesKey, "1", "Wiki\thttps://wiki.example/?q={q}");
  registry.SetString(kCu, kEnginesKey, "1", "Mine\thttps://mine.example/?q={q}");
  registry.SetString(kCu, kEnginesKey, "2", "Also\thttps://also.example/?q={q}");

  const Policies read = ReadPolicies(registry, reports);
  EXPECT_EQ(read.browser, "C:\\Machine\\browser.exe");
  EXPECT_EQ(read.keep_history, true);
  EXPECT_EQ(read.new_window, true);
  EXPECT_EQ(read.engines,
            (std::vector<PolicyListEntry>{{1, "Wiki\thttps://wiki.example/?q={q}"}}));
  EXPECT_TRUE(reports.lines.empty());
}

TEST(ReadPolicies, AMachineValueThatIsIgnoredLeavesTheUsersValue) {
  FakeRegistry registry;
  fake::FakeReports reports;
  registry.SetValue(kLm, kKey, "AllowKillBrowser", Dword(7));
  registry.SetValue(kCu, kKey, "AllowKillBrowser", Dword(0));
  registry.SetValue(kLm, kEnginesKey, "1", Dword(1));
  registry.SetString(kCu, kEnginesKey, "1", "Mine\thttps://mine.example/?q={q}");

  const Policies read = ReadPolicies(registry, reports);
  EXPECT_EQ(read.allow_kill_browser, false);
  EXPECT_EQ(read.engines,
            (std::vector<PolicyListEntry>{{1, "Mine\thttps://mine.example/?q={q}"}}));
  EXPECT_EQ(reports.lines,
            (std::vector<std::string>{
                "policies: HKEY_LOCAL_MACHINE Engines\\1 ignored: not a REG_SZ",
                "policies: HKEY_LOCAL_MACHINE AllowKillBrowser ignored: 7 is neither 0 nor 1"}));
}

TEST(ReadPolicies, WrongValuesAreIgnoredAndEachIsReportedOnce) {
  const std::string huge(kMaxPolicyTextBytes, 'a');
  struct Bad {
    const char* name;
    RegistryValue value;
    const char* report;
  };
  const std::vector<Bad> cases = {
      {"Suggestions", Dword(2), "Suggestions ignored: 2 is neither 0 nor 1"},
      {"PrivateWindow", Dword(0xFFFFFFFF), "PrivateWindow ignored: 4294967295 is neither 0 nor 1"},
      {"NewWindow", Text("1"), "NewWindow ignored: not a REG_DWORD"},
      {"KeepHistory", {reg::kBinary, {0, 0, 0, 0}}, "KeepHistory ignored: not a REG_DWORD"},
      {"StartWithWindows", {reg::kDword, {1, 0}}, "StartWithWindows ignored: not a REG_DWORD"},
      {"AllowUserEngines", {reg::kDword, {}}, "AllowUserEngines ignored: not a REG_DWORD"},
      {"AllowKillBrowser", {reg::kBinary, std::vector<std::uint8_t>(4096, 0)},
       "AllowKillBrowser ignored: not a REG_DWORD"},
      {"Browser", Dword(1), "Browser ignored: not a REG_SZ"},
      {"Browser", MakeStringValue("C:\\b.exe", reg::kExpandSz), "Browser ignored: not a REG_SZ"},
      {"Browser", MakeStringValue("C:\\b.exe", reg::kMultiSz), "Browser ignored: not a REG_SZ"},
      {"Browser", Text(""), "Browser ignored: empty"},
      {"SuggestionsFrom", {reg::kSz, {}}, "SuggestionsFrom ignored: empty"},
      {"DisabledEngines", Text("  "), "DisabledEngines ignored: empty"},
      {"DisabledEngines", Text(huge), "DisabledEngines ignored: longer than 32768 bytes"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.report);
    FakeRegistry registry;
    fake::FakeReports reports;
    registry.SetValue(kCu, kKey, c.name, c.value);
    EXPECT_EQ(ReadPolicies(registry, reports), Policies{});
    EXPECT_EQ(reports.lines,
              std::vector<std::string>{std::string("policies: HKEY_CURRENT_USER ") + c.report});
  }
}

TEST(ReadPolicies, ATextJustWithinTheLimitIsRead) {
  FakeRegistry registry;
  fake::FakeReports reports;
  // With its terminating zero unit, the data is exactly the limit.
  const std::string longest(kMaxPolicyTextBytes / 2 - 1, 'p');
  registry.SetValue(kLm, kKey, "Browser", Text(longest));
  EXPECT_EQ(ReadPolicies(registry, reports).browser, longest);
  EXPECT_TRUE(reports.lines.empty());
}

TEST(ReadPolicies, EngineEntriesAreReadInTheirNumbersOrderUpToTheFirstGap) {
  FakeRegistry registry;
  fake::FakeReports reports;
  registry.SetString(kLm, kEnginesKey, "2", "Tickets\thttps://tickets.example/?q={q}\tt");
  registry.SetString(kLm, kEnginesKey, "1", "Wiki\thttps://wiki.example/?q={q}\tw");
  registry.SetValue(kLm, kEnginesKey, "3", Dword(3));
  registry.SetString(kLm, kEnginesKey, "4", "Code\thttps://code.example/?q={q}");
  registry.SetString(kLm, kEnginesKey, "6", "Beyond the gap\thttps://gap.example/?q={q}");
  registry.SetString(kLm, kEnginesKey, "name", "Not a number\thttps://x.example/?q={q}");

  const Policies read = ReadPolicies(registry, reports);
  // The ignored third keeps its number: the fourth is still the fourth.
  EXPECT_EQ(read.engines, (std::vector<PolicyListEntry>{
                              {1, "Wiki\thttps://wiki.example/?q={q}\tw"},
                              {2, "Tickets\thttps://tickets.example/?q={q}\tt"},
                              {4, "Code\thttps://code.example/?q={q}"}}));
  EXPECT_EQ(reports.lines, std::vector<std::string>{
                               "policies: HKEY_LOCAL_MACHINE Engines\\3 ignored: not a REG_SZ"});
}

TEST(ReadPolicies, EnginesBeyondTheLimitAreNotReadAndSaidOnce) {
  FakeRegistry registry;
  fake::FakeReports reports;
  for (std::size_t n = 1; n <= kMaxPolicyEngines + 3; ++n)
    registry.SetString(kCu, kEnginesKey, std::to_string(n),
                       "E" + std::to_string(n) + "\thttps://e.example/?q={q}");
  const Policies read = ReadPolicies(registry, reports);
  ASSERT_EQ(read.engines.size(), kMaxPolicyEngines);
  EXPECT_EQ(read.engines.back(), (PolicyListEntry{64, "E64\thttps://e.example/?q={q}"}));
  EXPECT_EQ(reports.lines, std::vector<std::string>{
                               "policies: HKEY_CURRENT_USER Engines\\65 ignored: more than 64 "
                               "entries; it and those after it are not read"});
}

TEST(ReadPolicies, OnlyReadsAndNeverWrites) {
  FakeRegistry registry;
  fake::FakeReports reports;
  registry.SetValue(kLm, kKey, "Browser", Text("C:\\b.exe"));
  registry.SetValue(kCu, kKey, "Suggestions", Dword(3));
  registry.SetString(kCu, kEnginesKey, "1", "Wiki\thttps://wiki.example/?q={q}");
  registry.writes.clear();
  // A key refused for writing must still be read.
  registry.FindKey(kLm, kKey)->writable = false;
  EXPECT_EQ(ReadPolicies(registry, reports).browser, "C:\\b.exe");
  EXPECT_TRUE(registry.writes.empty());
  EXPECT_EQ(registry.open_keys, 0);
}

}  // namespace
}  // namespace vexmira
