#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_reports.h"
#include "platform/win32/registry_win32.h"
#include "platform/win32/wide.h"
#include "search/engine_store.h"
#include "settings/settings_store.h"
#include "wine_support.h"

namespace vexmira::test {
namespace {

using win32::Wide;

const std::wstring kStoreRoot = L"Software\\VB and VBA Program Settings\\";

const std::vector<UserEngine> kList = {
    {"Wikip\xC3\xA9" "dia", "https://fr.wikipedia.org/w/index.php?search={q}", "wfr"},
    {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xF0\x9F\x94\x8E", "https://ja.example.jp/\xE6\xA4\x9C?q=%s",
     ""},
    {"\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD1\x8B", "https://maps.example.ru/?q={q}&z=1", "k2"},
};

class UserEnginesOnRegistry : public testing::Test {
 protected:
  std::wstring SectionPath(const std::string& section) const {
    return kStoreRoot + Wide(app) + L"\\" + Wide(section);
  }
  bool HasValue(const std::string& section, const std::string& name) const {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, SectionPath(section).c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
      return false;
    const LONG status =
        RegQueryValueExW(key, Wide(name).c_str(), nullptr, nullptr, nullptr, nullptr);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
  }
  void SetDword(const std::string& section, const std::string& name, DWORD data) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, SectionPath(section).c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, Wide(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                   sizeof data);
    RegCloseKey(key);
  }

  const std::string app = UniqueName("vexmira-engines-test");
  ScopedRegistryTree cleanup{HKEY_CURRENT_USER, kStoreRoot + Wide(app)};
  win32::Win32Registry registry;
  SettingsStore store{registry, app};
  fake::FakeReports reports;
};

TEST_F(UserEnginesOnRegistry, EnginesRoundTripAsNumberedStringValues) {
  ASSERT_EQ(SaveUserEngines(store, kList), std::nullopt);
  EXPECT_EQ(LoadUserEngines(store, reports), kList);
  EXPECT_TRUE(reports.lines.empty());
  for (std::size_t i = 0; i < kList.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(RawRegistryString(HKEY_CURRENT_USER, SectionPath("engines"), std::to_wstring(i + 1)),
              Wide(FormatEngineLine(kList[i])));
  }
  EXPECT_FALSE(HasValue("engines", "4"));
}

TEST_F(UserEnginesOnRegistry, TicksRoundTripUnderRemember) {
  ASSERT_TRUE(store.Save("remember", "remember", "1"));
  ASSERT_TRUE(RememberEngineTicks(store, {1, 2, 3}, {true, false, true}, true));
  EXPECT_EQ(RawRegistryString(HKEY_CURRENT_USER, SectionPath("remember"), L"engine1"), L"1");
  EXPECT_EQ(RawRegistryString(HKEY_CURRENT_USER, SectionPath("remember"), L"engine2"), L"0");
  EXPECT_EQ(RememberedEngineTicks(store, {1, 2, 3}), (std::vector<bool>{true, false, true}));
  ASSERT_TRUE(store.Save("remember", "remember", "0"));
  EXPECT_EQ(RememberedEngineTicks(store, {1, 2, 3}), (std::vector<bool>{false, false, false}));
  // Not remembering writes nothing.
  ASSERT_TRUE(RememberEngineTicks(store, {1, 2, 3, 4}, {false, true, false, true}, false));
  EXPECT_FALSE(HasValue("remember", "engine4"));
}

TEST_F(UserEnginesOnRegistry, AShorterListRemovesTheOldValuesAndTicks) {
  ASSERT_EQ(SaveUserEngines(store, kList), std::nullopt);
  ASSERT_TRUE(RememberEngineTicks(store, {1, 2, 3}, {true, true, true}, true));
  ASSERT_EQ(SaveUserEngines(store, {kList[2]}), std::nullopt);
  EXPECT_EQ(LoadUserEngines(store, reports), (std::vector<UserEngine>{kList[2]}));
  EXPECT_FALSE(HasValue("engines", "2"));
  EXPECT_FALSE(HasValue("engines", "3"));
  EXPECT_TRUE(HasValue("remember", "engine1"));
  EXPECT_FALSE(HasValue("remember", "engine2"));
  EXPECT_FALSE(HasValue("remember", "engine3"));
  EXPECT_TRUE(store.Delete("engines", "2"));   // already gone
  EXPECT_TRUE(store.Delete("no-section", "1"));
}

TEST_F(UserEnginesOnRegistry, AValueOfAnotherTypeIsSkippedAndReported) {
  ASSERT_EQ(SaveUserEngines(store, kList), std::nullopt);
  SetDword("engines", "2", 7);
  EXPECT_EQ(LoadUserEngines(store, reports), (std::vector<UserEngine>{kList[0], kList[2]}));
  EXPECT_EQ(reports.lines, std::vector<std::string>{
                               "search engines: value 2 skipped: it is not a text (REG_SZ) value"});
  EXPECT_EQ(store.Find("engines", "2").presence, SettingsStore::Presence::NotText);
}

}  // namespace
}  // namespace vexmira::test
