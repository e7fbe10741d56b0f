#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/win32/launcher_win32.h"
#include "platform/win32/wide.h"
#include "win/scratch_folder.h"

namespace vexmira {
namespace {

using testing::ScratchFolder;
using testing::ToolPath;
using win32::Narrow;
using win32::Wide;

// The launch probe copied into a folder whose name holds a blank.
class Win32LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CopyFileW(ToolPath(L"launch_probe.exe").c_str(), probe.c_str(), FALSE));
  }

  // The probe's record: command line, start-up flags, show state, process id.
  std::vector<std::wstring> Record(const std::wstring& file) {
    std::ifstream in(std::filesystem::path(file), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string raw = bytes.str();
    std::wstring text(raw.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), raw.data(), text.size() * sizeof(wchar_t));
    std::vector<std::wstring> lines;
    std::wstringstream stream(text);
    for (std::wstring line; std::getline(stream, line);) lines.push_back(line);
    return lines;
  }

  win32::Win32Launcher launcher;
  ScratchFolder folder{L"vexmira launcher"};
  std::wstring probe = folder.path() + L"\\launch_probe.exe";
};

TEST_F(Win32LauncherTest, StartsTheCommandLineAsGivenWithANormalWindow) {
  const std::wstring event_name = L"vexmira-launcher-test-" + std::to_wstring(GetCurrentProcessId());
  const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, event_name.c_str());
  ASSERT_NE(event, nullptr);
  const std::wstring record = folder.path() + L"\\record.txt";
  const std::wstring command = L"\"" + probe + L"\" \"" + record + L"\" " + event_name;

  ASSERT_TRUE(launcher.Start(Narrow(command), ShowCommand::ShowNormal));
  // Only a guard against a probe that never runs; the outcome is the record.
  ASSERT_EQ(WaitForSingleObject(event, 60000), WAIT_OBJECT_0);
  CloseHandle(event);

  const std::vector<std::wstring> lines = Record(record);
  ASSERT_EQ(lines.size(), 4u);
  // Let the probe end before its folder is removed.
  if (const HANDLE running = OpenProcess(SYNCHRONIZE, FALSE, std::stoul(lines[3]))) {
    WaitForSingleObject(running, 60000);
    CloseHandle(running);
  }
  EXPECT_EQ(lines[0], command);
  EXPECT_NE(std::stoul(lines[1]) & STARTF_USESHOWWINDOW, 0u);
  EXPECT_EQ(lines[2], std::to_wstring(SW_SHOWNORMAL));
}

TEST_F(Win32LauncherTest, FailsWhenThereIsNothingToStart) {
  EXPECT_FALSE(launcher.Start("", ShowCommand::ShowNormal));
  EXPECT_FALSE(launcher.Start(Narrow(L"\"" + folder.path() + L"\\missing.exe\""),
                              ShowCommand::ShowNormal));
}

TEST_F(Win32LauncherTest, FileExistsOnlyForFiles) {
  std::wstring upper = probe;
  CharUpperW(upper.data());
  const std::pair<std::wstring, bool> cases[] = {
      {probe, true},
      {upper, true},
      {folder.path(), false},
      {folder.path() + L"\\MSINFO32.EXE", false},
      {L"", false},
  };
  for (const auto& [path, exists] : cases) {
    EXPECT_EQ(launcher.FileExists(Narrow(path)), exists) << Narrow(path);
  }
}

}  // namespace
}  // namespace vexmira
