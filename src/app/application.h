#pragma once

#include "app/configuration_link.h"
#include "app/hotkey_actions.h"
#include "app/platform_services.h"
#include "app/program_state.h"
#include "app/startup_hotkeys.h"
#include "app/startup_window.h"
#include "app/tray.h"
#include "info/about_window.h"
#include "info/support_window.h"
#include "search/search_window.h"
#include "settings/configuration_window.h"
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
  AboutWindow& about() { return about_; }
  SupportWindow& support() { return support_; }
  ConfigurationWindow& configuration() { return configuration_; }
  // The configuration window's load ends here; the tray icon is added by it.
  ConfigurationLink& configuration_link() { return configuration_link_; }
  ProgramHotkeyActions& hotkey_actions() { return actions_; }
  // The configuration window's load ends with tray().Add(its window), and its
  // messages pass through tray().Message() first.
  Tray& tray() { return tray_; }
  const ProgramState& state() const { return state_; }

 private:
  TrayWindows TrayTargets();

  ProgramState state_;
  SettingsStore settings_;
  SearchServices search_services_;
  SearchWindow search_;
  AboutWindow about_;
  SupportWindow support_;
  ConfigurationServices configuration_services_;
  ConfigurationLink configuration_link_;
  ConfigurationWindow configuration_;
  ProgramHotkeyActions actions_;
  StartupHotkeys hotkeys_;
  StartupWindow startup_;
  Tray tray_;
};

}  // namespace vexmira
