#include <gtest/gtest.h>

#include "platform/win32/module_win32.h"
#include "platform/win32/registry_win32.h"
#include "platform/win32/wide.h"
#include "settings/settings_store.h"
#include "wine_support.h"

namespace vexmira::test {
namespace {

using win32::Wide;

const std::wstring kStoreRoot = L"Software\\VB and VBA Program Settings\\";

class SettingsStoreOnRegistry : public testing::Test {
 protected:
  const std::string app = UniqueName("vexmira-settings-test");
  ScopedRegistryTree cleanup{HKEY_CURRENT_USER, kStoreRoot + Wide(app)};
  win32::Win32Registry registry;
  SettingsStore store{registry, app};
};

struct Setting {
  std::string section, key, value;
};

const Setting kSettings[] = {
    {"default", "browser", "C:\\Program Files\\Br\xC3\xB6wser\\browser.exe"},
    {"default", "configured", "true"},
    {"start", "autoboot", "1"},
    {"remember", "search", "na\xC3\xAFve \"quoted\" phrase \xF0\x9F\x94\x8E"},
};

TEST_F(SettingsStoreOnRegistry, SavedValuesReadBackFromTheirRegistryKeys) {
  for (const Setting& s : kSettings) {
    ASSERT_TRUE(store.Save(s.section, s.key, "an earlier value"));
    ASSERT_TRUE(store.Save(s.section, s.key, s.value));
  }
  for (const Setting& s : kSettings) {
    SCOPED_TRACE(s.section + "/" + s.key);
    EXPECT_EQ(store.Read(s.section, s.key, "default"), s.value);
    // Where earlier versions keep them: one key per section, REG_SZ values.
    EXPECT_EQ(RawRegistryString(HKEY_CURRENT_USER, kStoreRoot + Wide(app) + L"\\" + Wide(s.section),
                                Wide(s.key)),
              Wide(s.value));
  }
}

TEST_F(SettingsStoreOnRegistry, EmptyValueReadsAsEmptyAndMissingAsTheDefault) {
  ASSERT_TRUE(store.Save("default", "key", ""));
  EXPECT_EQ(store.Read("default", "key", "S"), "");
  EXPECT_EQ(store.Read("default", "key2", "E"), "E");     // section exists, key does not
  EXPECT_EQ(store.Read("remember", "search", "none"), "none");  // section missing
  EXPECT_EQ(store.Read("remember", "search"), "");
}

TEST_F(SettingsStoreOnRegistry, RenamedApplicationSeesNoneOfTheValues) {
  for (const Setting& s : kSettings) ASSERT_TRUE(store.Save(s.section, s.key, s.value));
  const ScopedRegistryTree renamed_cleanup(HKEY_CURRENT_USER, kStoreRoot + Wide(app + "-renamed"));
  const SettingsStore renamed(registry, app + "-renamed");
  for (const Setting& s : kSettings) EXPECT_EQ(renamed.Read(s.section, s.key, "fresh"), "fresh") << s.key;
}

TEST(SettingsStoreApplicationName, IsTheRunningExecutablesName) {
  win32::Win32Registry registry;
  win32::Win32Module module;
  EXPECT_EQ(SettingsStore(registry, module).application_name(), "win_tests");
}

}  // namespace
}  // namespace vexmira::test
