#pragma once

#include <functional>
#include <string>

#include "app/configuration_seam.h"
#include "app/startup_window.h"
#include "configuration/configuration_window.h"

namespace vexmira {

// Joins the configuration window and the program both ways: start-up and the
// hotkeys reach the window through ConfigurationWindowAccess, and the window
// reaches the start-up window and the program state through ConfigurationHost.
class ConfigurationLink : public ConfigurationWindowAccess, public ConfigurationHost {
 public:
  // Neither object is used before the program starts, so both may still be under construction.
  ConfigurationLink(StartupWindow& startup, ConfigurationWindow& window)
      : startup_(startup), window_(window) {}

  // Runs at the end of the configuration window's load, with its window.
  std::function<void(WindowId)> on_loaded;
  // Runs on the configuration window's "Engines..." button.
  std::function<void()> show_engines;

  void Show() override { window_.form().Show(); }
  void EnsureLoaded() override { window_.form().Load(); }
  WindowId Window() override {
    window_.form().Load();
    return window_.form().id();
  }

  void HideStartupWindow() override { startup_.form().Hide(); }
  void Loaded(WindowId window) override {
    if (on_loaded) on_loaded(window);
  }
  void ReloadStartupWindow() override { startup_.Reload(); }
  void ShowEnginesWindow() override {
    if (show_engines) show_engines();
  }
  std::vector<std::string> UnregisteredHotkeys() override {
    return startup_.unregistered_hotkeys();
  }

 private:
  StartupWindow& startup_;
  ConfigurationWindow& window_;
};

}  // namespace vexmira
