#include "app/tray_icon_choice.h"

namespace vexmira {

TaskbarTheme TaskbarThemeOf(const QueryResult& value) {
  const std::vector<std::uint8_t>& d = value.value.data;
  if (value.status != QueryStatus::Ok || value.value.type != reg::kDword || d.size() != 4)
    return TaskbarTheme::Dark;
  return (d[0] | d[1] | d[2] | d[3]) != 0 ? TaskbarTheme::Light : TaskbarTheme::Dark;
}

TaskbarTheme ReadTaskbarTheme(Registry& registry) {
  const std::unique_ptr<RegistryKey> key =
      registry.Open(RegistryRoot::CurrentUser, kPersonalizeKey, reg::kQueryValue);
  if (!key) return TaskbarTheme::Dark;
  return TaskbarThemeOf(key->Query(kSystemUsesLightTheme, 16));
}

int TrayIconPixels(int dpi) {
  constexpr int kBaseDpi = 96;
  constexpr int kBasePixels = 16;
  // Beyond any screen's DPI, a number from nowhere: the base size.
  if (dpi <= 0 || dpi > 96 * 64) return kBasePixels;
  return (kBasePixels * dpi + kBaseDpi / 2) / kBaseDpi;
}

}  // namespace vexmira
