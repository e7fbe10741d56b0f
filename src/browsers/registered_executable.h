#pragma once

#include <string>

#include "platform/environment_strings.h"
#include "platform/registry.h"

namespace vexmira {

// The outcome of reading one registered browser command.
struct RegisteredExecutable {
  enum class Status { Found, Absent, Refused };
  Status status = Status::Absent;
  std::string executable;  // Found
  std::string problem;     // Refused: why, for a report
};

// Reads the default value of `path` as a browser command (see
// ParseBrowserCommand). Absent when the key or its default value does not
// exist. Refused when the value is not REG_SZ or REG_EXPAND_SZ, is too long,
// or does not parse. A REG_EXPAND_SZ value is expanded by `environment`; with
// none, or when a variable is left unexpanded, it is refused.
RegisteredExecutable ReadRegisteredExecutable(Registry& registry, RegistryRoot root,
                                              const std::string& path,
                                              const EnvironmentStrings* environment);

// "HKCU\path", "HKLM\path" or "HKCR\path", for reports.
std::string RegistryPathText(RegistryRoot root, const std::string& path);

}  // namespace vexmira
