#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program_window.h"
#include "platform/fake/fake_program_end.h"
#include "platform/fake/fake_reports.h"
#include "platform/win32/program_window_win32.h"
#include "platform/win32/registry_win32.h"
#include "platform/win32/wide.h"
#include "policies/policies.h"
#include "policies/policy_table.h"
#include "win/form_windows.h"
#include "wine_support.h"

namespace vexmira::test {
namespace {

const std::wstring kKey = win32::Wide(std::string(kPolicyKey));

void SetDword(HKEY root, const std::wstring& path, const wchar_t* name, DWORD number) {
  ASSERT_EQ(RegSetKeyValueW(root, path.c_str(), name, REG_DWORD, &number, sizeof number),
            ERROR_SUCCESS);
}

void SetText(HKEY root, const std::wstring& path, const wchar_t* name, const std::wstring& text) {
  ASSERT_EQ(RegSetKeyValueW(root, path.c_str(), name, REG_SZ, text.c_str(),
                            static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
}

// The policy keys of this prefix, as Group Policy leaves them; both go at the end.
class PoliciesOnRegistry : public testing::Test {
 protected:
  // What an earlier run may have left would be read as set.
  void SetUp() override {
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kKey.c_str());
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey.c_str());
  }
  ScopedRegistryTree machine{HKEY_LOCAL_MACHINE, kKey};
  ScopedRegistryTree user{HKEY_CURRENT_USER, kKey};
  win32::Win32Registry registry;
  fake::FakeReports reports;
};

TEST_F(PoliciesOnRegistry, BothScopesAreReadAndTheMachinesValueWins) {
  SetText(HKEY_LOCAL_MACHINE, kKey, L"Browser", L"C:\\Org\\Firefox\\firefox.exe");
  SetText(HKEY_CURRENT_USER, kKey, L"Browser", L"C:\\User\\browser.exe");
  SetDword(HKEY_CURRENT_USER, kKey, L"KeepHistory", 0);
  SetDword(HKEY_LOCAL_MACHINE, kKey, L"AllowKillBrowser", 2);  // out of range
  SetDword(HKEY_CURRENT_USER, kKey, L"AllowKillBrowser", 0);
  SetText(HKEY_CURRENT_USER, kKey, L"NewWindow", L"1");  // wrong type
  SetText(HKEY_LOCAL_MACHINE, kKey + L"\\Engines", L"1",
          L"Wiki\thttps://wiki.example/?q={q}\tw");
  SetText(HKEY_LOCAL_MACHINE, kKey + L"\\Engines", L"2",
          L"Gr\u00FC\u00DFe\thttps://gruesse.example/?q={q}");

  const Policies read = ReadPolicies(registry, reports);
  EXPECT_EQ(read.browser, "C:\\Org\\Firefox\\firefox.exe");
  EXPECT_EQ(read.keep_history, false);
  EXPECT_EQ(read.allow_kill_browser, false);
  EXPECT_EQ(read.new_window, std::nullopt);
  EXPECT_EQ(read.engines, (std::vector<PolicyListEntry>{
                              {1, "Wiki\thttps://wiki.example/?q={q}\tw"},
                              {2, "Gr\xC3\xBC\xC3\x9F" "e\thttps://gruesse.example/?q={q}"}}));
  EXPECT_EQ(reports.lines,
            (std::vector<std::string>{
                "policies: HKEY_LOCAL_MACHINE AllowKillBrowser ignored: 2 is neither 0 nor 1",
                "policies: HKEY_CURRENT_USER NewWindow ignored: not a REG_DWORD"}));
}

// Group Policy tells running programs with the "Policy" broadcast; the
// program's window hears it and the values are read again.
TEST_F(PoliciesOnRegistry, AreReadAgainOnThePolicyBroadcast) {
  fake::FakeReports window_reports;
  win32::Win32ProgramWindows windows(window_reports,
                                     win32::Wide(UniqueName("policies")) + L".Program", L"");
  fake::FakeProgramEnd end;
  ProgramWindow window(windows, end);
  Policies current = ReadPolicies(registry, reports);
  window.OnSettingChanged([&](const std::string& area) {
    if (area == "Policy") current = ReadPolicies(registry, reports);
  });
  window.Open();
  EXPECT_EQ(current, Policies{});

  SetDword(HKEY_LOCAL_MACHINE, kKey, L"Suggestions", 0);
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"),
                      SMTO_ABORTIFHUNG, 5000, &answer);
  DispatchPendingMessages();
  EXPECT_EQ(current.suggestions, std::nullopt);
  SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Policy"),
                      SMTO_ABORTIFHUNG, 5000, &answer);
  DispatchPendingMessages();
  EXPECT_EQ(current.suggestions, false);
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
  EXPECT_EQ(window_reports.lines, std::vector<std::string>{});
}

}  // namespace
}  // namespace vexmira::test
