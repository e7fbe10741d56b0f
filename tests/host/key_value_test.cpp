#include <gtest/gtest.h>

#include "info/key_value.h"
#include "platform/fake/fake_registry.h"
#include "platform/registry_text.h"

namespace vexmira {
namespace {

using fake::FakeRegistry;
constexpr auto kLm = RegistryRoot::LocalMachine;
constexpr char kKey[] = "SOFTWARE\\Vexmira Test";

RegistryValue Raw(std::uint32_t type, std::vector<std::uint8_t> data) { return {type, std::move(data)}; }

RegistryValue Units(std::uint32_t type, const std::u16string& units) {
  RegistryValue value{type, {}};
  for (char16_t unit : units) {
    value.data.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    value.data.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return value;
}

TEST(GetKeyValue, ReadsEachTypeAsText) {
  struct Case {
    const char* what;
    RegistryValue value;
    KeyValueStatus status;
    std::string text;  // key_val afterwards; it holds "before" on entry
  };
  const std::u16string a1023(1023, u'a');
  const std::u16string a1024(1024, u'a');
  const Case cases[] = {
      {"string", MakeStringValue("C:\\Tools\\tool.exe"), KeyValueStatus::Found,
       "C:\\Tools\\tool.exe"},
      {"string without its zero", Units(reg::kSz, u"ab"), KeyValueStatus::Found, "ab"},
      {"only one zero is cut", Units(reg::kSz, std::u16string(u"a\0\0", 3)),
       KeyValueStatus::Found, std::string("a\0", 2)},
      {"empty string with its zero", MakeStringValue(""), KeyValueStatus::Found, ""},
      {"non-ASCII string", MakeStringValue("caf\xC3\xA9"), KeyValueStatus::Found, "caf\xC3\xA9"},
      {"1023 units and zero fit", Units(reg::kSz, a1023 + u'\0'), KeyValueStatus::Found,
       std::string(1023, 'a')},
      {"1024 units without zero fit", Units(reg::kSz, a1024), KeyValueStatus::Found,
       std::string(1024, 'a')},
      {"1024 units and zero do not fit", Units(reg::kSz, a1024 + u'\0'), KeyValueStatus::NotFound,
       ""},
      {"dword", Raw(reg::kDword, {0xD2, 0x04, 0, 0}), KeyValueStatus::Found, "1234"},
      {"dword with zero high byte", Raw(reg::kDword, {0x00, 0x01, 0, 0}), KeyValueStatus::Found,
       "256"},
      {"dword zero", Raw(reg::kDword, {0, 0, 0, 0}), KeyValueStatus::Found, "0"},
      {"largest dword", Raw(reg::kDword, {0xFF, 0xFF, 0xFF, 0xFF}), KeyValueStatus::Found,
       "4294967295"},
      {"expandable string left as passed", MakeStringValue("%windir%\\x.exe", reg::kExpandSz),
       KeyValueStatus::Found, "before"},
      {"binary of 1024 bytes left as passed", Raw(reg::kBinary, std::vector<std::uint8_t>(1024, 7)),
       KeyValueStatus::Found, "before"},
      {"binary of 1025 bytes too large", Raw(reg::kBinary, std::vector<std::uint8_t>(1025, 7)),
       KeyValueStatus::NotFound, ""},
      {"zero-size string", Raw(reg::kSz, {}), KeyValueStatus::Failed, ""},
      {"zero-size dword", Raw(reg::kDword, {}), KeyValueStatus::Failed, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeRegistry registry;
    registry.SetValue(kLm, kKey, "Value", c.value);
    std::string text = "before";
    EXPECT_EQ(GetKeyValue(registry, kLm, kKey, "Value", text), c.status);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(registry.open_keys, 0);
  }
}

TEST(GetKeyValue, MissingKeyOrValueIsNotFoundWithEmptyText) {
  FakeRegistry registry;
  registry.SetString(kLm, kKey, "Other", "x");
  registry.SetString(RegistryRoot::CurrentUser, kKey, "Value", "user's");
  std::string text = "before";
  EXPECT_EQ(GetKeyValue(registry, kLm, kKey, "Value", text), KeyValueStatus::NotFound);
  EXPECT_EQ(text, "");
  text = "before";
  EXPECT_EQ(GetKeyValue(registry, kLm, "SOFTWARE\\Nowhere", "Value", text),
            KeyValueStatus::NotFound);
  EXPECT_EQ(text, "");
}

TEST(GetKeyValue, NeedsOnlyReadAccess) {
  FakeRegistry registry;
  registry.SetString(kLm, kKey, "Value", "readable");
  registry.FindKey(kLm, kKey)->writable = false;  // a user without administrator rights
  std::string text;
  EXPECT_EQ(GetKeyValue(registry, kLm, kKey, "Value", text), KeyValueStatus::Found);
  EXPECT_EQ(text, "readable");

  registry.FindKey(kLm, kKey)->readable = false;
  EXPECT_EQ(GetKeyValue(registry, kLm, kKey, "Value", text), KeyValueStatus::NotFound);
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace vexmira
