#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/clipboard_win32.h"
#include "platform/win32/process_control_win32.h"
#include "platform/win32/registry_win32.h"
#include "platform/win32/shell_win32.h"
#include "platform/win32/wide.h"
#include "search/search_dispatch.h"
#include "settings/settings_store.h"
#include "failing_reports.h"
#include "platform/win32/environment_strings_win32.h"
#include "wine_support.h"
#include "support/english_texts.h"

namespace vexmira::test {

// A search wired to the real platform, with the recording browser configured
// as the browser and its log in a folder of the test's own.
class DispatchFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(temp.path().empty());
    ASSERT_TRUE(settings.Save("default", "browser", win32::Narrow(ToolPath(L"recorder.exe"))));
    ASSERT_TRUE(WriteClipboardText(kStaleClipboard));
  }

  static constexpr char kStaleClipboard[] = "clipboard text from before the search";

  TempDir temp;
  const std::wstring log = temp.File(L"recorder.log");
  ScopedEnvironmentVariable log_variable{L"VEXMIRA_RECORDER_LOG", log};
  const std::string app = UniqueName("vexmira-dispatch-test");
  ScopedRegistryTree cleanup{HKEY_CURRENT_USER,
                             L"Software\\VB and VBA Program Settings\\" + win32::Wide(app)};
  win32::Win32Registry registry;
  SettingsStore settings{registry, app};
  win32::Win32ProcessControl processes;
  win32::Win32Shell shell;
  win32::Win32Clipboard clipboard;
  win32::FailingReports reports;
  win32::Win32EnvironmentStrings environment;
  SearchServices services{settings, registry, environment, processes, shell, clipboard, reports, EnglishTexts()};
};

}  // namespace vexmira::test
