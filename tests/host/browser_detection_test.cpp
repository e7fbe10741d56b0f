#include <gtest/gtest.h>

#include "platform/fake/fake_registry.h"
#include "platform/registry_text.h"
#include "browsers/browser_detection.h"
#include "platform/module.h"

namespace vexmira {
namespace {

using fake::FakeRegistry;
constexpr auto kLm = RegistryRoot::LocalMachine;
const std::string kAppPaths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

// Chrome, Opera and Internet Explorer with plain paths; Firefox without a
// default value; Edge with an expandable one.
class BrowserDetection : public ::testing::Test {
 protected:
  void SetUp() override {
    registry.SetString(kLm, kAppPaths + "chrome.exe", "", "C:\\Chrome\\chrome.exe");
    registry.SetString(kLm, kAppPaths + "firefox.exe", "Path", "C:\\Firefox");
    registry.SetString(kLm, kAppPaths + "opera.exe", "", "C:\\Opera\\opera.exe");
    registry.SetValue(kLm, kAppPaths + "msedge.exe", "",
                      MakeStringValue("%ProgramFiles%\\Edge\\msedge.exe", reg::kExpandSz));
    registry.SetString(kLm, kAppPaths + "IEXPLORE.EXE", "", "C:\\IE\\iexplore.exe");
  }
  FakeRegistry registry;
};

TEST_F(BrowserDetection, NamesAreUpperCasedAndComparedExactly) {
  struct Case {
    const char* name;
    bool installed;
    const char* path;
  };
  const Case cases[] = {
      {"chrome", true, "C:\\Chrome\\chrome.exe"},
      {"Chrome", true, "C:\\Chrome\\chrome.exe"},
      {"CHROME", true, "C:\\Chrome\\chrome.exe"},
      {" chrome", false, ""},
      {"chrome ", false, ""},
      {"firefox", true, ""},  // key present, no default value
      {"opera", false, "C:\\Opera\\opera.exe"},
      {"opera browser", false, ""},
      {"Edge", true, ""},  // REG_EXPAND_SZ is not a plain path
      {"Internet Explorer", true, "C:\\IE\\iexplore.exe"},
      {"ie", false, "C:\\IE\\iexplore.exe"},
      {"safari", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsBrowserInstalled(registry, c.name), c.installed) << '"' << c.name << '"';
    EXPECT_EQ(GetBrowserPath(registry, c.name), c.path) << '"' << c.name << '"';
  }
  EXPECT_EQ(registry.open_keys, 0);
}

TEST_F(BrowserDetection, PathMustFitIn260UnitsWithItsZero) {
  const std::string fits = "C:\\" + std::string(252, 'a') + ".exe";  // 259 characters
  ASSERT_EQ(fits.size(), 259u);
  registry.SetString(kLm, kAppPaths + "chrome.exe", "", fits);
  EXPECT_EQ(GetBrowserPath(registry, "chrome"), fits);

  registry.SetString(kLm, kAppPaths + "chrome.exe", "", fits + "x");
  EXPECT_EQ(GetBrowserPath(registry, "chrome"), "");
  EXPECT_TRUE(IsBrowserInstalled(registry, "chrome"));
}

TEST_F(BrowserDetection, PathEndsAtTheFirstNulAndIsOtherwiseUntouched) {
  registry.SetString(kLm, kAppPaths + "chrome.exe", "",
                     std::string("\"C:\\Chrome\\chrome.exe\"\0junk", 27));
  EXPECT_EQ(GetBrowserPath(registry, "chrome"), "\"C:\\Chrome\\chrome.exe\"");
}

TEST(BrowserDetectionKeys, OnlyReadableMachineWideKeysCount) {
  FakeRegistry registry;
  registry.SetString(RegistryRoot::CurrentUser, kAppPaths + "chrome.exe", "", "C:\\u\\chrome.exe");
  registry.SetString(kLm, kAppPaths + "firefox.exe", "", "C:\\Firefox\\firefox.exe");
  registry.FindKey(kLm, kAppPaths + "firefox.exe")->readable = false;
  registry.SetString(kLm, kAppPaths + "msedge.exe", "", "C:\\Edge\\msedge.exe");
  registry.FindKey(kLm, kAppPaths + "msedge.exe")->writable = false;  // reading needs no more

  EXPECT_FALSE(IsBrowserInstalled(registry, "chrome"));
  EXPECT_EQ(GetBrowserPath(registry, "chrome"), "");
  EXPECT_FALSE(IsBrowserInstalled(registry, "firefox"));
  EXPECT_EQ(GetBrowserPath(registry, "firefox"), "");
  EXPECT_TRUE(IsBrowserInstalled(registry, "edge"));
  EXPECT_EQ(GetBrowserPath(registry, "edge"), "C:\\Edge\\msedge.exe");
}

TEST(FileName, TextAfterTheLastBackslash) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Program Files\\Browser\\browser.exe", "browser.exe"},
      {"browser.exe", "browser.exe"},
      {"C:\\dir\\", ""},
      {"", ""},
      {"C:/dir/browser.exe", "C:/dir/browser.exe"},  // only the backslash separates
      {"\\\\server\\share\\b.exe", "b.exe"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(GetFileName(path), name) << path;
}

}  // namespace
}  // namespace vexmira
