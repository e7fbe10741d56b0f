#pragma once

#include <map>
#include <string>

#include "platform/fake/event_log.h"
#include "platform/tray_icon.h"

namespace vexmira::fake {

// The notification area in memory: the icons present, by window, with their tips.
class FakeTrayIcons : public TrayIcons {
 public:
  static constexpr std::uint32_t kTaskbarCreated = 0xC123;

  explicit FakeTrayIcons(EventLog* log = nullptr) : log_(log) {}

  bool Add(WindowId window, const std::string& tip) override {
    Log("tray add " + std::to_string(window));
    if (!shell_running || icons.count(window) != 0) return false;
    icons[window] = tip;
    return true;
  }
  bool Delete(WindowId window) override {
    Log("tray delete " + std::to_string(window));
    return icons.erase(window) != 0;
  }
  std::uint32_t TaskbarCreatedMessage() override { return kTaskbarCreated; }

  // The taskbar going away takes every icon with it.
  void TaskbarLost() { icons.clear(); }

  std::map<WindowId, std::string> icons;
  bool shell_running = true;

 private:
  void Log(std::string event) {
    if (log_ != nullptr) log_->Add(std::move(event));
  }
  EventLog* log_;
};

}  // namespace vexmira::fake
