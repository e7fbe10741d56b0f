#include "app/startup_window.h"

#include "settings/settings_keys.h"

namespace vexmira {

FormSpec StartupWindow::Spec() {
  FormSpec spec;
  spec.name = "fLoad";
  spec.caption = "Form1";
  spec.client_width = 4800;
  spec.client_height = 2040;
  spec.taskbar_button = false;

  ControlSpec label;
  label.kind = ControlKind::Label;
  label.name = "Label4";
  label.text = "Bring an other Window on the top, and try a hotkey!";
  label.rect = {240, 240, 4320, 495};

  ControlSpec unload;
  unload.kind = ControlKind::Button;
  unload.name = "Command1";
  unload.text = "Unload Me";
  unload.rect = {1680, 1080, 1455, 495};
  unload.tab_index = 0;

  spec.controls = {label, unload};
  return spec;
}

StartupWindow::StartupWindow(FormBackend& backend, StartupHotkeys& hotkeys,
                             SettingsStore& settings, ConfigurationWindowAccess& configuration)
    : form_(Spec(), backend), hotkeys_(hotkeys), settings_(settings),
      configuration_(configuration) {
  form_.OnLoad([this] { OnLoad(); });
  form_.OnUnload([this] { hotkeys_.Release(form_.id()); });
  form_.OnClick("Command1", [this] { form_.Unload(); });
}

void StartupWindow::OnLoad() {
  hotkeys_.Install(form_.id());
  if (on_hotkeys_registered) on_hotkeys_registered();
  // The hotkeys are in place before the configuration window first shows.
  if (settings_.Read(settings::kDefault, settings::kConfigured) != "true") configuration_.Show();
  form_.Hide();
  configuration_.EnsureLoaded();
}

void StartupWindow::Reload() {
  form_.Unload();
  form_.Load();
}

}  // namespace vexmira
