#pragma once

#include "app/configuration_link.h"
#include "app/hotkey_actions.h"
#include "app/platform_services.h"
#include "app/selection_search.h"
#include "app/program_hotkeys.h"
#include "app/startup_window.h"
#include "app/tray.h"
#include "info/about_window.h"
#include "info/support_window.h"
#include "search/engines_window.h"
#include "search/search_window.h"
#include "configuration/configuration_window.h"
#include "settings/settings_store.h"

namespace vexmira {

// The program's windows and state, wired to the platform services.
class Application {
 public:
  explicit Application(PlatformServices& platform);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Loads the start-up window, which registers the hotkeys.
  void Start() { startup_.Load(); }

  SettingsStore& settings() { return settings_; }
  StartupWindow& startup() { return startup_; }
  SearchWindow& search() { return search_; }
  EnginesWindow& engines() { return engines_; }
  AboutWindow& about() { return about_; }
  SupportWindow& support() { return support_; }
  ConfigurationWindow& configuration() { return configuration_; }
  Tray& tray() { return tray_; }

 private:
  TrayWindows TrayTargets();
  void WarnOfTakenHotkeys();

  SettingsStore settings_;
  SearchServices search_services_;
  SearchWindow search_;
  EnginesServices engines_services_;
  EnginesWindow engines_;
  AboutWindow about_;
  SupportWindow support_;
  ConfigurationServices configuration_services_;
  ConfigurationLink configuration_link_;
  ConfigurationWindow configuration_;
  SelectionSearch selection_search_;
  ProgramHotkeyActions actions_;
  ProgramHotkeys hotkeys_;
  StartupWindow startup_;
  Tray tray_;
};

}  // namespace vexmira
