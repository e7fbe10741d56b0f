#include "app/startup_hotkeys.h"

#include "app/hotkey_registration.h"
#include "platform/text.h"
#include "settings/settings_keys.h"

namespace vexmira {
namespace {
constexpr std::uint32_t kCtrlAlt = hotkey_modifiers::kControl | hotkey_modifiers::kAlt;
constexpr std::uint16_t kKeyI = 'I';
}  // namespace

std::string HotkeyLetterFrom(const std::string& stored, const std::string& default_letter) {
  const std::string letter = ToUpper(stored);
  return letter.empty() ? default_letter : letter;
}

StartupHotkeys::StartupHotkeys(ProgramState& state, SettingsStore& settings, Hotkeys& hotkeys,
                               WindowProcedures& procedures, HotkeyActions& actions)
    : state_(state), settings_(settings), hotkeys_(hotkeys), procedures_(procedures),
      actions_(actions) {}

void StartupHotkeys::Install(WindowId window) {
  state_.previous_window_procedure =
      procedures_.Replace(window, [this](const WindowMessage& message) {
        return HotkeyWndProc(message, actions_, procedures_, state_.previous_window_procedure);
      });
  state_.hotkey_letter1 = HotkeyLetterFrom(settings_.Read(settings::kDefault, settings::kKey), "S");
  state_.hotkey_letter2 = HotkeyLetterFrom(settings_.Read(settings::kDefault, settings::kKey2), "E");
  RegisterNextHotkey(hotkeys_, state_, window, kCtrlAlt,
                     hotkeys_.AnsiCodeOfFirstCharacter(state_.hotkey_letter1));
  RegisterNextHotkey(hotkeys_, state_, window, kCtrlAlt,
                     hotkeys_.AnsiCodeOfFirstCharacter(state_.hotkey_letter2));
  RegisterNextHotkey(hotkeys_, state_, window, hotkey_modifiers::kAlt, kKeyI);
}

void StartupHotkeys::Release(WindowId window) {
  UnregisterAllHotkeys(hotkeys_, state_, window);
  procedures_.Restore(window, state_.previous_window_procedure);
  state_.previous_window_procedure = 0;
}

}  // namespace vexmira
