#include <gtest/gtest.h>

#include "platform/fake/fake_module.h"
#include "platform/fake/fake_registry.h"
#include "platform/registry_text.h"
#include "settings/number_text.h"
#include "settings/settings_store.h"

namespace vexmira {
namespace {

constexpr auto kUser = RegistryRoot::CurrentUser;
const std::string kDefaultPath = "Software\\VB and VBA Program Settings\\vexmira\\default";

class SettingsStoreTest : public ::testing::Test {
 protected:
  fake::FakeRegistry registry;
  fake::FakeModule module{"C:\\Program Files\\Vexmira\\vexmira.exe"};
  SettingsStore store{registry, module};
};

TEST_F(SettingsStoreTest, ApplicationNameComesFromTheRunningExecutable) {
  EXPECT_EQ(store.application_name(), "vexmira");
  EXPECT_EQ(store.KeyPath("default"), kDefaultPath);
}

TEST_F(SettingsStoreTest, MissingValuesReadAsTheDefault) {
  EXPECT_EQ(store.Read("default", "key"), "");
  EXPECT_EQ(store.Read("default", "key", "S"), "S");
  registry.AddKey(kUser, kDefaultPath);  // section present, key absent
  EXPECT_EQ(store.Read("default", "key", "S"), "S");
}

TEST_F(SettingsStoreTest, SavedValuesReadBackExactly) {
  const std::string values[] = {"s", "", "  padded  ", "C:\\Program Files\\b\xC3\xA9\\x.exe",
                                "\xE6\x97\xA5\xE6\x9C\xAC", std::string(5000, 'x')};
  for (const std::string& v : values) {
    ASSERT_TRUE(store.Save("remember", "search", v));
    EXPECT_EQ(store.Read("remember", "search", "default"), v);
  }
}

TEST_F(SettingsStoreTest, AnExistingEmptyValueIsNotReplacedByTheDefault) {
  store.Save("default", "key", "");
  EXPECT_EQ(store.Read("default", "key", "S"), "");
}

TEST_F(SettingsStoreTest, SaveStoresAStringValueUnderTheSectionKey) {
  store.Save("start", "autoboot", "1");
  const RegistryValue* value = registry.FindValue(
      kUser, "Software\\VB and VBA Program Settings\\vexmira\\start", "autoboot");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->type, reg::kSz);
  EXPECT_EQ(StringFromRegistryData(value->data), "1");
}

TEST_F(SettingsStoreTest, NonStringValuesReadAsTheDefault) {
  registry.SetValue(kUser, kDefaultPath, "ran", RegistryValue{reg::kDword, {7, 0, 0, 0}});
  EXPECT_EQ(store.Read("default", "ran", "0"), "0");
}

TEST_F(SettingsStoreTest, ARenamedExecutableSeesNoneOfTheEarlierValues) {
  store.Save("default", "configured", "true");
  fake::FakeModule renamed{"C:\\Program Files\\Vexmira\\vexmira-old.exe"};
  SettingsStore other{registry, renamed};
  EXPECT_EQ(other.Read("default", "configured"), "");
  EXPECT_EQ(store.Read("default", "configured"), "true");
}

TEST_F(SettingsStoreTest, SaveReportsAFailedWrite) {
  registry.AddKey(kUser, kDefaultPath).fail_sets = true;
  EXPECT_FALSE(store.Save("default", "key", "Q"));
  registry.AddKey(kUser, kDefaultPath) = {};
  registry.AddKey(kUser, kDefaultPath).writable = false;
  EXPECT_FALSE(store.Save("default", "key", "Q"));
}

TEST_F(SettingsStoreTest, EveryKeyIsClosedAfterUse) {
  store.Save("default", "key", "Q");
  store.Read("default", "key");
  store.Read("nosuch", "key");
  EXPECT_EQ(registry.open_keys, 0);
}

TEST(WholeNumberOf, ReadsTheNumberAtTheStart) {
  const struct {
    const char* text;
    std::int64_t expected;
  } cases[] = {
      {"", 0},          {"abc", 0},       {"12abc", 12},    {"2.5", 2},
      {"3.5", 4},       {"-2.5", -2},     {" 4 2 ", 42},    {"1", 1},
      {"0", 0},         {"+7", 7},        {"1e3", 1000},    {"1e", 1},
      {".5", 0},        {"1.5", 2},       {"41", 41},       {"32768", 32768},
      {"99999999999", 99999999999},       {"1e300", INT64_MAX},
      {"-1e300", INT64_MIN},              {".", 0},         {"-", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeNumberOf(c.text), c.expected) << '"' << c.text << '"';
}

// Every digit counts, also where a double would round the text first: past
// 2^53, and a fraction a hair either side of one half.
TEST(WholeNumberOf, IsExactToTheLastDigit) {
  const struct {
    const char* text;
    std::int64_t expected;
  } cases[] = {
      {"9007199254740993", 9007199254740993},          // 2^53 + 1
      {"-9007199254740993", -9007199254740993},
      {"123456789012345678", 123456789012345678},
      {"9223372036854775806", 9223372036854775806},    // 2^63 - 2
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"-9223372036854775809", INT64_MIN},
      {"922337203685477580.6e1", 9223372036854775806},
      {"1.49999999999999999999", 1},
      {"2.50000000000000000001", 3},
      {"0.50000000000000000001", 1},
      {"2.5000000000000000000", 2},
      {"0.000000000000000000000000000001e30", 1},
      {"1e-99999999999999999999", 0},
      {"00000000000000000000000000000042", 42},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeNumberOf(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace vexmira
