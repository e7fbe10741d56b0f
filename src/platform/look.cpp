#include "platform/look.h"

#include <cstdint>

namespace vexmira {

ThemeChoice ThemeChoiceOf(const std::string& stored) {
  if (stored == "light") return ThemeChoice::Light;
  if (stored == "dark") return ThemeChoice::Dark;
  return ThemeChoice::System;
}

std::string StoredTheme(ThemeChoice choice) {
  switch (choice) {
    case ThemeChoice::Light:
      return "light";
    case ThemeChoice::Dark:
      return "dark";
    case ThemeChoice::System:
      break;
  }
  return "";
}

Look ChooseLook(ThemeChoice choice, bool system_uses_light_apps, bool high_contrast) {
  if (high_contrast) return Look::HighContrast;
  switch (choice) {
    case ThemeChoice::Light:
      return Look::Light;
    case ThemeChoice::Dark:
      return Look::Dark;
    case ThemeChoice::System:
      break;
  }
  return system_uses_light_apps ? Look::Light : Look::Dark;
}

bool SystemUsesLightApps(Registry& registry) {
  const std::unique_ptr<RegistryKey> key =
      registry.Open(RegistryRoot::CurrentUser, kPersonalizeKey, reg::kQueryValue);
  if (!key) return true;
  const QueryResult result = key->Query(kAppsUseLightTheme, sizeof(std::uint32_t));
  if (result.status != QueryStatus::Ok || result.value.type != reg::kDword ||
      result.value.data.size() != sizeof(std::uint32_t))
    return true;
  const auto& data = result.value.data;
  const std::uint32_t value = data[0] | (data[1] << 8) | (data[2] << 16) |
                              (static_cast<std::uint32_t>(data[3]) << 24);
  return value != 0;
}

}  // namespace vexmira
