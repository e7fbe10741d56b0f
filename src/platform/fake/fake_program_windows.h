#pragma once

#include <map>
#include <memory>
#include <stdexcept>

#include "platform/program_window.h"

namespace vexmira::fake {

// Program windows in memory, with ids of their own range so that no form's id
// can pass for one.
class FakeProgramWindows : public ProgramWindows {
 public:
  static constexpr WindowId kFirstId = 0x7000;

  std::unique_ptr<ProgramWindowHandle> Create(ProgramWindowEvents& events) override {
    if (fail) throw std::runtime_error("no window today");
    const WindowId id = kFirstId + made_++;
    live_[id] = &events;
    return std::make_unique<Handle>(*this, id);
  }

  // What the system would send the live window `id`; nullopt also when there is none.
  std::optional<std::intptr_t> Send(WindowId id, std::uint32_t message, std::uintptr_t wparam = 0,
                                    std::intptr_t lparam = 0) {
    const auto found = live_.find(id);
    if (found == live_.end()) return std::nullopt;
    return found->second->Message(message, wparam, lparam);
  }
  // A setting-change broadcast, as every top-level window gets it.
  void Broadcast(const std::string& area) {
    for (const auto& [id, events] : live_) events->SettingChanged(area);
  }
  bool live(WindowId id) const { return live_.count(id) != 0; }
  std::size_t live_count() const { return live_.size(); }

  bool fail = false;

 private:
  class Handle : public ProgramWindowHandle {
   public:
    Handle(FakeProgramWindows& windows, WindowId id) : windows_(windows), id_(id) {}
    ~Handle() override { windows_.live_.erase(id_); }
    WindowId id() const override { return id_; }

   private:
    FakeProgramWindows& windows_;
    WindowId id_;
  };

  std::map<WindowId, ProgramWindowEvents*> live_;
  WindowId made_ = 0;
};

}  // namespace vexmira::fake
