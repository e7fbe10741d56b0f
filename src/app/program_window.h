#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/program_end.h"
#include "platform/program_window.h"

namespace vexmira {

// The program's own hidden window, open from the start to the end of the run:
// the hotkeys, the tray icon and the setting-change broadcasts reach the
// program through it, whichever forms are loaded. Once the end is asked for,
// nothing more reaches the handlers: a key or a click still queued does not
// act on a program that is going.
class ProgramWindow : private ProgramWindowEvents {
 public:
  using MessageHandler = std::function<std::optional<std::intptr_t>(
      std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam)>;
  using SettingListener = std::function<void(const std::string& area)>;

  ProgramWindow(ProgramWindows& windows, ProgramEnd& end) : windows_(windows), end_(end) {}
  ProgramWindow(const ProgramWindow&) = delete;
  ProgramWindow& operator=(const ProgramWindow&) = delete;

  // Makes the window; throws when it cannot be made. Nothing when it is open.
  void Open();
  // 0 until it is open.
  WindowId id() const { return window_ ? window_->id() : 0; }

  // Each handler is asked in the order added until one answers.
  void OnMessage(MessageHandler handler) { handlers_.push_back(std::move(handler)); }
  // Every listener hears every broadcast.
  void OnSettingChanged(SettingListener listener) { listeners_.push_back(std::move(listener)); }

 private:
  std::optional<std::intptr_t> Message(std::uint32_t message, std::uintptr_t wparam,
                                       std::intptr_t lparam) override;
  void SettingChanged(const std::string& area) override;

  ProgramWindows& windows_;
  ProgramEnd& end_;
  std::vector<MessageHandler> handlers_;
  std::vector<SettingListener> listeners_;
  std::unique_ptr<ProgramWindowHandle> window_;
};

}  // namespace vexmira
