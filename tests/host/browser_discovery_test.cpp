#include <gtest/gtest.h>

#include <functional>

#include "platform/fake/fake_environment_strings.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "platform/registry_text.h"
#include "platform/text.h"
#include "browsers/browser_discovery.h"
#include "browsers/default_browser.h"
#include "support/english_texts.h"

namespace vexmira {
namespace {

using fake::FakeRegistry;
using F = BrowserFamily;
constexpr auto kCu = RegistryRoot::CurrentUser;
constexpr auto kLm = RegistryRoot::LocalMachine;
constexpr auto kCr = RegistryRoot::ClassesRoot;
const std::string kClients = "SOFTWARE\\Clients\\StartMenuInternet\\";
const std::string kAppPaths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
const std::string kAssociations =
    "Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\";

const std::string kChrome = R"(C:\Program Files\Google\Chrome\Application\chrome.exe)";
const std::string kFirefox = R"(C:\Program Files\Mozilla Firefox\firefox.exe)";
const std::string kEdge = R"(C:\Program Files (x86)\Microsoft\Edge\Application\msedge.exe)";
const std::string kIe = R"(C:\Program Files\Internet Explorer\iexplore.exe)";
const std::string kBrave = R"(C:\Program Files\BraveSoftware\Brave-Browser\Application\brave.exe)";
const std::string kVivaldi = R"(C:\Users\u\AppData\Local\Vivaldi\Application\vivaldi.exe)";
const std::string kOpera = R"(C:\Users\u\AppData\Local\Programs\Opera\launcher.exe)";
const std::string kChromium = R"(C:\Users\u\AppData\Local\Chromium\Application\chrome.exe)";
const std::string kOther = R"(C:\Tools\Zeta\zeta.exe)";

std::string Quoted(const std::string& path) { return '"' + path + '"'; }

// A browser as Windows lists it under StartMenuInternet.
void AddClient(FakeRegistry& registry, RegistryRoot root, const std::string& key,
               const std::string& name, const std::string& command) {
  registry.SetString(root, kClients + key, "", name);
  registry.SetString(root, kClients + key + "\\shell\\open\\command", "", command);
}

void SetChoice(FakeRegistry& registry, const std::string& scheme, const std::string& choice,
               const std::string& prog_id) {
  registry.SetString(kCu, kAssociations + scheme + "\\" + choice, "ProgId", prog_id);
}

void AddProgId(FakeRegistry& registry, const std::string& prog_id, const std::string& command) {
  registry.SetString(kCr, prog_id + "\\shell\\open\\command", "", command);
}

struct Listed {
  std::string label;
  std::string executable;
  F family;
};

std::vector<Listed> ListOf(const std::vector<DetectedBrowser>& browsers) {
  std::vector<Listed> listed;
  for (const DetectedBrowser& b : browsers) listed.push_back({BrowserListLabel(EnglishTexts(), b), b.executable, b.family});
  return listed;
}

void PrintTo(const Listed& l, std::ostream* os) { *os << l.label << " | " << l.executable; }
bool operator==(const Listed& a, const Listed& b) {
  return a.label == b.label && a.executable == b.executable && a.family == b.family;
}

struct Shape {
  const char* name;
  std::function<void(FakeRegistry&)> set_up;
  std::vector<Listed> listed;
};

TEST(DiscoverBrowsers, RegistryShapesGiveOneOrderedEntryPerExecutable) {
  const Shape shapes[] = {
      {"nothing registered", [](FakeRegistry&) {}, {}},
      {"machine-wide entry only",
       [](FakeRegistry& r) { AddClient(r, kLm, "Google Chrome", "Google Chrome", Quoted(kChrome)); },
       {{"Google Chrome", kChrome, F::Chrome}}},
      {"per-user entry only",
       [](FakeRegistry& r) {
         AddClient(r, kCu, "Firefox-308046B0AF4A39CB", "Mozilla Firefox", Quoted(kFirefox));
       },
       {{"Mozilla Firefox", kFirefox, F::Firefox}}},
      {"both hives name one executable: the per-user entry names it",
       [](FakeRegistry& r) {
         AddClient(r, kCu, "Google Chrome", "Chrome (mine)", Quoted(kChrome));
         AddClient(r, kLm, "Google Chrome", "Google Chrome", Quoted(ToUpper(kChrome)));
       },
       {{"Chrome (mine)", kChrome, F::Chrome}}},
      {"both hives, two installations of one family, by name",
       [](FakeRegistry& r) {
         AddClient(r, kLm, "Google Chrome", "Google Chrome", Quoted(kChrome));
         AddClient(r, kCu, "Chromium", "Chromium", Quoted(kChromium));
         AddClient(r, kCu, "Google Chrome.USER", "Chrome Beta",
                   R"("C:\Users\u\AppData\Local\Google\Chrome Beta\Application\chrome.exe")");
       },
       {{"Chrome Beta", R"(C:\Users\u\AppData\Local\Google\Chrome Beta\Application\chrome.exe)", F::Chrome},
        {"Google Chrome", kChrome, F::Chrome},
        {"Chromium", kChromium, F::Chromium}}},
      {"known families first, in their order, then the others by name",
       [](FakeRegistry& r) {
         AddClient(r, kLm, "Zeta", "zeta browser", Quoted(kOther) + " %1");
         AddClient(r, kLm, "Vivaldi", "Vivaldi", Quoted(kVivaldi));
         AddClient(r, kLm, "IEXPLORE.EXE", "Internet Explorer", kIe);
         AddClient(r, kLm, "Opera", "Opera Stable", Quoted(kOpera));
         AddClient(r, kLm, "Microsoft Edge", "Microsoft Edge", Quoted(kEdge));
         AddClient(r, kLm, "Brave", "Brave", Quoted(kBrave));
         AddClient(r, kLm, "Firefox", "Mozilla Firefox", Quoted(kFirefox) + R"( -osint -url "%1")");
         AddClient(r, kLm, "Google Chrome", "Google Chrome", Quoted(kChrome) + " --single-argument %1");
       },
       {{"Google Chrome", kChrome, F::Chrome},
        {"Mozilla Firefox", kFirefox, F::Firefox},
        {"Microsoft Edge", kEdge, F::Edge},
        {"Internet Explorer", kIe, F::InternetExplorer},
        {"Brave", kBrave, F::Brave},
        {"Opera Stable", kOpera, F::Opera},
        {"Vivaldi", kVivaldi, F::Vivaldi},
        {"zeta browser", kOther, F::Unknown}}},
      {"no usable display name: the family's, or the file's",
       [](FakeRegistry& r) {
         AddClient(r, kLm, "Firefox", "@C:\\Program Files\\Mozilla Firefox\\firefox.exe,-1",
                   Quoted(kFirefox));
         r.SetString(kLm, kClients + "Zeta\\shell\\open\\command", "", Quoted(kOther));
       },
       {{"Firefox", kFirefox, F::Firefox}, {"zeta", kOther, F::Unknown}}},
      {"App Paths of both hives, for known names only; listed ones keep their entry",
       [](FakeRegistry& r) {
         AddClient(r, kLm, "Microsoft Edge", "Microsoft Edge", Quoted(kEdge));
         r.SetString(kLm, kAppPaths + "msedge.exe", "", kEdge);
         r.SetString(kCu, kAppPaths + "chrome.exe", "", kChrome);
         r.SetString(kLm, kAppPaths + "IEXPLORE.EXE", "", Quoted(kIe));
         r.SetString(kLm, kAppPaths + "zeta.exe", "", kOther);
       },
       {{"Chrome", kChrome, F::Chrome},
        {"Microsoft Edge", kEdge, F::Edge},
        {"Internet Explorer", kIe, F::InternetExplorer}}},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    FakeRegistry registry;
    fake::FakeReports reports;
    shape.set_up(registry);
    EXPECT_EQ(ListOf(DiscoverBrowsers(registry, reports, nullptr)), shape.listed);
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
    EXPECT_EQ(registry.open_keys, 0);
  }
}

TEST(FindDefaultBrowser, EachFamilysProgIdResolvesThroughItsCommand) {
  struct Case {
    const char* prog_id;
    std::string command;
    std::string executable;
    F family;
  };
  const Case cases[] = {
      {"ChromeHTML", Quoted(kChrome) + " --single-argument %1", kChrome, F::Chrome},
      {"MSEdgeHTM", Quoted(kEdge) + " --single-argument %1", kEdge, F::Edge},
      {"FirefoxURL-308046B0AF4A39CB", Quoted(kFirefox) + R"( -osint -url "%1")", kFirefox, F::Firefox},
      {"BraveHTML", Quoted(kBrave) + " --single-argument %1", kBrave, F::Brave},
      {"VivaldiHTM.ABC", Quoted(kVivaldi) + R"( -- "%1")", kVivaldi, F::Vivaldi},
      {"OperaStable", Quoted(kOpera) + R"( -noautoupdate -- "%1")", kOpera, F::Opera},
      {"ChromiumHTM.XYZ", Quoted(kChromium) + R"( -- "%1")", kChromium, F::Chromium},
      {"IE.HTTP", Quoted(kIe) + " %1", kIe, F::InternetExplorer},
      {"ZetaURL", Quoted(kOther) + " %1", kOther, F::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prog_id);
    FakeRegistry registry;
    fake::FakeReports reports;
    SetChoice(registry, "http", "UserChoice", c.prog_id);
    AddProgId(registry, c.prog_id, c.command);

    const auto found = FindDefaultBrowser(registry, reports, nullptr);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->executable, c.executable);
    EXPECT_EQ(found->family, c.family);
    EXPECT_TRUE(found->is_default);
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
  }
}

TEST(FindDefaultBrowser, PrefersTheLatestChoiceAndHttpAndFallsThroughBrokenOnes) {
  struct Case {
    const char* name;
    std::function<void(FakeRegistry&)> set_up;
    std::string executable;  // "" for none
    std::size_t reports;
  };
  const Case cases[] = {
      {"no choice at all", [](FakeRegistry&) {}, "", 0},
      {"UserChoiceLatest before UserChoice",
       [](FakeRegistry& r) {
         SetChoice(r, "http", "UserChoice", "ChromeHTML");
         SetChoice(r, "http", "UserChoiceLatest", "FirefoxURL");
       },
       kFirefox, 0},
      {"UserChoiceLatest kept in a subkey of its own",
       [](FakeRegistry& r) {
         SetChoice(r, "http", "UserChoice", "ChromeHTML");
         SetChoice(r, "http", "UserChoiceLatest\\ProgId", "FirefoxURL");
       },
       kFirefox, 0},
      {"http before https",
       [](FakeRegistry& r) {
         SetChoice(r, "https", "UserChoice", "ChromeHTML");
         SetChoice(r, "http", "UserChoice", "FirefoxURL");
       },
       kFirefox, 0},
      {"https when http has no choice",
       [](FakeRegistry& r) { SetChoice(r, "https", "UserChoice", "ChromeHTML"); }, kChrome, 0},
      {"a ProgId with no command is reported once and the next choice is taken",
       [](FakeRegistry& r) {
         SetChoice(r, "http", "UserChoiceLatest", "Gone");
         SetChoice(r, "https", "UserChoiceLatest", "Gone");
         r.AddKey(kCr, "Gone\\shell\\open");
         SetChoice(r, "https", "UserChoice", "ChromeHTML");
       },
       kChrome, 1},
      {"a ProgId that is no key at all",
       [](FakeRegistry& r) { SetChoice(r, "http", "UserChoice", "Missing"); }, "", 1},
      {"a ProgId that is not text, or points elsewhere",
       [](FakeRegistry& r) {
         r.SetValue(kCu, kAssociations + "http\\UserChoiceLatest", "ProgId",
                    RegistryValue{reg::kDword, {1, 0, 0, 0}});
         SetChoice(r, "http", "UserChoice", "..\\ChromeHTML");
         SetChoice(r, "https", "UserChoice", "FirefoxURL");
       },
       kFirefox, 2},
      {"a refused command",
       [](FakeRegistry& r) {
         SetChoice(r, "http", "UserChoice", "Smuggler");
         AddProgId(r, "Smuggler", Quoted(kChrome) + " --load-extension=C:\\x %1");
       },
       "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRegistry registry;
    fake::FakeReports reports;
    AddProgId(registry, "ChromeHTML", Quoted(kChrome) + " --single-argument %1");
    AddProgId(registry, "FirefoxURL", Quoted(kFirefox) + R"( -osint -url "%1")");
    c.set_up(registry);

    const auto found = FindDefaultBrowser(registry, reports, nullptr);
    EXPECT_EQ(found ? found->executable : "", c.executable);
    EXPECT_EQ(reports.lines.size(), c.reports) << ::testing::PrintToString(reports.lines);
  }
}

TEST(DiscoverBrowsers, TheDefaultBrowserComesFirstUnderTheNameItIsListedWith) {
  FakeRegistry registry;
  fake::FakeReports reports;
  AddClient(registry, kLm, "Google Chrome", "Google Chrome", Quoted(kChrome));
  AddClient(registry, kLm, "Firefox", "Mozilla Firefox", Quoted(kFirefox));
  SetChoice(registry, "http", "UserChoice", "FirefoxURL");
  AddProgId(registry, "FirefoxURL", Quoted(ToUpper(kFirefox)) + R"( -osint -url "%1")");
  std::vector<Listed> expected = {{"Mozilla Firefox (default browser)", kFirefox, F::Firefox},
                                  {"Google Chrome", kChrome, F::Chrome}};
  EXPECT_EQ(ListOf(DiscoverBrowsers(registry, reports, nullptr)), expected);

  // A default that nothing else lists is named after its family or file.
  SetChoice(registry, "http", "UserChoice", "ZetaURL");
  AddProgId(registry, "ZetaURL", Quoted(kOther) + " %1");
  expected = {{"zeta (default browser)", kOther, F::Unknown},
              {"Google Chrome", kChrome, F::Chrome},
              {"Mozilla Firefox", kFirefox, F::Firefox}};
  EXPECT_EQ(ListOf(DiscoverBrowsers(registry, reports, nullptr)), expected);
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

// Each row adds one bad StartMenuInternet entry beside a good one: the bad one
// is left out with one report naming its key, the good one is still listed.
TEST(DiscoverBrowsers, BadEntriesAreSkippedAndReported) {
  struct Case {
    const char* name;
    std::function<void(FakeRegistry&, const std::string& command_key)> set_up;
  };
  const auto text = [](const std::string& command) {
    return [command](FakeRegistry& r, const std::string& key) { r.SetString(kLm, key, "", command); };
  };
  const auto value = [](std::uint32_t type, std::vector<std::uint8_t> bytes) {
    return [=](FakeRegistry& r, const std::string& key) {
      r.SetValue(kLm, key, "", RegistryValue{type, bytes});
    };
  };
  const Case cases[] = {
      {"a number", value(reg::kDword, {1, 0, 0, 0})},
      {"binary", value(reg::kBinary, MakeStringValue(Quoted(kBrave)).data)},
      {"a multi-string", value(reg::kMultiSz, MakeStringValue(Quoted(kBrave)).data)},
      {"oversized", text(Quoted("C:\\" + std::string(3000, 'b') + "\\brave.exe"))},
      {"pointing at nothing", [](FakeRegistry& r, const std::string& key) {
         r.AddKey(kLm, key.substr(0, key.rfind('\\')));
       }},
      {"an empty command", text("")},
      {"unbalanced quotes", text("\"" + kBrave + " %1")},
      {"smuggled arguments", text(Quoted(kBrave) + " --remote-debugging-port=9222 %1")},
      {"smuggled through a quote", text(kBrave + "\" --evil \"")},
      {"a control character", text(Quoted(kBrave) + "\r\n%1")},
      {"not an executable", text(R"("C:\b\brave.bat" %1)")},
      {"variables with nothing to expand them",
       value(reg::kExpandSz, MakeStringValue(R"("%LocalAppData%\b\brave.exe")").data)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRegistry registry;
    fake::FakeReports reports;
    AddClient(registry, kLm, "Google Chrome", "Google Chrome", Quoted(kChrome));
    registry.SetString(kLm, kClients + "Bad", "", "Bad Browser");
    c.set_up(registry, kClients + "Bad\\shell\\open\\command");

    EXPECT_EQ(ListOf(DiscoverBrowsers(registry, reports, nullptr)),
              (std::vector<Listed>{{"Google Chrome", kChrome, F::Chrome}}));
    ASSERT_EQ(reports.lines.size(), 1u) << ::testing::PrintToString(reports.lines);
    EXPECT_NE(reports.lines[0].find("StartMenuInternet\\Bad\\shell\\open\\command"),
              std::string::npos)
        << reports.lines[0];
  }
}

TEST(DiscoverBrowsers, ExpandableCommandsAreExpandedWhenTheyCanBe) {
  FakeRegistry registry;
  registry.SetValue(kLm, kClients + "Brave\\shell\\open\\command", "",
                    MakeStringValue(R"("%ProgramFiles%\BraveSoftware\Brave-Browser\Application\brave.exe" %1)",
                                    reg::kExpandSz));
  registry.SetValue(kLm, kClients + "Vivaldi\\shell\\open\\command", "",
                    MakeStringValue(R"("%Undefined%\vivaldi.exe")", reg::kExpandSz));
  fake::FakeEnvironmentStrings environment;
  environment.variables["ProgramFiles"] = "C:\\Program Files";
  fake::FakeReports reports;

  EXPECT_EQ(ListOf(DiscoverBrowsers(registry, reports, &environment)),
            (std::vector<Listed>{{"Brave", kBrave, F::Brave}}));
  ASSERT_EQ(reports.lines.size(), 1u);
  EXPECT_NE(reports.lines[0].find("Vivaldi"), std::string::npos);

  environment.fails = true;
  reports.lines.clear();
  EXPECT_EQ(ListOf(DiscoverBrowsers(registry, reports, &environment)), std::vector<Listed>{});
  EXPECT_EQ(reports.lines.size(), 2u);
}

}  // namespace
}  // namespace vexmira
