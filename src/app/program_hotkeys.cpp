#include "app/program_hotkeys.h"

#include "platform/text.h"
#include "settings/settings_keys.h"

namespace vexmira {
namespace {

constexpr std::uint32_t kCtrlAlt = hotkey_modifiers::kControl | hotkey_modifiers::kAlt;
constexpr HotkeyId kAllHotkeys[] = {HotkeyId::Search, HotkeyId::Companion, HotkeyId::Exit,
                                    HotkeyId::Selection};

}  // namespace

std::string HotkeyLetterFrom(const std::string& stored, const std::string& default_letter) {
  const std::string letter = ToUpper(stored);
  return letter.empty() ? default_letter : letter;
}

ProgramHotkeys::ProgramHotkeys(SettingsStore& settings, SystemHotkeys& hotkeys, HotkeyActions& actions,
                               Reports& reports)
    : settings_(settings), hotkeys_(hotkeys), actions_(actions), reports_(reports) {}

void ProgramHotkeys::Register(WindowId window) {
  unregistered_.clear();
  const std::string search = HotkeyLetterFrom(settings_.Read(settings::kDefault, settings::kKey), "S");
  const std::string second = HotkeyLetterFrom(settings_.Read(settings::kDefault, settings::kKey2), "E");
  RegisterOne(window, HotkeyId::Search, kCtrlAlt, hotkeys_.AnsiCodeOfFirstCharacter(search),
              "Ctrl+Alt+" + search);
  RegisterOne(window, HotkeyId::Companion, kCtrlAlt, hotkeys_.AnsiCodeOfFirstCharacter(second),
              "Ctrl+Alt+" + second);
  RegisterOne(window, HotkeyId::Exit, hotkey_modifiers::kAlt, 'I', "Alt+I");
  const std::string selection =
      HotkeyLetterFrom(settings_.Read(settings::kDefault, settings::kKey3), settings::kKey3Default);
  RegisterOne(window, HotkeyId::Selection, kCtrlAlt, hotkeys_.AnsiCodeOfFirstCharacter(selection),
              "Ctrl+Alt+" + selection);
}

void ProgramHotkeys::RegisterOne(WindowId window, HotkeyId id, std::uint32_t modifiers,
                                 std::optional<std::uint16_t> key, const std::string& name) {
  if (!key) {
    reports_.Report("hotkeys", name + " has no key on this system's code page");
    unregistered_.push_back(name);
    return;
  }
  // A held combination would otherwise act again with every key repeat: the
  // selection hotkey searching at once would start the browser each time.
  if (!hotkeys_.Register(window, static_cast<int>(id), modifiers | hotkey_modifiers::kNoRepeat,
                         *key)) {
    reports_.Report("hotkeys", name + " could not be registered");
    unregistered_.push_back(name);
  }
}

void ProgramHotkeys::Release(WindowId window) {
  for (HotkeyId id : kAllHotkeys) hotkeys_.Unregister(window, static_cast<int>(id));
}

std::optional<std::intptr_t> ProgramHotkeys::Message(std::uint32_t message, std::uintptr_t wparam) {
  if (message != kWmHotkey) return std::nullopt;
  switch (static_cast<HotkeyId>(wparam)) {
    case HotkeyId::Search: actions_.ShowSearchWindow(); break;
    case HotkeyId::Companion: actions_.RunCompanionProgram(); break;
    case HotkeyId::Exit: actions_.EndProgram(); break;
    case HotkeyId::Selection: actions_.SearchSelection(); break;
  }
  return 0;
}

}  // namespace vexmira
