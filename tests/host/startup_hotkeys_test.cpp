#include <gtest/gtest.h>

#include <optional>

#include "app/startup_hotkeys.h"
#include "platform/fake/fake_hotkeys.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_window_procedures.h"

namespace vexmira {
namespace {

constexpr std::uint32_t kCtrlAlt = 3;
constexpr std::uint32_t kAlt = 1;
constexpr WindowId kWindow = 0x42;

struct RecordingActions : HotkeyActions {
  std::vector<std::string> done;
  void ShowSearchWindow() override { done.push_back("search"); }
  void RunCompanionProgram() override { done.push_back("companion"); }
  void EndProgram() override { done.push_back("end"); }
};

class StartupHotkeysTest : public ::testing::Test {
 protected:
  // The id a key press reaches in kWindow, or nothing.
  std::optional<int> IdFor(std::uint32_t modifiers, std::uint16_t key) {
    const auto hit = hotkeys.Press(modifiers, key);
    if (!hit || hit->first != kWindow) return std::nullopt;
    return hit->second;
  }

  fake::FakeRegistry registry;
  SettingsStore settings{registry, "vexmira"};
  fake::FakeHotkeys hotkeys;
  fake::FakeWindowProcedures procedures;
  RecordingActions actions;
  ProgramState state;
  StartupHotkeys startup{state, settings, hotkeys, procedures, actions};
};

TEST_F(StartupHotkeysTest, LettersFromTheStore) {
  const struct {
    const char* label;
    std::optional<std::string> key, key2;
    std::uint16_t search_key, second_key;
    std::string letter1, letter2;
  } cases[] = {
      {"nothing stored", std::nullopt, std::nullopt, 'S', 'E', "S", "E"},
      {"lower case", "s", "x", 'S', 'X', "S", "X"},
      {"first character counts", "Qx", "ab", 'Q', 'A', "QX", "AB"},
      {"empty values", "", "", 'S', 'E', "S", "E"},
      {"a blank is the space bar", " ", "1", ' ', '1', " ", "1"},
      {"Latin-1 letter", "\xC3\xBC", "e", 0xDC, 'E', "\xC3\x9C", "E"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fake::FakeRegistry fresh_registry;
    SettingsStore fresh{fresh_registry, "vexmira"};
    if (c.key) fresh.Save("default", "key", *c.key);
    if (c.key2) fresh.Save("default", "key2", *c.key2);
    fake::FakeHotkeys keys;
    ProgramState s;
    StartupHotkeys(s, fresh, keys, procedures, actions).Install(kWindow);
    EXPECT_EQ(keys.Press(kCtrlAlt, c.search_key), std::make_optional(std::make_pair(kWindow, 1)));
    EXPECT_EQ(keys.Press(kCtrlAlt, c.second_key), std::make_optional(std::make_pair(kWindow, 2)));
    EXPECT_EQ(keys.Press(kAlt, 'I'), std::make_optional(std::make_pair(kWindow, 3)));
    EXPECT_EQ(s.hotkey_letter1, c.letter1);
    EXPECT_EQ(s.hotkey_letter2, c.letter2);
    EXPECT_EQ(s.hotkey_count, 3);
  }
}

TEST_F(StartupHotkeysTest, EqualLettersLeaveOnlyTheSearchHotkey) {
  settings.Save("default", "key", "q");
  settings.Save("default", "key2", "Q");
  startup.Install(kWindow);
  EXPECT_EQ(IdFor(kCtrlAlt, 'Q'), 1);
  EXPECT_EQ(IdFor(kAlt, 'I'), 3);  // the failed registration used up id 2
  EXPECT_EQ(state.hotkey_count, 3);
}

TEST_F(StartupHotkeysTest, ALetterWithoutAnAnsiCodeUsesUpItsIdSilently) {
  settings.Save("default", "key", "\xE6\x97\xA5");
  startup.Install(kWindow);
  EXPECT_EQ(IdFor(kCtrlAlt, 'E'), 2);
  EXPECT_EQ(IdFor(kAlt, 'I'), 3);
  EXPECT_EQ(hotkeys.registered_count(), 2u);
}

TEST_F(StartupHotkeysTest, ACombinationHeldByAnotherProgramFailsQuietly) {
  hotkeys.held_by_others.insert({kCtrlAlt, 'S'});
  startup.Install(kWindow);
  EXPECT_EQ(IdFor(kCtrlAlt, 'S'), std::nullopt);
  EXPECT_EQ(IdFor(kCtrlAlt, 'E'), 2);
}

TEST_F(StartupHotkeysTest, ReloadReleasesEverythingAndRegistersTheNewLetters) {
  startup.Install(kWindow);
  settings.Save("default", "key", "k");
  startup.Release(kWindow);
  EXPECT_EQ(state.hotkey_count, 0);
  EXPECT_EQ(hotkeys.registered_count(), 0u);
  EXPECT_FALSE(procedures.IsReplaced(kWindow));

  const WindowId new_window = 0x43;  // the reload creates a new window
  startup.Install(new_window);
  EXPECT_EQ(hotkeys.Press(kCtrlAlt, 'S'), std::nullopt);
  EXPECT_EQ(hotkeys.Press(kCtrlAlt, 'K'), std::make_optional(std::make_pair(new_window, 1)));
  EXPECT_EQ(hotkeys.Press(kCtrlAlt, 'E'), std::make_optional(std::make_pair(new_window, 2)));
  EXPECT_EQ(hotkeys.Press(kAlt, 'I'), std::make_optional(std::make_pair(new_window, 3)));
}

TEST_F(StartupHotkeysTest, ReleaseUnregistersEveryIdInRisingOrder) {
  startup.Install(kWindow);
  hotkeys.calls.clear();
  startup.Release(kWindow);
  ASSERT_EQ(hotkeys.calls.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(hotkeys.calls[i].is_register);
    EXPECT_EQ(hotkeys.calls[i].id, i + 1);
  }
}

TEST_F(StartupHotkeysTest, TheReplacedProcedureActsOnHotkeysAndPassesTheRestOn) {
  startup.Install(kWindow);
  const struct {
    std::uint32_t message;
    std::uintptr_t id;
    std::intptr_t result;
    const char* action;  // nullptr: none
    bool passed_on;
  } cases[] = {
      {kWmHotkey, 1, 0, "search", false},  {kWmHotkey, 2, 0, "companion", false},
      {kWmHotkey, 3, 0, "end", false},     {kWmHotkey, 0, 0, nullptr, false},
      {kWmHotkey, 4, 0, nullptr, false},   {0x0100 /* key down */, 1, 77, nullptr, true},
  };
  for (const auto& c : cases) {
    actions.done.clear();
    procedures.passed_on.clear();
    const std::intptr_t result = procedures.Send({kWindow, c.message, c.id, 0});
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(procedures.passed_on.size(), c.passed_on ? 1u : 0u);
    EXPECT_EQ(actions.done, c.action ? std::vector<std::string>{c.action} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace vexmira
