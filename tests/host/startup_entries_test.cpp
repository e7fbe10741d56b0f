#include <gtest/gtest.h>

#include <optional>

#include "platform/fake/fake_registry.h"
#include "platform/registry_text.h"
#include "settings/machine_startup_entries.h"
#include "settings/startup_entries.h"

namespace vexmira {
namespace {

using fake::FakeRegistry;
constexpr auto kCu = RegistryRoot::CurrentUser;
constexpr auto kLm = RegistryRoot::LocalMachine;
constexpr char kUserRun[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kRun[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kParked[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run-";
constexpr char kPath[] = "C:\\Program Files\\Vexmira\\vexmira.exe";
constexpr char kQuoted[] = "\"C:\\Program Files\\Vexmira\\vexmira.exe\"";

std::optional<std::string> ValueAt(FakeRegistry& registry, RegistryRoot root, const char* key) {
  const RegistryValue* value = registry.FindValue(root, key, kStartupValueName);
  if (value == nullptr) return std::nullopt;
  EXPECT_EQ(value->type, reg::kSz);
  return StringFromRegistryData(value->data);
}

TEST(UserStartupEntry, AddWritesTheQuotedPathReplacingAnOldOne) {
  FakeRegistry registry;
  registry.SetString(kCu, kUserRun, kStartupValueName, "D:\\old\\vexmira.exe");
  registry.SetString(kCu, kUserRun, "Other", "other.exe");

  EXPECT_TRUE(AddAppToStartup(registry, kPath, kStartupValueName));
  EXPECT_EQ(ValueAt(registry, kCu, kUserRun), kQuoted);
  EXPECT_EQ(registry.StringAt(kCu, kUserRun, "Other"), "other.exe");
  EXPECT_EQ(registry.open_keys, 0);
}

TEST(UserStartupEntry, AnEmptyPathIsStoredEmpty) {
  FakeRegistry registry;
  registry.AddKey(kCu, kUserRun);
  EXPECT_TRUE(AddAppToStartup(registry, "", kStartupValueName));
  EXPECT_EQ(ValueAt(registry, kCu, kUserRun), "");
}

TEST(UserStartupEntry, FailuresAnswerFalseAndCreateNothing) {
  FakeRegistry no_key;
  EXPECT_FALSE(AddAppToStartup(no_key, kPath, kStartupValueName));
  EXPECT_FALSE(RemoveAppFromStartup(no_key, kStartupValueName));
  EXPECT_EQ(no_key.FindKey(kCu, kUserRun), nullptr);

  FakeRegistry read_only;
  read_only.SetString(kCu, kUserRun, kStartupValueName, "old");
  read_only.FindKey(kCu, kUserRun)->writable = false;
  EXPECT_FALSE(AddAppToStartup(read_only, kPath, kStartupValueName));
  EXPECT_FALSE(RemoveAppFromStartup(read_only, kStartupValueName));
  EXPECT_EQ(ValueAt(read_only, kCu, kUserRun), "old");

  FakeRegistry refusing;
  refusing.SetString(kCu, kUserRun, kStartupValueName, "old");
  refusing.FindKey(kCu, kUserRun)->fail_sets = true;
  EXPECT_FALSE(AddAppToStartup(refusing, kPath, kStartupValueName));
  EXPECT_EQ(ValueAt(refusing, kCu, kUserRun), "old");
}

TEST(UserStartupEntry, RemoveAnswersWhetherAValueWasDeleted) {
  FakeRegistry registry;
  registry.AddKey(kCu, kUserRun);
  EXPECT_FALSE(RemoveAppFromStartup(registry, kStartupValueName));

  registry.SetString(kCu, kUserRun, kStartupValueName, kQuoted);
  registry.SetString(kCu, kUserRun, "Other", "other.exe");
  EXPECT_TRUE(RemoveAppFromStartup(registry, kStartupValueName));
  EXPECT_EQ(ValueAt(registry, kCu, kUserRun), std::nullopt);
  EXPECT_TRUE(registry.HasValue(kCu, kUserRun, "Other"));
  EXPECT_EQ(registry.open_keys, 0);
}

TEST(MachineStartupEntry, MovesBetweenRunAndItsParkingKey) {
  enum class Key { Absent, Writable, ReadOnly };
  enum class Move { Enable, Disable };
  using Value = std::optional<std::string>;
  struct Case {
    const char* what;
    Key run, parked;
    Value run_before, parked_before;
    Move move;
    Value run_after, parked_after;
  };
  const Value none;
  const Case cases[] = {
      {"enable from parked", Key::Writable, Key::Writable, none, "old", Move::Enable, kQuoted, none},
      {"disable", Key::Writable, Key::Writable, kQuoted, none, Move::Disable, none, kQuoted},
      {"enable rewrites an old path", Key::Writable, Key::Writable, "old", none, Move::Enable,
       kQuoted, none},
      {"disable with no parking key only deletes", Key::Writable, Key::Absent, kQuoted, none,
       Move::Disable, none, none},
      {"enable with no parking key", Key::Writable, Key::Absent, none, none, Move::Enable, kQuoted,
       none},
      {"no rights: disable changes nothing", Key::ReadOnly, Key::ReadOnly, "old", none,
       Move::Disable, "old", none},
      {"no rights: enable changes nothing", Key::ReadOnly, Key::ReadOnly, none, "old",
       Move::Enable, none, "old"},
      {"no keys at all", Key::Absent, Key::Absent, none, none, Move::Enable, none, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeRegistry registry;
    const auto make = [&](const char* path, Key key, const Value& before) {
      if (key == Key::Absent) return;
      registry.AddKey(kLm, path);
      if (before) registry.SetString(kLm, path, kStartupValueName, *before);
      registry.FindKey(kLm, path)->writable = key == Key::Writable;
    };
    make(kRun, c.run, c.run_before);
    make(kParked, c.parked, c.parked_before);

    if (c.move == Move::Enable) {
      EnableStartupEntry(registry, kPath, kStartupValueName);
    } else {
      DisableStartupEntry(registry, kPath, kStartupValueName);
    }

    EXPECT_EQ(ValueAt(registry, kLm, kRun), c.run_after);
    EXPECT_EQ(ValueAt(registry, kLm, kParked), c.parked_after);
    EXPECT_EQ(registry.FindKey(kLm, kRun) != nullptr, c.run != Key::Absent);
    EXPECT_EQ(registry.FindKey(kLm, kParked) != nullptr, c.parked != Key::Absent);
    EXPECT_EQ(registry.FindKey(kCu, kUserRun), nullptr);
    EXPECT_EQ(registry.open_keys, 0);
  }
}

TEST(StartupPath, CheckBoxPathIsFolderBaseNameAndExe) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Program Files\\Vexmira\\vexmira.exe", "C:\\Program Files\\Vexmira\\vexmira.exe"},
      {"C:\\vexmira.exe", "C:\\\\vexmira.exe"},  // a drive root keeps its own backslash
      {"D:\\Tools\\Vexmira.EXE", "D:\\Tools\\Vexmira.exe"},
      {"D:\\my.tools\\vexmira", "D:\\my.tools\\vexmira.exe"},
      {"\\\\server\\share\\vexmira.exe", "\\\\server\\share\\vexmira.exe"},
  };
  for (const auto& [executable, expected] : cases) {
    EXPECT_EQ(StartupCheckBoxPath(executable), expected) << executable;
  }
}

}  // namespace
}  // namespace vexmira
