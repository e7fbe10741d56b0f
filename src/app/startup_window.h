#pragma once

#include <functional>

#include "app/configuration_seam.h"
#include "app/program_hotkeys.h"
#include "platform/form.h"
#include "settings/settings_store.h"

namespace vexmira {

enum class StartupControl { Hint, UnloadMe };

// The hidden start-up window. Its load registers the hotkeys and brings up the
// configuration window, its unload releases them, and their messages reach it.
class StartupWindow {
 public:
  StartupWindow(FormBackend& backend, ProgramHotkeys& hotkeys, SettingsStore& settings,
                ConfigurationWindowAccess& configuration);

  void Load() { form_.Load(); }
  void Unload() { form_.Unload(); }
  // Releases the hotkeys and registers them again from the stored letters.
  void Reload();

  FormOf<StartupControl>& form() { return form_; }
  // The hotkeys its last load could not register.
  const std::vector<std::string>& unregistered_hotkeys() const { return hotkeys_.unregistered(); }

  // Runs each time the load has registered the hotkeys, before the rest of the
  // start-up (the configuration window and its tray icon) follows.
  std::function<void()> on_hotkeys_registered;

  static FormSpec Spec();

 private:
  void OnLoad();

  FormOf<StartupControl> form_;
  ProgramHotkeys& hotkeys_;
  SettingsStore& settings_;
  ConfigurationWindowAccess& configuration_;
};

}  // namespace vexmira
