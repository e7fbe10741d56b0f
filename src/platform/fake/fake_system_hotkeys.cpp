#include "platform/fake/fake_system_hotkeys.h"

#include "platform/text.h"

namespace vexmira::fake {

bool FakeSystemHotkeys::Register(WindowId window, int id, std::uint32_t modifiers, std::uint16_t key) {
  calls.push_back({true, window, id, {modifiers, key}});
  const Combination combination{modifiers & ~hotkey_modifiers::kNoRepeat, key};
  if (held_by_others.count(combination) != 0 || held_.count(combination) != 0) return false;
  for (const auto& [held, owner] : held_)
    if (owner == std::make_pair(window, id)) return false;  // id already in use by this window
  held_[combination] = {window, id};
  if ((modifiers & hotkey_modifiers::kNoRepeat) != 0) no_repeat_.insert(combination);
  return true;
}

bool FakeSystemHotkeys::Unregister(WindowId window, int id) {
  calls.push_back({false, window, id, {}});
  for (auto it = held_.begin(); it != held_.end(); ++it) {
    if (it->second == std::make_pair(window, id)) {
      no_repeat_.erase(it->first);
      held_.erase(it);
      return true;
    }
  }
  return false;
}

std::optional<std::uint16_t> FakeSystemHotkeys::AnsiCodeOfFirstCharacter(const std::string& utf8) {
  // Windows-1252 for the characters tests use: ASCII and Latin-1 letters.
  const std::u16string units = Utf8ToUtf16(utf8);
  if (units.empty()) return std::nullopt;
  const char16_t first = units[0];
  if (first < 0x80 || (first >= 0xA0 && first <= 0xFF)) return first;
  return std::nullopt;
}

std::optional<std::pair<WindowId, int>> FakeSystemHotkeys::Press(std::uint32_t modifiers,
                                                           std::uint16_t key) const {
  const auto it = held_.find({modifiers, key});
  if (it == held_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::pair<WindowId, int>> FakeSystemHotkeys::Hold(std::uint32_t modifiers,
                                                              std::uint16_t key,
                                                              int repeats) const {
  const auto hit = Press(modifiers, key);
  if (!hit) return {};
  const bool once = no_repeat_.count({modifiers, key}) != 0;
  return std::vector<std::pair<WindowId, int>>(once ? 1 : 1 + repeats, *hit);
}

}  // namespace vexmira::fake
