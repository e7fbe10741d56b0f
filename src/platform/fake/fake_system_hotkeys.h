#pragma once

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/system_hotkeys.h"

namespace vexmira::fake {

// Registrations behave as the system's: a combination held by any id fails,
// and kNoRepeat is no part of the combination (calls keep it as asked).
class FakeSystemHotkeys : public SystemHotkeys {
 public:
  struct Combination {
    std::uint32_t modifiers;
    std::uint16_t key;
    auto operator<=>(const Combination&) const = default;
  };
  struct Call {
    bool is_register;
    WindowId window;
    int id;
    Combination combination;  // as asked, kNoRepeat included; zero for unregistrations
  };

  bool Register(WindowId window, int id, std::uint32_t modifiers, std::uint16_t key) override;
  bool Unregister(WindowId window, int id) override;
  std::optional<std::uint16_t> AnsiCodeOfFirstCharacter(const std::string& utf8) override;

  // Which id of which window a key press would reach, if any.
  std::optional<std::pair<WindowId, int>> Press(std::uint32_t modifiers, std::uint16_t key) const;
  // What a combination held down delivers: the press, then one delivery per
  // key repeat unless it was registered with kNoRepeat.
  std::vector<std::pair<WindowId, int>> Hold(std::uint32_t modifiers, std::uint16_t key,
                                             int repeats) const;
  std::size_t registered_count() const { return held_.size(); }

  std::vector<Call> calls;
  std::set<Combination> held_by_others;  // combinations another program holds

 private:
  std::map<Combination, std::pair<WindowId, int>> held_;
  std::set<Combination> no_repeat_;  // of held_, those registered with kNoRepeat
};

}  // namespace vexmira::fake
