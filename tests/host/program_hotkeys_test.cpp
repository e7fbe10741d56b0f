#include <gtest/gtest.h>

#include <optional>

#include "app/program_hotkeys.h"
#include "platform/fake/fake_system_hotkeys.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"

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
  void SearchSelection() override { done.push_back("selection"); }
};

class HotkeysTest : public ::testing::Test {
 protected:
  // The id a key press reaches in kWindow, or nothing.
  std::optional<int> IdFor(std::uint32_t modifiers, std::uint16_t key) {
    const auto hit = hotkeys.Press(modifiers, key);
    if (!hit || hit->first != kWindow) return std::nullopt;
    return hit->second;
  }

  fake::FakeRegistry registry;
  SettingsStore settings{registry, "vexmira"};
  fake::FakeSystemHotkeys hotkeys;
  fake::FakeReports reports;
  RecordingActions actions;
  ProgramHotkeys program{settings, hotkeys, actions, reports};
};

TEST_F(HotkeysTest, LettersFromTheStore) {
  const struct {
    const char* label;
    std::optional<std::string> key, key2, key3;
    std::uint16_t search_key, second_key, selection_key;
  } cases[] = {
      {"nothing stored", std::nullopt, std::nullopt, std::nullopt, 'S', 'E', 'H'},
      {"lower case", "s", "x", "f", 'S', 'X', 'F'},
      {"first character counts", "Qx", "ab", "kz", 'Q', 'A', 'K'},
      {"empty values", "", "", "", 'S', 'E', 'H'},
      {"a blank is the space bar", " ", "1", "2", ' ', '1', '2'},
      {"Latin-1 letter", "\xC3\xBC", "e", "\xC3\xA9", 0xDC, 'E', 0xC9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fake::FakeRegistry fresh_registry;
    SettingsStore fresh{fresh_registry, "vexmira"};
    if (c.key) fresh.Save("default", "key", *c.key);
    if (c.key2) fresh.Save("default", "key2", *c.key2);
    if (c.key3) fresh.Save("default", "key3", *c.key3);
    fake::FakeSystemHotkeys keys;
    ProgramHotkeys registered(fresh, keys, actions, reports);
    registered.Register(kWindow);
    EXPECT_TRUE(registered.unregistered().empty());
    EXPECT_EQ(keys.Press(kCtrlAlt, c.search_key), std::make_optional(std::make_pair(kWindow, 1)));
    EXPECT_EQ(keys.Press(kCtrlAlt, c.second_key), std::make_optional(std::make_pair(kWindow, 2)));
    EXPECT_EQ(keys.Press(kAlt, 'I'), std::make_optional(std::make_pair(kWindow, 3)));
    EXPECT_EQ(keys.Press(kCtrlAlt, c.selection_key), std::make_optional(std::make_pair(kWindow, 4)));
    EXPECT_EQ(keys.registered_count(), 4u);
  }
  EXPECT_TRUE(reports.lines.empty());
}

// A key that cannot be registered leaves its id unused, so the others keep
// theirs, and the failure is reported and kept by the combination's name.
TEST_F(HotkeysTest, AFailedRegistrationKeepsTheOtherIdsAndIsReported) {
  const struct {
    const char* label;
    std::string key, key2;
    std::optional<fake::FakeSystemHotkeys::Combination> held_elsewhere;
    std::uint16_t search_key;  // 0: the search hotkey is not registered
    std::uint16_t second_key;  // 0: the second hotkey is not registered
    const char* report;
    const char* unregistered;
  } cases[] = {
      {"equal letters", "q", "Q", std::nullopt, 'Q', 0, "hotkeys: Ctrl+Alt+Q could not be registered",
       "Ctrl+Alt+Q"},
      {"no ANSI code", "\xE6\x97\xA5", "e", std::nullopt, 0, 'E',
       "hotkeys: Ctrl+Alt+\xE6\x97\xA5 has no key on this system's code page",
       "Ctrl+Alt+\xE6\x97\xA5"},
      {"held by another program", "s", "e", fake::FakeSystemHotkeys::Combination{kCtrlAlt, 'S'}, 0, 'E',
       "hotkeys: Ctrl+Alt+S could not be registered", "Ctrl+Alt+S"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fake::FakeRegistry fresh_registry;
    SettingsStore fresh{fresh_registry, "vexmira"};
    fresh.Save("default", "key", c.key);
    fresh.Save("default", "key2", c.key2);
    fake::FakeSystemHotkeys keys;
    if (c.held_elsewhere) keys.held_by_others.insert(*c.held_elsewhere);
    fake::FakeReports told;
    ProgramHotkeys program_hotkeys(fresh, keys, actions, told);
    program_hotkeys.Register(kWindow);
    EXPECT_EQ(program_hotkeys.unregistered(), std::vector<std::string>{c.unregistered});
    if (c.search_key != 0) {
      EXPECT_EQ(keys.Press(kCtrlAlt, c.search_key), std::make_optional(std::make_pair(kWindow, 1)));
    }
    if (c.second_key != 0) {
      EXPECT_EQ(keys.Press(kCtrlAlt, c.second_key), std::make_optional(std::make_pair(kWindow, 2)));
    }
    EXPECT_EQ(keys.Press(kAlt, 'I'), std::make_optional(std::make_pair(kWindow, 3)));
    EXPECT_EQ(keys.Press(kCtrlAlt, 'H'), std::make_optional(std::make_pair(kWindow, 4)));
    EXPECT_EQ(keys.registered_count(), 3u);
    EXPECT_EQ(told.lines, std::vector<std::string>{c.report});
  }
}

// The list of taken combinations is of the last registration only.
TEST_F(HotkeysTest, ARegistrationThatSucceedsForgetsTheEarlierFailures) {
  hotkeys.held_by_others.insert({kCtrlAlt, 'H'});
  program.Register(kWindow);
  EXPECT_EQ(program.unregistered(), std::vector<std::string>{"Ctrl+Alt+H"});
  program.Release(kWindow);
  settings.Save("default", "key3", "j");
  program.Register(kWindow);
  EXPECT_TRUE(program.unregistered().empty());
}

TEST_F(HotkeysTest, ReleaseFreesEveryIdInRisingOrderAndANewWindowGetsTheNewLetters) {
  program.Register(kWindow);
  settings.Save("default", "key", "k");
  hotkeys.calls.clear();
  program.Release(kWindow);
  ASSERT_EQ(hotkeys.calls.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(hotkeys.calls[i].is_register);
    EXPECT_EQ(hotkeys.calls[i].id, i + 1);
  }
  EXPECT_EQ(hotkeys.registered_count(), 0u);

  const WindowId new_window = 0x43;  // a reload creates a new window
  program.Register(new_window);
  EXPECT_EQ(hotkeys.Press(kCtrlAlt, 'S'), std::nullopt);
  EXPECT_EQ(hotkeys.Press(kCtrlAlt, 'K'), std::make_optional(std::make_pair(new_window, 1)));
  EXPECT_EQ(hotkeys.Press(kCtrlAlt, 'E'), std::make_optional(std::make_pair(new_window, 2)));
  EXPECT_EQ(hotkeys.Press(kAlt, 'I'), std::make_optional(std::make_pair(new_window, 3)));
}

// Held down, a combination must act once, not again with every key repeat:
// each registration, a refused one and a later one included, asks for no repeat.
TEST_F(HotkeysTest, EveryRegistrationAsksForNoRepeat) {
  constexpr std::uint32_t kModNoRepeat = 0x4000;
  hotkeys.held_by_others.insert({kCtrlAlt, 'E'});
  program.Register(kWindow);
  program.Release(kWindow);
  settings.Save("default", "key", "k");
  program.Register(kWindow);
  int registrations = 0;
  for (const fake::FakeSystemHotkeys::Call& call : hotkeys.calls) {
    if (!call.is_register) continue;
    ++registrations;
    EXPECT_EQ(call.combination.modifiers & kModNoRepeat, kModNoRepeat) << "id " << call.id;
  }
  EXPECT_EQ(registrations, 8);
}

TEST_F(HotkeysTest, AHotkeyMessageRunsTheActionOfItsIdAndOtherMessagesAreNotTaken) {
  const struct {
    std::uint32_t message;
    std::uintptr_t id;
    std::optional<std::intptr_t> answer;
    const char* action;  // nullptr: none
  } cases[] = {
      {kWmHotkey, 1, 0, "search"},        {kWmHotkey, 2, 0, "companion"},
      {kWmHotkey, 3, 0, "end"},           {kWmHotkey, 0, 0, nullptr},
      {kWmHotkey, 4, 0, "selection"},     {kWmHotkey, 5, 0, nullptr},
      {0x0100 /* key down */, 1, std::nullopt, nullptr},
  };
  for (const auto& c : cases) {
    actions.done.clear();
    EXPECT_EQ(program.Message(c.message, c.id), c.answer) << c.id;
    EXPECT_EQ(actions.done, c.action ? std::vector<std::string>{c.action} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace vexmira
