#pragma once

#include <functional>

#include "app/configuration_seam.h"
#include "app/startup_hotkeys.h"
#include "platform/form.h"
#include "settings/settings_store.h"

namespace vexmira {

// The hidden start-up window that owns the hotkeys and receives them.
class StartupWindow {
 public:
  StartupWindow(FormBackend& backend, StartupHotkeys& hotkeys, SettingsStore& settings,
                ConfigurationWindowAccess& configuration);

  void Load() { form_.Load(); }
  void Unload() { form_.Unload(); }
  // Releases the hotkeys and registers them again from the stored letters.
  void Reload();

  Form& form() { return form_; }

  // Runs each time the load has registered the hotkeys, before the rest of the
  // start-up (the configuration window and its tray icon) follows.
  std::function<void()> on_hotkeys_registered;

  static FormSpec Spec();

 private:
  void OnLoad();

  Form form_;
  StartupHotkeys& hotkeys_;
  SettingsStore& settings_;
  ConfigurationWindowAccess& configuration_;
};

}  // namespace vexmira
