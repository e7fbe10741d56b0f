#include <gtest/gtest.h>

#include "platform/win32/shell_win32.h"
#include "platform/win32/wide.h"
#include "recorder_log.h"
#include "wine_support.h"

namespace vexmira::test {
namespace {

TEST(Win32Shell, ReportsWhetherTheFileWasStarted) {
  const TempDir temp;
  const std::wstring log = temp.File(L"recorder.log");
  const ScopedEnvironmentVariable log_variable(L"VEXMIRA_RECORDER_LOG", log);
  win32::Win32Shell shell;

  ShellRequest start;
  start.operation = "open";
  start.file = win32::Narrow(ToolPath(L"recorder.exe"));
  start.parameters = "one \"two words\"";
  start.show = ShowCommand::Show;
  EXPECT_TRUE(shell.Execute(start));
  const auto records = WaitForRecorderRecords(log, 1);
  ASSERT_EQ(records.size(), 1u);
  ASSERT_EQ(records[0].argv.size(), 3u) << records[0].cmdline;
  EXPECT_EQ(records[0].argv[1], "one");
  EXPECT_EQ(records[0].argv[2], "two words");

  ShellRequest missing = start;
  missing.file = win32::Narrow(temp.File(L"absent.exe"));
  EXPECT_FALSE(shell.Execute(missing));

  // A settings value can hold any length; the caller must survive it.
  for (const std::size_t length : {std::size_t{MAX_PATH}, std::size_t{8000}, std::size_t{100000}}) {
    ShellRequest overlong = start;
    overlong.file = "C:\\" + std::string(length, 's');
    EXPECT_FALSE(shell.Execute(overlong)) << length;
  }
}

}  // namespace
}  // namespace vexmira::test
