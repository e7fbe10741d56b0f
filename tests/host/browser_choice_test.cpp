#include <gtest/gtest.h>

#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "browsers/browser_choice.h"
#include "browsers/search_browser.h"
#include "settings/settings_keys.h"

namespace vexmira {
namespace {

constexpr char kStoredChrome[] = R"(C:\Chrome\chrome.exe)";
constexpr char kDefaultOpera[] = R"(C:\Users\u\AppData\Local\Programs\Opera\launcher.exe)";
const std::string kUserChoice =
    "Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\http\\UserChoice";

class BrowserChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.Save(settings::kDefault, settings::kBrowser, kStoredChrome);
    store.Save(settings::kDefault, settings::kBrowserFileName, "chrome.exe");
  }
  void MakeOperaTheDefault() {
    registry.SetString(RegistryRoot::CurrentUser, kUserChoice, "ProgId", "OperaStable");
    registry.SetString(RegistryRoot::ClassesRoot, "OperaStable\\shell\\open\\command", "",
                       '"' + std::string(kDefaultOpera) + "\" -noautoupdate -- \"%1\"");
  }
  fake::FakeRegistry registry;
  fake::FakeReports reports;
  SettingsStore store{registry, "vexmira"};
};

TEST_F(BrowserChoiceTest, FlagsRoundTripAndAnythingButOneIsOff) {
  EXPECT_FALSE(ReadBrowserChoice(store).follow_default);  // nothing stored yet
  for (const BrowserChoice& choice :
       {BrowserChoice{true, {false, true}}, BrowserChoice{false, {true, false}}}) {
    ASSERT_TRUE(SaveBrowserChoice(store, choice));
    const BrowserChoice read = ReadBrowserChoice(store);
    EXPECT_EQ(read.follow_default, choice.follow_default);
    EXPECT_EQ(read.options.private_window, choice.options.private_window);
    EXPECT_EQ(read.options.new_window, choice.options.new_window);
  }
  EXPECT_EQ(store.Read(settings::kDefault, "privatewindow"), "1");
  store.Save(settings::kDefault, settings::kPrivateWindow, "yes");
  EXPECT_FALSE(ReadBrowserChoice(store).options.private_window);
}

TEST_F(BrowserChoiceTest, ASearchStartsTheDefaultOfItsMomentOnlyWhenFollowing) {
  MakeOperaTheDefault();
  SearchBrowser browser = ResolveSearchBrowser(store, registry, reports, nullptr);
  EXPECT_EQ(browser.executable, kStoredChrome);
  EXPECT_EQ(browser.image_name, "chrome.exe");
  EXPECT_EQ(browser.family, BrowserFamily::Chrome);

  ASSERT_TRUE(SaveBrowserChoice(store, {true, {}}));
  browser = ResolveSearchBrowser(store, registry, reports, nullptr);
  EXPECT_EQ(browser.executable, kDefaultOpera);
  EXPECT_EQ(browser.image_name, "opera.exe");  // what the kill option must end
  EXPECT_EQ(browser.family, BrowserFamily::Opera);

  // The default changes between two searches.
  registry.SetString(RegistryRoot::CurrentUser, kUserChoice, "ProgId", "ChromeHTML");
  registry.SetString(RegistryRoot::ClassesRoot, "ChromeHTML\\shell\\open\\command", "",
                     R"("C:\Other\chrome.exe" --single-argument %1)");
  EXPECT_EQ(ResolveSearchBrowser(store, registry, reports, nullptr).executable,
            R"(C:\Other\chrome.exe)");
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST_F(BrowserChoiceTest, WithoutAUsableDefaultTheStoredBrowserIsStartedAndThatIsReported) {
  ASSERT_TRUE(SaveBrowserChoice(store, {true, {}}));
  registry.SetString(RegistryRoot::CurrentUser, kUserChoice, "ProgId", "Gone");
  const SearchBrowser browser = ResolveSearchBrowser(store, registry, reports, nullptr);
  EXPECT_EQ(browser.executable, kStoredChrome);
  EXPECT_EQ(browser.image_name, "chrome.exe");
  EXPECT_EQ(reports.lines.size(), 2u);  // the ProgId, then the fall-back
}

TEST_F(BrowserChoiceTest, ChoosingAnEntryStoresItAndWhetherToFollowTheDefault) {
  ASSERT_TRUE(SaveChosenBrowser(store, {"Opera", kDefaultOpera, BrowserFamily::Opera, true}));
  EXPECT_TRUE(ReadBrowserChoice(store).follow_default);
  EXPECT_EQ(store.Read(settings::kDefault, settings::kBrowser), kDefaultOpera);
  EXPECT_EQ(store.Read(settings::kDefault, settings::kBrowserFileName), "opera.exe");

  ASSERT_TRUE(SaveChosenBrowser(store, {"Chrome", kStoredChrome, BrowserFamily::Chrome, false}));
  EXPECT_FALSE(ReadBrowserChoice(store).follow_default);
  EXPECT_EQ(store.Read(settings::kDefault, settings::kBrowser), kStoredChrome);
  EXPECT_EQ(store.Read(settings::kDefault, settings::kBrowserFileName), "chrome.exe");

  registry.FindKey(RegistryRoot::CurrentUser, store.KeyPath(settings::kDefault))->fail_sets = true;
  EXPECT_FALSE(SaveChosenBrowser(store, {"Chrome", kStoredChrome, BrowserFamily::Chrome, false}));
  EXPECT_FALSE(SaveBrowserChoice(store, {}));
}

}  // namespace
}  // namespace vexmira
