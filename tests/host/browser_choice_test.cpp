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
  void FollowTheDefault() { store.Save(settings::kDefault, settings::kFollowDefault, "1"); }
  fake::FakeRegistry registry;
  fake::FakeReports reports;
  SettingsStore store{registry, "vexmira"};
};

TEST_F(BrowserChoiceTest, EachFlagIsOnOnlyWhenItsTextReadsAsOne) {
  EXPECT_FALSE(ReadBrowserChoice(store).follow_default);  // nothing stored yet
  const struct {
    const char* follow;
    const char* private_window;
    const char* new_window;
    BrowserChoice expected;
  } cases[] = {
      {"1", "0", "1", {true, {false, true}}},
      {"0", "1", "0", {false, {true, false}}},
      {"yes", "2", "", {false, {false, false}}},
  };
  for (const auto& c : cases) {
    store.Save(settings::kDefault, settings::kFollowDefault, c.follow);
    store.Save(settings::kDefault, settings::kPrivateWindow, c.private_window);
    store.Save(settings::kDefault, settings::kNewWindow, c.new_window);
    const BrowserChoice read = ReadBrowserChoice(store);
    EXPECT_EQ(read.follow_default, c.expected.follow_default) << c.follow;
    EXPECT_EQ(read.options.private_window, c.expected.options.private_window) << c.private_window;
    EXPECT_EQ(read.options.new_window, c.expected.options.new_window) << c.new_window;
  }
}

TEST_F(BrowserChoiceTest, ASearchStartsTheDefaultOfItsMomentOnlyWhenFollowing) {
  MakeOperaTheDefault();
  SearchBrowser browser = ResolveSearchBrowser(store, registry, reports, nullptr);
  EXPECT_EQ(browser.executable, kStoredChrome);
  EXPECT_EQ(browser.image_name, "chrome.exe");
  EXPECT_EQ(browser.family, BrowserFamily::Chrome);

  FollowTheDefault();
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
  FollowTheDefault();
  registry.SetString(RegistryRoot::CurrentUser, kUserChoice, "ProgId", "Gone");
  const SearchBrowser browser = ResolveSearchBrowser(store, registry, reports, nullptr);
  EXPECT_EQ(browser.executable, kStoredChrome);
  EXPECT_EQ(browser.image_name, "chrome.exe");
  EXPECT_EQ(reports.lines.size(), 2u);  // the ProgId, then the fall-back
}

// An organisation's browser holds over the stored path and over following
// the default; "default" follows the default whatever the user chose.
TEST_F(BrowserChoiceTest, AnOrganisationsBrowserHoldsOverTheUsersChoice) {
  MakeOperaTheDefault();
  struct Case {
    const char* forced;
    bool user_follows;
    const char* executable;
    const char* image_name;
    BrowserFamily family;
  };
  const Case cases[] = {
      {R"(C:\Org\Firefox\firefox.exe)", false, R"(C:\Org\Firefox\firefox.exe)", "firefox.exe",
       BrowserFamily::Firefox},
      {R"(C:\Org\Firefox\firefox.exe)", true, R"(C:\Org\Firefox\firefox.exe)", "firefox.exe",
       BrowserFamily::Firefox},
      {"default", false, kDefaultOpera, "opera.exe", BrowserFamily::Opera},
      {"DEFAULT", true, kDefaultOpera, "opera.exe", BrowserFamily::Opera},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.forced) + (c.user_follows ? " following" : ""));
    store.Save(settings::kDefault, settings::kFollowDefault, c.user_follows ? "1" : "0");
    const SearchBrowser browser =
        ResolveSearchBrowser(store, registry, reports, nullptr, std::string(c.forced));
    EXPECT_EQ(browser.executable, c.executable);
    EXPECT_EQ(browser.image_name, c.image_name);
    EXPECT_EQ(browser.family, c.family);
  }
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
  // Nothing of the user's choice was touched.
  EXPECT_EQ(store.Read(settings::kDefault, settings::kBrowser), kStoredChrome);
}

}  // namespace
}  // namespace vexmira
