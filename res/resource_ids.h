#pragma once

#define IDI_VEXMIRA 1
// The notification-area icons: a light glyph for a dark taskbar, a dark one for a light taskbar.
#define IDI_TRAY_DARK_TASKBAR 2
#define IDI_TRAY_LIGHT_TASKBAR 3
#define IDB_DONATION 101
