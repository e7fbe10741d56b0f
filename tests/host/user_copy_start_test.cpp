#include <gtest/gtest.h>

#include <functional>

#include "app/user_copy_start.h"
#include "platform/fake/fake_environment_strings.h"
#include "platform/fake/fake_launcher.h"
#include "platform/fake/fake_registry.h"
#include "platform/registry_text.h"
#include "support/english_texts.h"

namespace vexmira {
namespace {

constexpr char kMachineFolder[] = "C:\\Program Files\\Vexmira";
constexpr char kMachineCopy[] = "C:\\Program Files\\Vexmira\\vexmira.exe";
constexpr char kUserFolder[] = "C:\\Users\\ann\\AppData\\Local\\Programs\\Vexmira";
constexpr char kUserCopy[] = "C:\\Users\\ann\\AppData\\Local\\Programs\\Vexmira\\vexmira.exe";

// Both installs in place, as the setups leave them.
struct BothInstalled {
  fake::FakeRegistry registry;
  fake::FakeEnvironmentStrings environment;
  fake::FakeLauncher files;

  BothInstalled() {
    registry.SetString(RegistryRoot::LocalMachine, kUninstallKeyPath, "InstallLocation",
                       kMachineFolder);
    registry.SetString(RegistryRoot::CurrentUser, kUninstallKeyPath, "InstallLocation",
                       kUserFolder);
    environment.variables["LOCALAPPDATA"] = "C:\\Users\\ann\\AppData\\Local";
    files.AddFile(kMachineCopy);
    files.AddFile(kUserCopy);
  }
  void SetUserFolder(RegistryValue value) {
    registry.SetValue(RegistryRoot::CurrentUser, kUninstallKeyPath, "InstallLocation",
                      std::move(value));
  }
  void NoUserKey() { registry.FindKey(RegistryRoot::CurrentUser, kUninstallKeyPath)->values.clear(); }
};

TEST(UserCopyStart, TheMachinesCopyGivesWayToTheUsersOwnOnlyWhenThatIsSafe) {
  const std::string elsewhere = "C:\\Elsewhere\\Vexmira\\vexmira.exe";
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    std::string own_path;
    std::function<void(BothInstalled&)> change;
    std::optional<std::string> expected;
  } cases[] = {
      {"the sign-in start", {}, kMachineCopy, {}, kUserCopy},
      {"a command", {"--search", "a", "b"}, kMachineCopy, {}, kUserCopy},
      {"the path in another case", {}, "c:\\PROGRAM FILES\\vexmira\\Vexmira.exe", {}, kUserCopy},
      {"the machine's folder with a trailing backslash", {}, kMachineCopy,
       [](BothInstalled& m) {
         m.registry.SetString(RegistryRoot::LocalMachine, kUninstallKeyPath, "InstallLocation",
                              "C:\\Program Files\\Vexmira\\");
       },
       kUserCopy},
      {"the user's folder with a trailing backslash", {}, kMachineCopy,
       [](BothInstalled& m) { m.SetUserFolder(MakeStringValue(std::string(kUserFolder) + "\\")); },
       kUserCopy},
      {"the user's folder to expand", {}, kMachineCopy,
       [&](BothInstalled& m) {
         m.SetUserFolder(MakeStringValue("%LOCALAPPDATA%\\Programs\\Vexmira", reg::kExpandSz));
       },
       kUserCopy},
      {"a user's copy installed elsewhere", {}, kMachineCopy,
       [&](BothInstalled& m) {
         m.SetUserFolder(MakeStringValue("C:\\Elsewhere\\Vexmira"));
         m.files.AddFile(elsewhere);
       },
       elsewhere},
      {"no Uninstall entry of the user's: the default folder", {}, kMachineCopy,
       [](BothInstalled& m) { m.NoUserKey(); }, kUserCopy},
      {"an entry not text: the default folder", {}, kMachineCopy,
       [](BothInstalled& m) { m.SetUserFolder({reg::kDword, {1, 0, 0, 0}}); }, kUserCopy},
      // Nothing to hand over to, or nothing to hand.
      {"--exit: the setup waits for its exit code", {"--exit"}, kMachineCopy, {}, std::nullopt},
      {"a bad command line", {"--bogus"}, kMachineCopy, {}, std::nullopt},
      {"the user's copy itself", {}, kUserCopy, {}, std::nullopt},
      {"a portable copy", {}, "D:\\Tools\\vexmira.exe", {}, std::nullopt},
      {"no machine-wide install", {}, kMachineCopy,
       [](BothInstalled& m) {
         m.registry.FindKey(RegistryRoot::LocalMachine, kUninstallKeyPath)->values.clear();
       },
       std::nullopt},
      {"the user's copy's file is gone", {}, kMachineCopy,
       [&](BothInstalled& m) {
         m.files = fake::FakeLauncher{};
         m.files.AddFile(kMachineCopy);
       },
       std::nullopt},
      {"the user's entry names a folder without the program", {}, kMachineCopy,
       [](BothInstalled& m) { m.SetUserFolder(MakeStringValue("C:\\Empty")); }, std::nullopt},
      {"the user's entry names the machine's folder", {}, kMachineCopy,
       [](BothInstalled& m) { m.SetUserFolder(MakeStringValue("c:\\program files\\VEXMIRA\\")); },
       std::nullopt},
      {"the user's entry names the machine's folder, started as another file", {},
       "C:\\Program Files\\Vexmira\\vexmira-old.exe",
       [](BothInstalled& m) { m.SetUserFolder(MakeStringValue(kMachineFolder)); }, std::nullopt},
      {"the user's entry is not a full path", {}, kMachineCopy,
       [](BothInstalled& m) { m.SetUserFolder(MakeStringValue("Vexmira")); }, std::nullopt},
      {"no entry and no LOCALAPPDATA", {}, kMachineCopy,
       [](BothInstalled& m) {
         m.NoUserKey();
         m.environment.variables.clear();
       },
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BothInstalled machine;
    if (c.change) c.change(machine);
    EXPECT_EQ(UserCopyToStart(ParseCommandLine(EnglishTexts(), c.arguments), c.own_path, machine.registry,
                              machine.environment, machine.files),
              c.expected);
  }
}

TEST(UserCopyStart, TheUsersCopyGetsThisStartsArgumentsAsTyped) {
  BothInstalled machine;
  const auto command = [&](const std::vector<std::string>& arguments, const char* typed) {
    return UserCopyCommand(ParseCommandLine(EnglishTexts(), arguments), kMachineCopy, typed, machine.registry,
                           machine.environment, machine.files);
  };
  const std::string user = std::string("\"") + kUserCopy + "\"";
  EXPECT_EQ(command({}, "\"C:\\Program Files\\Vexmira\\vexmira.exe\""), user);
  EXPECT_EQ(command({"--search", "a \"b\""},
                    "\"C:\\Program Files\\Vexmira\\vexmira.exe\" --search \"a \\\"b\\\"\""),
            user + " --search \"a \\\"b\\\"\"");
  EXPECT_EQ(command({"--exit"}, "\"C:\\Program Files\\Vexmira\\vexmira.exe\" --exit"),
            std::nullopt);
}

TEST(UserCopyStart, ArgumentsFollowTheProgramNameAsWindowsReadsIt) {
  const struct {
    const char* line;
    const char* arguments;
  } cases[] = {
      {"\"C:\\Program Files\\Vexmira\\vexmira.exe\" --search \"a b\"", "--search \"a b\""},
      {"\"C:\\Program Files\\Vexmira\\vexmira.exe\"", ""},
      {"C:\\vexmira.exe   --show", "--show"},
      {"vexmira.exe\t--exit --log", "--exit --log"},
      {"\"C:\\a b\\vexmira.exe\"--show --log", "--log"},  // the name goes on to a blank
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ArgumentsAfterProgramName(c.line), c.arguments) << c.line;
}

}  // namespace
}  // namespace vexmira
