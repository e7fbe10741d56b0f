#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/system_hotkeys.h"
#include "platform/report.h"
#include "settings/settings_store.h"

namespace vexmira {

// The program's system-wide hotkeys. The numbers are the ids they are
// registered and delivered with; a key that cannot be registered keeps its id
// unused, so the others keep theirs.
enum class HotkeyId : int {
  Search = 1,     // Ctrl+Alt+letter "key": the search window
  Companion = 2,  // Ctrl+Alt+letter "key2": a message, then the companion program
  Exit = 3,       // Alt+I: the program ends at once
  Selection = 4,  // Ctrl+Alt+letter "key3": the search window with the selected text
};


// What the hotkeys do.
class HotkeyActions {
 public:
  virtual ~HotkeyActions() = default;
  virtual void ShowSearchWindow() = 0;
  virtual void RunCompanionProgram() = 0;
  virtual void EndProgram() = 0;
  virtual void SearchSelection() = 0;
};

// The hotkey letter from its stored text: upper-cased; empty becomes the default.
std::string HotkeyLetterFrom(const std::string& stored, const std::string& default_letter);

// Registers the hotkeys for the program's window from the stored letters,
// releases them, and turns their messages into actions.
class ProgramHotkeys {
 public:
  ProgramHotkeys(SettingsStore& settings, SystemHotkeys& hotkeys, HotkeyActions& actions,
                 Reports& reports);

  // Registers every hotkey it can; the ones it cannot are kept in unregistered().
  void Register(WindowId window);
  // Releases every id, in rising order.
  void Release(WindowId window);
  // Releases them and registers them again: new letters take effect.
  void Reregister(WindowId window) {
    Release(window);
    Register(window);
  }

  // WM_HOTKEY runs the action of its id and is answered with 0; other messages
  // are not this object's.
  std::optional<std::intptr_t> Message(std::uint32_t message, std::uintptr_t wparam);

  // The combinations ("Ctrl+Alt+S") the last Register could not register.
  const std::vector<std::string>& unregistered() const { return unregistered_; }

 private:
  void RegisterOne(WindowId window, HotkeyId id, std::uint32_t modifiers,
                   std::optional<std::uint16_t> key, const std::string& name);

  SettingsStore& settings_;
  SystemHotkeys& hotkeys_;
  HotkeyActions& actions_;
  Reports& reports_;
  std::vector<std::string> unregistered_;
};

}  // namespace vexmira
