#pragma once

#include <cstdint>
#include <optional>

#include "app/program_state.h"
#include "platform/hotkeys.h"

namespace vexmira {

// Registers the next hotkey id for the window. The id is used up even when
// the registration fails or the key has no code, so later hotkeys keep theirs.
bool RegisterNextHotkey(Hotkeys& hotkeys, ProgramState& state, WindowId window,
                        std::uint32_t modifiers, std::optional<std::uint16_t> key);

// Releases ids 1 to the count, in rising order, and resets the count.
void UnregisterAllHotkeys(Hotkeys& hotkeys, ProgramState& state, WindowId window);

}  // namespace vexmira
