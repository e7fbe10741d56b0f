#include "app/tray.h"

#include "app/tray_icon_choice.h"

#include "info/web_links.h"

namespace vexmira {
namespace {

void Run(const std::function<void()>& action) {
  if (action) action();
}

// Window messages a hidden window still gets when the screen's scale may have changed.
constexpr std::uint32_t kDisplayChange = 0x007E;  // WM_DISPLAYCHANGE
constexpr std::uint32_t kDpiChanged = 0x02E0;     // WM_DPICHANGED

MenuEntry EntryOf(TrayMenuId id, std::string text) { return {static_cast<int>(id), std::move(text)}; }

}  // namespace

std::vector<MenuEntry> TrayMenuEntries(const Texts& texts) {
  return {
      EntryOf(TrayMenuId::About, texts[TextId::TrayAbout]),
      EntryOf(TrayMenuId::Help, texts[TextId::TrayGetHelp]),
      MenuSeparator(),
      EntryOf(TrayMenuId::Launch, texts[TextId::TrayLaunch]),
      EntryOf(TrayMenuId::Settings, texts[TextId::TraySettings]),
      MenuSeparator(),
      EntryOf(TrayMenuId::Support, texts[TextId::TraySupport]),
      MenuSeparator(),
      EntryOf(TrayMenuId::Exit, texts[TextId::TrayExit]),
  };
}

std::string TrayTip(const Texts& texts) { return Fill(texts[TextId::TrayTip], {kProductHost}); }

Tray::Tray(TrayServices services, TrayWindows windows)
    : services_(services),
      windows_(std::move(windows)),
      taskbar_created_(services.icons.TaskbarCreatedMessage()) {}

void Tray::Add(WindowId window) {
  if (window_ != 0 && window_ != window) services_.icons.Delete(window_);
  window_ = window;
  image_ = WantedImage();
  // A failure (no shell yet) is not reported: the taskbar's arrival adds it.
  services_.icons.Add(window_, TrayTip(services_.texts), image_);
}

TrayIconImage Tray::WantedImage() {
  return {ReadTaskbarTheme(services_.registry),
          TrayIconPixels(services_.icons.IconDpi(window_))};
}

void Tray::ShowWantedImage() {
  if (window_ == 0) return;
  const TrayIconImage wanted = WantedImage();
  // A storm of broadcasts that change nothing costs the shell nothing.
  if (wanted == image_) return;
  if (services_.icons.ChangeImage(window_, wanted)) image_ = wanted;
}

// The theme comes with "ImmersiveColorSet"; a new scale comes with other
// areas, and asking costs a registry read.
void Tray::SettingChanged(const std::string&) { ShowWantedImage(); }

void Tray::LanguageChanged() {
  if (window_ != 0 && !services_.icons.ChangeTip(window_, TrayTip(services_.texts)))
    services_.reports.Report("tray", "the icon's tip could not be changed");
}

void Tray::Delete() {
  if (window_ == 0) return;
  services_.icons.Delete(window_);
  window_ = 0;
}

void Tray::Warn(const std::string& title, const std::string& text) {
  if (window_ == 0 || !services_.icons.ShowBalloon(window_, title, text))
    services_.reports.Report("tray", "no balloon could tell: " + title + ": " + text);
}

std::optional<std::intptr_t> Tray::Message(std::uint32_t message, std::uintptr_t,
                                           std::intptr_t lparam) {
  if (message == kTrayCallbackMessage) {
    Notified(static_cast<std::uint32_t>(lparam) & 0xFFFF);
    return 0;
  }
  // 0 would be WM_NULL: no re-creation notice can be recognised then.
  if (taskbar_created_ != 0 && message == taskbar_created_) {
    if (window_ != 0) {
      image_ = WantedImage();
      services_.icons.Add(window_, TrayTip(services_.texts), image_);
    }
    return 0;
  }
  // A hidden window gets no WM_DPICHANGED as a rule, but a display change.
  if (message == kDisplayChange || message == kDpiChanged) ShowWantedImage();
  return std::nullopt;
}

void Tray::Notified(std::uint32_t mouse_message) {
  // The window may be gone by the end of either action: keep its id.
  const WindowId window = window_;
  switch (mouse_message) {
    case kTrayBalloonClick:
      Run(windows_.show_configuration);
      break;
    case kTrayLeftDoubleClick: {
      Run(windows_.show_configuration);
      // Minimised or behind others, it comes up in front.
      const WindowId shown = windows_.configuration_window ? windows_.configuration_window() : 0;
      if (shown == 0) break;
      services_.activation.Restore(shown);
      services_.activation.BringToForeground(shown);
      break;
    }
    case kTrayRightButtonUp: {
      // Without the foreground the menu would stay open after a click elsewhere.
      services_.activation.BringToForeground(window);
      const std::optional<int> chosen = services_.menus.Track(window, TrayMenuEntries(services_.texts));
      if (chosen && *chosen >= static_cast<int>(TrayMenuId::About) &&
          *chosen <= static_cast<int>(TrayMenuId::Exit))
        Choose(static_cast<TrayMenuId>(*chosen));
      break;
    }
    default:
      break;
  }
}

void Tray::Choose(TrayMenuId entry) {
  switch (entry) {
    case TrayMenuId::About: Run(windows_.show_about); break;
    case TrayMenuId::Help: OpenWebLink(services_.shell, WebLink::Support, window_); break;
    case TrayMenuId::Launch: Run(windows_.show_search); break;
    case TrayMenuId::Settings: Run(windows_.show_configuration); break;
    case TrayMenuId::Support: Run(windows_.show_support); break;
    case TrayMenuId::Exit: Exit(); break;
  }
}

void Tray::Exit() {
  // The shell no longer deletes an icon whose window is destroyed, so the icon
  // goes while the program's window still lives.
  Delete();
  Run(windows_.unload_configuration);
  Run(windows_.release_hotkeys);
  Run(windows_.unload_about);
  services_.program_end.Request();
}

}  // namespace vexmira
