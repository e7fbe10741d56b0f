#pragma once

#include <string>

#include "platform/registry.h"

namespace vexmira {

// What the user chose in `default`/`theme`: follow the system, or a fixed look.
enum class ThemeChoice { System, Light, Dark };

// "light" and "dark" name a fixed look; anything else, or nothing, follows the system.
ThemeChoice ThemeChoiceOf(const std::string& stored);
// The stored text of a choice; empty for System, which stores nothing.
std::string StoredTheme(ThemeChoice choice);

// How the program's windows are painted.
enum class Look { Light, Dark, HighContrast };

// High contrast wins over everything: the system's colours, never dark.
Look ChooseLook(ThemeChoice choice, bool system_uses_light_apps, bool high_contrast);

// The system's app theme: false only when AppsUseLightTheme is a DWORD 0;
// missing or of another type counts as light.
bool SystemUsesLightApps(Registry& registry);

inline constexpr char kPersonalizeKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
inline constexpr char kAppsUseLightTheme[] = "AppsUseLightTheme";

}  // namespace vexmira
