#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/fake/event_log.h"
#include "platform/tray_icon.h"

namespace vexmira::fake {

// The notification area in memory: the icons present, by window, with their tips.
class FakeTrayIcons : public TrayIcons {
 public:
  static constexpr std::uint32_t kTaskbarCreated = 0xC123;

  explicit FakeTrayIcons(EventLog* log = nullptr) : log_(log) {}

  bool Add(WindowId window, const std::string& tip, const TrayIconImage& image) override {
    Log("tray add " + std::to_string(window));
    if (!shell_running || icons.count(window) != 0) return false;
    icons[window] = tip;
    images[window] = image;
    return true;
  }
  bool ChangeImage(WindowId window, const TrayIconImage& image) override {
    Log("tray image " + std::to_string(window));
    if (icons.count(window) == 0) return false;
    images[window] = image;
    ++image_changes;
    return true;
  }
  bool ChangeTip(WindowId window, const std::string& tip) override {
    Log("tray tip " + std::to_string(window));
    if (icons.count(window) == 0) return false;
    icons[window] = tip;
    return true;
  }
  bool Delete(WindowId window) override {
    Log("tray delete " + std::to_string(window));
    images.erase(window);
    return icons.erase(window) != 0;
  }
  int IconDpi(WindowId) override { return dpi; }
  bool ShowBalloon(WindowId window, const std::string& title, const std::string& text) override {
    Log("tray balloon " + title + ": " + text);
    if (icons.count(window) == 0) return false;
    balloons.push_back({window, title, text});
    return true;
  }
  std::uint32_t TaskbarCreatedMessage() override { return kTaskbarCreated; }

  // The taskbar going away takes every icon with it.
  void TaskbarLost() {
    icons.clear();
    images.clear();
  }

  struct Balloon {
    WindowId window;
    std::string title;
    std::string text;
    bool operator==(const Balloon&) const = default;
  };
  std::map<WindowId, std::string> icons;
  std::vector<Balloon> balloons;
  // The picture each icon shows, and how often one was changed in place.
  std::map<WindowId, TrayIconImage> images;
  int image_changes = 0;
  int dpi = 96;
  bool shell_running = true;

 private:
  void Log(std::string event) {
    if (log_ != nullptr) log_->Add(std::move(event));
  }
  EventLog* log_;
};

}  // namespace vexmira::fake
