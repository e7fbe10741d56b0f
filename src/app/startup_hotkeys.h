#pragma once

#include "app/hotkey_procedure.h"
#include "app/program_state.h"
#include "platform/hotkeys.h"
#include "platform/window_procedure.h"
#include "settings/settings_store.h"

namespace vexmira {

// The part of the start-up window's load and unload that owns the hotkeys:
// replacing its procedure, reading the letters, registering ids 1 to 3; and
// releasing them and restoring the procedure again.
class StartupHotkeys {
 public:
  StartupHotkeys(ProgramState& state, SettingsStore& settings, Hotkeys& hotkeys,
                 WindowProcedures& procedures, HotkeyActions& actions);

  void Install(WindowId window);
  void Release(WindowId window);

 private:
  ProgramState& state_;
  SettingsStore& settings_;
  Hotkeys& hotkeys_;
  WindowProcedures& procedures_;
  HotkeyActions& actions_;
};

// The hotkey letter from its stored text: upper-cased; empty becomes the default.
std::string HotkeyLetterFrom(const std::string& stored, const std::string& default_letter);

}  // namespace vexmira
