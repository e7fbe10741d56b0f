#pragma once

#include "platform/look.h"
#include "platform/registry.h"
#include "platform/tray_icon.h"

namespace vexmira {

// Beside the app theme (kPersonalizeKey), Windows records the taskbar's.
inline constexpr char kSystemUsesLightTheme[] = "SystemUsesLightTheme";

// The taskbar theme of a SystemUsesLightTheme value: a REG_DWORD that is not 0
// is a light taskbar; missing, unreadable or of another type, it is the dark
// one Windows starts with.
TaskbarTheme TaskbarThemeOf(const QueryResult& value);
TaskbarTheme ReadTaskbarTheme(Registry& registry);

// The small-icon size at a DPI, which is what the notification area draws:
// 16 px at 96 DPI, scaled and rounded; 16 for a DPI that cannot be one.
int TrayIconPixels(int dpi);

}  // namespace vexmira
