#pragma once

#include <windows.h>

#include "platform/tray_icon.h"
#include "platform/win32/unique_handle.h"

namespace vexmira::win32 {

// The icon resources drawn for each taskbar theme.
struct TrayIconResources {
  int dark_taskbar;
  int light_taskbar;
};

// The glyph for the image's taskbar theme, loaded at exactly its size (the
// resources hold every size the notification area asks for); empty when it
// cannot be loaded.
UniqueIcon LoadTrayIcon(HINSTANCE resources, const TrayIconResources& ids,
                        const TrayIconImage& image);

// Shell_NotifyIconW with one icon per window (uID 1).
class Win32TrayIcons : public TrayIcons {
 public:
  Win32TrayIcons(HINSTANCE resources, TrayIconResources ids);

  bool Add(WindowId window, const std::string& tip, const TrayIconImage& image) override;
  bool ChangeImage(WindowId window, const TrayIconImage& image) override;
  bool ChangeTip(WindowId window, const std::string& tip) override;
  bool Delete(WindowId window) override;
  int IconDpi(WindowId window) override;
  bool ShowBalloon(WindowId window, const std::string& title, const std::string& text) override;
  std::uint32_t TaskbarCreatedMessage() override;

  // The icon last given to the shell; nullptr before the first.
  HICON icon() const { return icon_.get(); }

 private:
  HINSTANCE resources_;
  TrayIconResources ids_;
  // The shell keeps its own copy once it has it; the last one given is kept
  // until the next replaces it, so switching leaves no icon behind.
  UniqueIcon icon_;
};

}  // namespace vexmira::win32
