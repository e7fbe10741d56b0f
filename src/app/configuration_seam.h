#pragma once

#include "platform/types.h"

namespace vexmira {

// What the start-up window and the hotkeys need of the configuration window.
class ConfigurationWindowAccess {
 public:
  virtual ~ConfigurationWindowAccess() = default;
  // Loads it when needed and makes it visible.
  virtual void Show() = 0;
  // Loads it when it is not loaded.
  virtual void EnsureLoaded() = 0;
  // Its window, loading it first when needed.
  virtual WindowId Window() = 0;
};

}  // namespace vexmira
