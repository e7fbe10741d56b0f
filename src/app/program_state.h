#pragma once

#include <cstdint>
#include <string>

namespace vexmira {

// The program-wide state of the start-up window, one instance for the run.
struct ProgramState {
  // Hotkeys registered since the last release; also the id of the latest one.
  std::int32_t hotkey_count = 0;
  // The start-up window's procedure before it was replaced; 0 when not replaced.
  std::uintptr_t previous_window_procedure = 0;
  // The letters as the last load left them (upper-cased, defaulted).
  std::string hotkey_letter1;
  std::string hotkey_letter2;
};

}  // namespace vexmira
