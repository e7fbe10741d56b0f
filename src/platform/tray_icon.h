#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace vexmira {

// The private message a tray icon sends its window; the mouse message that
// happened over the icon is in the low word of lParam. A message of its own,
// so no ordinary window message can pass for a click on the icon.
inline constexpr std::uint32_t kTrayCallbackMessage = 0x8000 + 1;  // WM_APP + 1

// Mouse messages as the tray icon reports them.
inline constexpr std::uint32_t kTrayLeftDoubleClick = 0x0203;  // WM_LBUTTONDBLCLK
inline constexpr std::uint32_t kTrayRightButtonUp = 0x0205;    // WM_RBUTTONUP
// The user clicked the icon's balloon.
inline constexpr std::uint32_t kTrayBalloonClick = 0x0405;     // NIN_BALLOONUSERCLICK

// The taskbar's colour, which the icon's glyph must stand out from.
enum class TaskbarTheme { Dark, Light };

// Which picture the icon shows: the glyph drawn for the taskbar's theme, in a
// size of pixels square.
struct TrayIconImage {
  TaskbarTheme taskbar = TaskbarTheme::Dark;
  int pixels = 16;
  bool operator==(const TrayIconImage&) const = default;
};

// The notification-area icon of a window: one icon (id 1) per window, showing
// the program's tray glyph, reporting to kTrayCallbackMessage.
class TrayIcons {
 public:
  virtual ~TrayIcons() = default;
  // True when the shell took the icon.
  virtual bool Add(WindowId window, const std::string& tip, const TrayIconImage& image) = 0;
  // Shows another picture in the window's icon; false when it has none.
  virtual bool ChangeImage(WindowId window, const TrayIconImage& image) = 0;
  // Shows another tip for the window's icon; false when it has none.
  virtual bool ChangeTip(WindowId window, const std::string& tip) = 0;
  virtual bool Delete(WindowId window) = 0;
  // The DPI the window's icon is drawn at; 0 when it cannot be had.
  virtual int IconDpi(WindowId window) = 0;
  // A balloon from the icon: a warning with a title and a text. True when the
  // shell took it; nothing is shown while the window has no icon.
  virtual bool ShowBalloon(WindowId window, const std::string& title, const std::string& text) = 0;
  // The message the shell broadcasts when the taskbar has been re-created
  // (its icons are gone then); 0 when it cannot be had.
  virtual std::uint32_t TaskbarCreatedMessage() = 0;
};

}  // namespace vexmira
