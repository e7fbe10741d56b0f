#include "app/hotkey_registration.h"

namespace vexmira {

bool RegisterNextHotkey(Hotkeys& hotkeys, ProgramState& state, WindowId window,
                        std::uint32_t modifiers, std::optional<std::uint16_t> key) {
  ++state.hotkey_count;
  if (!key) return false;
  return hotkeys.Register(window, state.hotkey_count, modifiers, *key);
}

void UnregisterAllHotkeys(Hotkeys& hotkeys, ProgramState& state, WindowId window) {
  for (std::int32_t id = 1; id <= state.hotkey_count; ++id) hotkeys.Unregister(window, id);
  state.hotkey_count = 0;
}

}  // namespace vexmira
