// Browser discovery against the real registry of the test prefix. The prefix
// may list browsers of its own, so the tests look for their own entries only.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/fake/fake_reports.h"
#include "platform/win32/environment_strings_win32.h"
#include "platform/win32/registry_win32.h"
#include "platform/win32/wide.h"
#include "browsers/browser_discovery.h"
#include "browsers/default_browser.h"
#include "win/test_key.h"
#include "wine_support.h"
#include "support/english_texts.h"

namespace vexmira {
namespace {

using testing::TestKey;
using win32::Wide;

const std::wstring kClients = L"SOFTWARE\\Clients\\StartMenuInternet\\";
const std::wstring kAssociations =
    L"Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\";

// Parent keys the test is about to bring into being go again afterwards.
class NewParent {
 public:
  NewParent(HKEY root, const std::wstring& path) {
    if (!TestKey::Exists(root, path)) tree_.emplace(root, path);
  }

 private:
  std::optional<test::ScopedRegistryTree> tree_;
};

// A StartMenuInternet entry of this test, gone with the object.
class TestClient {
 public:
  TestClient(HKEY root, const std::string& key, const std::wstring& name)
      : client_(root, kClients + Wide(key)), command_(root, kClients + Wide(key) + L"\\shell\\open\\command") {
    client_.SetText(L"", name);
  }
  TestKey& command() { return command_; }
  bool created() const { return client_.created(); }

 private:
  TestKey client_;
  TestKey command_;
};

const DetectedBrowser* Find(const std::vector<DetectedBrowser>& list, const std::string& executable) {
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const DetectedBrowser& b) { return b.executable == executable; });
  return it == list.end() ? nullptr : &*it;
}

bool Reported(const fake::FakeReports& reports, const std::string& fragment) {
  return std::any_of(reports.lines.begin(), reports.lines.end(),
                     [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

TEST(Win32BrowserDiscovery, ReadsStartMenuInternetOfBothHivesAndAppPaths) {
  const std::string tag = test::UniqueName("Vexmira Test");
  const std::string firefox = "C:\\" + tag + "\\Mozilla Firefox\\firefox.exe";
  const std::string brave = "C:\\" + tag + "\\Brave\\brave.exe";
  const std::string vivaldi = "C:\\" + tag + "\\Vivaldi\\vivaldi.exe";

  NewParent machine_clients(HKEY_LOCAL_MACHINE, kClients.substr(0, kClients.size() - 1));
  NewParent user_clients(HKEY_CURRENT_USER, kClients.substr(0, kClients.size() - 1));
  TestClient machine(HKEY_LOCAL_MACHINE, tag + " Firefox", L"Machine Firefox");
  machine.command().SetText(L"", L"\"" + Wide(firefox) + L"\" -osint -url \"%1\"");
  TestClient user(HKEY_CURRENT_USER, tag + " Firefox", L"User Firefox");
  user.command().SetText(L"", Wide(firefox));
  ASSERT_TRUE(machine.created() && user.created());

  test::ScopedEnvironmentVariable folder(L"VEXMIRA_TEST_FOLDER", L"C:\\" + Wide(tag));
  TestClient expandable(HKEY_LOCAL_MACHINE, tag + " Brave", L"Brave Test");
  expandable.command().SetText(L"", L"\"%VEXMIRA_TEST_FOLDER%\\Brave\\brave.exe\" --single-argument %1",
                               REG_EXPAND_SZ);
  TestClient smuggler(HKEY_LOCAL_MACHINE, tag + " Smuggler", L"Smuggler");
  smuggler.command().SetText(L"", L"\"" + Wide(brave) + L"\" --remote-debugging-port=9222 %1");
  TestClient number(HKEY_CURRENT_USER, tag + " Number", L"Number");
  number.command().SetDword(L"", 1);

  const std::wstring app_path =
      L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\vivaldi.exe";
  ASSERT_FALSE(TestKey::Exists(HKEY_CURRENT_USER, app_path));
  TestKey vivaldi_key(HKEY_CURRENT_USER, app_path);
  vivaldi_key.SetText(L"", Wide(vivaldi));

  win32::Win32Registry registry;
  win32::Win32EnvironmentStrings environment;
  fake::FakeReports reports;
  const std::vector<DetectedBrowser> list = DiscoverBrowsers(registry, reports, &environment);

  const DetectedBrowser* found = Find(list, firefox);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->display_name, "User Firefox");  // the per-user entry names it
  EXPECT_EQ(found->family, BrowserFamily::Firefox);
  EXPECT_EQ(std::count_if(list.begin(), list.end(),
                          [&](const DetectedBrowser& b) { return b.executable == firefox; }),
            1);
  found = Find(list, brave);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->display_name, "Brave Test");
  found = Find(list, vivaldi);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->display_name, "Vivaldi");

  EXPECT_TRUE(Reported(reports, tag + " Smuggler\\shell\\open\\command"));
  EXPECT_TRUE(Reported(reports, tag + " Number\\shell\\open\\command"));
  for (const std::string& line : reports.lines) std::printf("report: %s\n", line.c_str());
}

TEST(Win32DefaultBrowser, FollowsTheUserChoiceThroughTheClassesRoot) {
  const std::string prog_id = test::UniqueName("VexmiraTestURL");
  const std::string latest_id = prog_id + ".Latest";
  const std::string chrome = "C:\\Vexmira Test\\Chrome\\Application\\chrome.exe";
  const std::string edge = "C:\\Vexmira Test\\Edge\\Application\\msedge.exe";
  test::ScopedRegistryTree classes{HKEY_LOCAL_MACHINE, L"Software\\Classes\\" + Wide(prog_id)};
  test::ScopedRegistryTree latest_classes{HKEY_LOCAL_MACHINE,
                                          L"Software\\Classes\\" + Wide(latest_id)};
  TestKey command(HKEY_LOCAL_MACHINE, L"Software\\Classes\\" + Wide(prog_id) + L"\\shell\\open\\command");
  command.SetText(L"", L"\"" + Wide(chrome) + L"\" --single-argument %1");
  NewParent associations(HKEY_CURRENT_USER, kAssociations.substr(0, kAssociations.size() - 1));
  TestKey choice(HKEY_CURRENT_USER, kAssociations + L"http\\UserChoice");
  choice.SetText(L"ProgId", Wide(prog_id));
  ASSERT_FALSE(TestKey::Exists(HKEY_CURRENT_USER, kAssociations + L"http\\UserChoiceLatest"));

  win32::Win32Registry registry;
  fake::FakeReports reports;
  auto found = FindDefaultBrowser(registry, reports, nullptr);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->executable, chrome);
  EXPECT_EQ(found->family, BrowserFamily::Chrome);

  {
    // A later choice that leads nowhere is reported and passed over.
    TestKey latest(HKEY_CURRENT_USER, kAssociations + L"http\\UserChoiceLatest");
    latest.SetText(L"ProgId", Wide(latest_id));
    reports.lines.clear();
    found = FindDefaultBrowser(registry, reports, nullptr);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->executable, chrome);
    EXPECT_TRUE(Reported(reports, latest_id));

    // Once it has a command, it wins.
    TestKey latest_command(HKEY_LOCAL_MACHINE,
                           L"Software\\Classes\\" + Wide(latest_id) + L"\\shell\\open\\command");
    latest_command.SetText(L"", L"\"" + Wide(edge) + L"\" --single-argument %1");
    found = FindDefaultBrowser(registry, reports, nullptr);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->executable, edge);
    EXPECT_EQ(found->family, BrowserFamily::Edge);

    const std::vector<DetectedBrowser> list = DiscoverBrowsers(registry, reports, nullptr);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().executable, edge);
    EXPECT_EQ(BrowserListLabel(EnglishTexts(), list.front()), "Edge (default browser)");
  }
}

}  // namespace
}  // namespace vexmira
