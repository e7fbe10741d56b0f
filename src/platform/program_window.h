#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/types.h"

namespace vexmira {

// What reaches the program's own window.
class ProgramWindowEvents {
 public:
  virtual ~ProgramWindowEvents() = default;
  // Every message the window gets; an answer ends its handling.
  virtual std::optional<std::intptr_t> Message(std::uint32_t message, std::uintptr_t wparam,
                                               std::intptr_t lparam) = 0;
  // A setting-change broadcast: `area` names what changed ("Policy",
  // "ImmersiveColorSet", ...), empty when the broadcast names nothing.
  virtual void SettingChanged(const std::string& area) = 0;
};

// The program's hidden top-level window. Destroying the object destroys it.
class ProgramWindowHandle {
 public:
  virtual ~ProgramWindowHandle() = default;
  virtual WindowId id() const = 0;
};

// Makes the program's window: never shown, it gets what is meant for the
// program rather than for a form (hotkeys, the tray icon, broadcasts, commands
// handed over by later starts).
class ProgramWindows {
 public:
  virtual ~ProgramWindows() = default;
  // Throws when the window cannot be made.
  virtual std::unique_ptr<ProgramWindowHandle> Create(ProgramWindowEvents& events) = 0;
};

}  // namespace vexmira
