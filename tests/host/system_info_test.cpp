#include <gtest/gtest.h>

#include <optional>

#include "info/system_info.h"
#include "platform/fake/fake_launcher.h"
#include "platform/fake/fake_registry.h"
#include "platform/registry_text.h"
#include "support/english_texts.h"

namespace vexmira {
namespace {

using fake::FakeLauncher;
using fake::FakeRegistry;
using Launch = FakeLauncher::Launch;
constexpr auto kLm = RegistryRoot::LocalMachine;
constexpr char kToolKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr char kFolder[] = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
constexpr char kToolInFolder[] =
    "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\MSINFO32.EXE";
constexpr char kQuotedToolInFolder[] =
    "\"C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\MSINFO32.EXE\"";

TEST(StartSysInfo, FirstUsableLocationStartsTheToolElseTheMessage) {
  struct Case {
    const char* what;
    std::optional<RegistryValue> location1;   // "PATH"
    std::optional<RegistryValue> location2;   // "MSINFO", the folder
    bool tool_in_folder;
    bool start_succeeds;
    std::vector<Launch> starts;
    std::vector<std::string> existence_checks;
    bool message;
  };
  const auto sz = [](const char* text) { return MakeStringValue(text); };
  const auto normal = ShowCommand::ShowNormal;
  const std::optional<RegistryValue> none;
  const Case cases[] = {
      {"both present: only location 1 is used", sz("C:\\Windows\\msinfo32.exe"), sz(kFolder), true,
       true, {{"\"C:\\Windows\\msinfo32.exe\"", normal}}, {}, false},
      {"location 1 is used without an existence test", sz("C:\\gone\\msinfo32.exe"), none, false,
       true, {{"\"C:\\gone\\msinfo32.exe\"", normal}}, {}, false},
      {"location 1 already quoted", sz("\"C:\\Windows\\msinfo32.exe\""), none, false, true,
       {{"\"C:\\Windows\\msinfo32.exe\"", normal}}, {}, false},
      {"location 1 fails to start", sz("C:\\gone\\msinfo32.exe"), sz(kFolder), true, false,
       {{"\"C:\\gone\\msinfo32.exe\"", normal}}, {}, true},
      {"only location 2, tool present", none, sz(kFolder), true, true,
       {{kQuotedToolInFolder, normal}}, {kToolInFolder}, false},
      {"only location 2, tool missing", none, sz(kFolder), false, true, {}, {kToolInFolder}, true},
      {"expandable string at location 1: empty command line, location 2 not tried",
       MakeStringValue("%windir%\\msinfo32.exe", reg::kExpandSz), sz(kFolder), true, true,
       {{"", normal}}, {}, true},
      {"zero-size value at location 1: location 2 not tried", RegistryValue{reg::kSz, {}},
       sz(kFolder), true, true, {}, {}, true},
      {"zero-size value at location 2", none, RegistryValue{reg::kSz, {}}, true, true, {}, {},
       true},
      {"neither location", none, none, true, true, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeRegistry registry;
    if (c.location1) registry.SetValue(kLm, kToolKey, "PATH", *c.location1);
    if (c.location2) registry.SetValue(kLm, kFolderKey, "MSINFO", *c.location2);
    FakeLauncher launcher;
    launcher.succeed = c.start_succeeds;
    if (c.tool_in_folder) launcher.AddFile(kToolInFolder);
    std::vector<std::string> messages;

    StartSysInfo(EnglishTexts(), registry, launcher, [&](const std::string& m) { messages.push_back(m); });

    EXPECT_EQ(launcher.starts, c.starts);
    EXPECT_EQ(launcher.existence_checks, c.existence_checks);
    EXPECT_EQ(messages, c.message ? std::vector<std::string>{"System Information Is Unavailable At This Time"}
                                  : std::vector<std::string>{});
    EXPECT_EQ(registry.open_keys, 0);
  }
}

TEST(StartSysInfo, WorksWithoutWriteAccessToTheLocations) {
  FakeRegistry registry;
  registry.SetString(kLm, kFolderKey, "MSINFO", kFolder);
  registry.FindKey(kLm, kFolderKey)->writable = false;
  FakeLauncher launcher;
  launcher.AddFile(kToolInFolder);
  std::vector<std::string> messages;
  StartSysInfo(EnglishTexts(), registry, launcher, [&](const std::string& m) { messages.push_back(m); });
  EXPECT_EQ(launcher.starts, (std::vector<Launch>{{kQuotedToolInFolder, ShowCommand::ShowNormal}}));
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace vexmira
