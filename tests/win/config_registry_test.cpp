// Start-with-Windows entries, GetKeyValue and StartSysInfo
// against the real registry of the test prefix.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "info/key_value.h"
#include "info/system_info.h"
#include "platform/win32/launcher_win32.h"
#include "platform/win32/registry_win32.h"
#include "platform/win32/wide.h"
#include "settings/machine_startup_entries.h"
#include "settings/startup_entries.h"
#include "win/scratch_folder.h"
#include "win/test_key.h"
#include "support/english_texts.h"

namespace vexmira {
namespace {

using testing::ScratchFolder;
using testing::StringBytes;
using testing::TestKey;
using testing::ToolPath;
using win32::Narrow;
using win32::Wide;

constexpr wchar_t kRun[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kParked[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run-";
// Not the program's own value name, so a real entry in this prefix survives the tests.
constexpr wchar_t kName[] = L"Vexmira Wine Test";
constexpr char kPath[] = "C:\\Program Files\\Vexmira\\vexmira.exe";

std::vector<std::uint8_t> QuotedPathBytes() { return StringBytes(L"\"" + Wide(kPath) + L"\""); }

TEST(Win32StartupEntries, PerUserValueHoldsTheQuotedPath) {
  TestKey run(HKEY_CURRENT_USER, kRun);
  ASSERT_FALSE(run.created());  // the per-user Run key is opened, never created
  run.Track(kName);
  win32::Win32Registry registry;

  EXPECT_TRUE(AddAppToStartup(registry, kPath, Narrow(kName)));
  const auto stored = run.Get(kName);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(stored->data, QuotedPathBytes());

  EXPECT_TRUE(RemoveAppFromStartup(registry, Narrow(kName)));
  EXPECT_FALSE(run.Get(kName));
  EXPECT_FALSE(RemoveAppFromStartup(registry, Narrow(kName)));
}

TEST(Win32StartupEntries, MachineValueMovesBetweenRunAndRunDash) {
  TestKey run(HKEY_LOCAL_MACHINE, kRun);
  ASSERT_FALSE(TestKey::Exists(HKEY_LOCAL_MACHINE, kParked));
  TestKey parked(HKEY_LOCAL_MACHINE, kParked);
  run.Track(kName);
  win32::Win32Registry registry;

  DisableStartupEntry(registry, kPath, Narrow(kName));
  EXPECT_FALSE(run.Get(kName));
  ASSERT_TRUE(parked.Get(kName));
  EXPECT_EQ(parked.Get(kName)->data, QuotedPathBytes());

  EnableStartupEntry(registry, kPath, Narrow(kName));
  EXPECT_FALSE(parked.Get(kName));
  ASSERT_TRUE(run.Get(kName));
  EXPECT_EQ(run.Get(kName)->type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(run.Get(kName)->data, QuotedPathBytes());
}

TEST(Win32StartupEntries, DisableWithoutRunDashOnlyDeletes) {
  ASSERT_FALSE(TestKey::Exists(HKEY_LOCAL_MACHINE, kParked));
  TestKey run(HKEY_LOCAL_MACHINE, kRun);
  run.SetText(kName, L"\"" + Wide(kPath) + L"\"");
  win32::Win32Registry registry;

  DisableStartupEntry(registry, kPath, Narrow(kName));
  EXPECT_FALSE(run.Get(kName));
  EXPECT_FALSE(TestKey::Exists(HKEY_LOCAL_MACHINE, kParked));
}

TEST(Win32GetKeyValue, ReadsRealValues) {
  const std::wstring path = L"SOFTWARE\\Vexmira Wine Test";
  TestKey key(HKEY_LOCAL_MACHINE, path);
  ASSERT_TRUE(key.created());
  key.SetText(L"Text", L"C:\\Program Files\\tool.exe");
  key.SetText(L"NoZero", L"ab", REG_SZ, false);
  key.SetDword(L"Number", 256);
  key.SetText(L"Expand", L"%windir%\\tool.exe", REG_EXPAND_SZ);
  key.SetBytes(L"Empty", REG_SZ, L"", 0);
  key.SetText(L"Fits", std::wstring(1023, L'a'));
  key.SetText(L"TooLong", std::wstring(1024, L'a'));
  win32::Win32Registry registry;

  struct Case {
    const char* value;
    KeyValueStatus status;
    std::string text;
  };
  const Case cases[] = {
      {"Text", KeyValueStatus::Found, "C:\\Program Files\\tool.exe"},
      {"NoZero", KeyValueStatus::Found, "ab"},
      {"Number", KeyValueStatus::Found, "256"},
      {"Expand", KeyValueStatus::Found, "before"},
      {"Empty", KeyValueStatus::Failed, ""},
      {"Fits", KeyValueStatus::Found, std::string(1023, 'a')},
      {"TooLong", KeyValueStatus::NotFound, ""},
      {"Missing", KeyValueStatus::NotFound, ""},
  };
  for (const Case& c : cases) {
    std::string text = "before";
    EXPECT_EQ(GetKeyValue(registry, RegistryRoot::LocalMachine, Narrow(path), c.value, text),
              c.status)
        << c.value;
    EXPECT_EQ(text, c.text) << c.value;
  }
}

TEST(Win32StartSysInfo, StartsTheToolFromTheFolderLocation) {
  TestKey tool_key(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
  ASSERT_FALSE(tool_key.Get(L"PATH"));
  ASSERT_FALSE(TestKey::Exists(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Shared Tools Location"));
  TestKey folder_key(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Shared Tools Location");
  ScratchFolder folder(L"vexmira msinfo");
  folder_key.SetText(L"MSINFO", folder.path());
  win32::Win32Registry registry;
  win32::Win32Launcher launcher;
  std::vector<std::string> messages;
  const auto show = [&](const std::string& m) { messages.push_back(m); };

  StartSysInfo(EnglishTexts(), registry, launcher, show);  // no MSINFO32.EXE there yet
  EXPECT_EQ(messages, std::vector<std::string>{"System Information Is Unavailable At This Time"});

  // The launch probe stands in for the tool; without arguments it writes
  // launched.txt beside itself and sets this event.
  ASSERT_TRUE(CopyFileW(ToolPath(L"launch_probe.exe").c_str(),
                        (folder.path() + L"\\MSINFO32.EXE").c_str(), FALSE));
  const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, L"vexmira-launch-probe");
  ASSERT_NE(event, nullptr);
  messages.clear();
  StartSysInfo(EnglishTexts(), registry, launcher, show);
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(WaitForSingleObject(event, 60000), WAIT_OBJECT_0);  // guard only
  CloseHandle(event);

  std::ifstream record(std::filesystem::path(folder.path() + L"\\launched.txt"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(record)), std::istreambuf_iterator<char>());
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
  const std::wstring first_line = text.substr(0, text.find(L'\n'));
  EXPECT_EQ(first_line, L"\"" + folder.path() + L"\\MSINFO32.EXE\"");
  const std::wstring pid = text.substr(text.rfind(L'\n', text.size() - 2) + 1);
  if (const HANDLE running = OpenProcess(SYNCHRONIZE, FALSE, std::stoul(pid))) {
    WaitForSingleObject(running, 60000);  // let it end before its folder goes
    CloseHandle(running);
  }
}

}  // namespace
}  // namespace vexmira

