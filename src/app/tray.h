#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/popup_menu.h"
#include "platform/program_end.h"
#include "platform/registry.h"
#include "platform/report.h"
#include "platform/shell.h"
#include "platform/tray_icon.h"
#include "platform/window_activation.h"
#include "texts/texts.h"

namespace vexmira {

// The tray menu's entries; the numbers are the menu ids.
enum class TrayMenuId : int { About = 1, Help, Launch, Settings, Support, Exit };

// About, Get Help | Launch, Settings | Support Vexmira | Exit.
std::vector<MenuEntry> TrayMenuEntries(const Texts& texts);

// The text shown when the pointer rests on the icon.
std::string TrayTip(const Texts& texts);

struct TrayServices {
  TrayIcons& icons;
  Reports& reports;
  WindowActivation& activation;
  PopupMenus& menus;
  Shell& shell;
  ProgramEnd& program_end;
  // Where the taskbar's theme is read.
  Registry& registry;
  // The menu and the tip, in the language in use.
  const Texts& texts;
};

// What the menu and the icon do to the program's windows. An empty one does nothing.
struct TrayWindows {
  std::function<void()> show_about;
  std::function<void()> show_search;
  std::function<void()> show_configuration;
  std::function<void()> show_support;
  // The configuration window once shown, to be brought to the front; 0: none.
  std::function<WindowId()> configuration_window;
  // The exit sequence after the icon is deleted, in this order; then the program ends.
  std::function<void()> unload_configuration;
  std::function<void()> release_hotkeys;
  std::function<void()> unload_about;
};

// The program's notification-area icon and its menu, added for the program's
// window (Add), whose messages pass through Message().
class Tray {
 public:
  Tray(TrayServices services, TrayWindows windows);
  Tray(const Tray&) = delete;
  Tray& operator=(const Tray&) = delete;

  // Records the window and adds the icon; a new window takes the icon over
  // from the old one.
  void Add(WindowId window);
  // Removes the icon; nothing when there is none. It is not added again
  // until the next Add.
  void Delete();

  // Tells the user of a problem in a balloon from the icon; a click on it opens
  // the configuration window. Reported when there is no icon to show it.
  void Warn(const std::string& title, const std::string& text);

  // A setting-change broadcast: the icon shows the glyph for the taskbar's
  // theme ("ImmersiveColorSet") at the size for its DPI, changed in place
  // only when either changed. Nothing when there is no icon.
  void SettingChanged(const std::string& area);

  // Another language is in use: the tip says so at once; the menu is made
  // at each showing.
  void LanguageChanged();

  // The icon's notifications and the taskbar's re-creation; an answer means
  // the message was handled here. A display or DPI change re-sizes the icon
  // and leaves the message to others.
  std::optional<std::intptr_t> Message(std::uint32_t message, std::uintptr_t wparam,
                                       std::intptr_t lparam);

  // Runs the action of one menu entry.
  void Choose(TrayMenuId entry);

  // The window the icon belongs to; 0 when there is no icon.
  WindowId window() const { return window_; }

 private:
  void Notified(std::uint32_t mouse_message);
  // The picture the icon should show now.
  TrayIconImage WantedImage();
  void ShowWantedImage();
  void Exit();

  TrayServices services_;
  TrayWindows windows_;
  std::uint32_t taskbar_created_;
  // The tray record: the window the icon was added for, kept until it is deleted.
  WindowId window_ = 0;
  // What the shell was last given to show.
  TrayIconImage image_;
};

}  // namespace vexmira
