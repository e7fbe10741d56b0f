#pragma once

#include <string>

#include "browsers/browser_family.h"

namespace vexmira {

// One browser found in the registry.
struct DetectedBrowser {
  std::string display_name;
  std::string executable;  // absolute path
  BrowserFamily family = BrowserFamily::Unknown;
  bool is_default = false;

  bool operator==(const DetectedBrowser&) const = default;
};

}  // namespace vexmira
