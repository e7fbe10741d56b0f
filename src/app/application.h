#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/hotkey_actions.h"
#include "app/platform_services.h"
#include "app/program_hotkeys.h"
#include "app/program_window.h"
#include "app/selection_search.h"
#include "app/tray.h"
#include "configuration/configuration_window.h"
#include "info/about_window.h"
#include "info/support_window.h"
#include "search/engine_policies.h"
#include "search/engines_window.h"
#include "search/search_window.h"
#include "settings/settings_store.h"

namespace vexmira {

// The program: its own hidden window with the hotkeys and the tray icon, and
// the forms, each loaded when it is first shown.
class Application : private ConfigurationHost {
 public:
  explicit Application(PlatformServices& platform);
  // The icon goes with the program, however its run ended.
  ~Application() override { tray_.Delete(); }
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Reads the organisation's policies, opens the program's window and makes it
  // the clipboard's owner, registers the hotkeys, adds the tray icon and, until
  // the program is configured, shows the configuration window. Throws when the
  // program's window cannot be made. The policies are read again whenever
  // Windows says they changed.
  void Start();

  // Reads the policies again and makes the program match them: the phrase
  // history cleared while it may not be kept, the start-with-Windows value
  // written or removed as forced (or as the user chose, once the policy is
  // gone), the search window made again when they changed.
  void ReadPolicies();
  const ActivePolicies& policies() const { return policies_; }

  // Paints every window as the stored theme choice, the system's app theme and
  // its high-contrast setting say; read again whenever Windows says they changed.
  void ApplyLook();
  // Speaks the stored language, else the user's Windows language: the windows
  // made from now on read their texts in it.
  void ApplyLanguage();

  // Runs once the hotkeys are registered at the start, before the rest of it.
  std::function<void()> on_hotkeys_registered;

  SettingsStore& settings() { return settings_; }
  ProgramWindow& window() { return window_; }
  SearchWindow& search() { return search_; }
  EnginesWindow& engines() { return engines_; }
  AboutWindow& about() { return about_; }
  SupportWindow& support() { return support_; }
  ConfigurationWindow& configuration() { return configuration_; }
  Tray& tray() { return tray_; }
  // The hotkeys the last registration could not register ("Ctrl+Alt+S").
  const std::vector<std::string>& unregistered_hotkeys() const { return hotkeys_.unregistered(); }

 private:
  void ReregisterHotkeys() override { hotkeys_.Reregister(window_.id()); }
  void ShowEnginesWindow() override { engines_.form().Show(); }
  // In the language in use, for the configuration window to show.
  std::vector<std::string> UnregisteredHotkeys() override;
  std::vector<SuggestionEngine> SuggestionEngines() override;
  const Policies& CurrentPolicies() override { return policies_.values; }
  void ThemeChanged() override { ApplyLook(); }
  void LanguageChanged() override;

  TrayWindows TrayTargets();
  void WarnOfTakenHotkeys();
  void MatchStartWithWindows(const std::optional<bool>& before);

  Clipboard& clipboard_;
  Registry& registry_;
  Module& module_;
  Reports& reports_;
  FormBackend& forms_;
  UserLanguages& user_languages_;
  Texts& texts_;
  ActivePolicies policies_;
  SettingsStore settings_;
  ProgramWindow window_;
  SearchServices search_services_;
  SuggestionServices suggestion_services_;
  SearchWindow search_;
  EnginesServices engines_services_;
  EnginesWindow engines_;
  AboutWindow about_;
  SupportWindow support_;
  ConfigurationServices configuration_services_;
  ConfigurationWindow configuration_;
  SelectionSearch selection_search_;
  ProgramHotkeyActions actions_;
  ProgramHotkeys hotkeys_;
  Tray tray_;
};

}  // namespace vexmira
