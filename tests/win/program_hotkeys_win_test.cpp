#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_hotkeys.h"
#include "platform/fake/fake_reports.h"
#include "platform/win32/system_hotkeys_win32.h"
#include "platform/win32/unique_handle.h"
#include "win/no_registry.h"

namespace vexmira::win32 {
namespace {

struct RecordedActions : HotkeyActions {
  void ShowSearchWindow() override { done.push_back("search window"); }
  void RunCompanionProgram() override { done.push_back("companion"); }
  void EndProgram() override { done.push_back("end"); }
  void SearchSelection() override { done.push_back("selection"); }
  std::vector<std::string> done;
};

INPUT Key(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// Presses the combination as a user does and answers the hotkey messages
// `window` got for it within half a second.
std::vector<MSG> HotkeyMessagesFor(HWND window, UINT modifiers, WORD key) {
  std::vector<INPUT> keys;
  if (modifiers & MOD_CONTROL) keys.push_back(Key(VK_CONTROL, false));
  if (modifiers & MOD_ALT) keys.push_back(Key(VK_MENU, false));
  keys.push_back(Key(key, false));
  keys.push_back(Key(key, true));
  if (modifiers & MOD_ALT) keys.push_back(Key(VK_MENU, true));
  if (modifiers & MOD_CONTROL) keys.push_back(Key(VK_CONTROL, true));
  SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
  std::vector<MSG> got;
  const ULONGLONG until = GetTickCount64() + 500;
  while (GetTickCount64() < until) {
    MSG message;
    while (PeekMessageW(&message, window, WM_HOTKEY, WM_HOTKEY, PM_REMOVE)) got.push_back(message);
    Sleep(10);
  }
  return got;
}

// The program registers its hotkeys without key repeat (MOD_NOREPEAT). The
// flag must leave each one the plain combination: the program holds it
// against other programs, and its message reports the key and the modifiers
// as pressed. (Wine 8 accepts the flag and ignores it: a held combination
// reports once per key repeat there, so that part is not observable here.)
TEST(ProgramHotkeysWin, RegisteredWithoutKeyRepeatEachHotkeyHoldsItsCombinationAndActs) {
  const UniqueWindow window(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                            nullptr, nullptr, nullptr));
  ASSERT_TRUE(window);
  const WindowId id = reinterpret_cast<WindowId>(window.get());
  NoRegistry registry;
  SettingsStore settings(registry, "vexmira hotkeys test");
  Win32SystemHotkeys hotkeys;
  RecordedActions actions;
  fake::FakeReports reports;
  ProgramHotkeys program(settings, hotkeys, actions, reports);
  program.Register(id);
  EXPECT_EQ(program.unregistered(), std::vector<std::string>{});

  const struct {
    UINT modifiers;
    WORD key;
    const char* action;
  } combinations[] = {
      {MOD_CONTROL | MOD_ALT, 'S', "search window"},
      {MOD_CONTROL | MOD_ALT, 'E', "companion"},
      {MOD_ALT, 'I', "end"},
      {MOD_CONTROL | MOD_ALT, 'H', "selection"},
  };
  for (const auto& c : combinations) {
    // Another program asking for the same keys is refused.
    EXPECT_FALSE(RegisterHotKey(nullptr, 90, c.modifiers, c.key)) << c.action;
    const std::vector<MSG> got = HotkeyMessagesFor(window.get(), c.modifiers, c.key);
    ASSERT_EQ(got.size(), 1u) << c.action;
    EXPECT_EQ(got[0].lParam, MAKELPARAM(c.modifiers, c.key)) << c.action;
    actions.done.clear();
    EXPECT_EQ(program.Message(got[0].message, got[0].wParam), std::optional<std::intptr_t>(0));
    EXPECT_EQ(actions.done, std::vector<std::string>{c.action});
  }

  program.Release(id);
  for (const auto& c : combinations) {
    EXPECT_TRUE(RegisterHotKey(nullptr, 90, c.modifiers, c.key)) << c.action;
    UnregisterHotKey(nullptr, 90);
  }
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

}  // namespace
}  // namespace vexmira::win32
