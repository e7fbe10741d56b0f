#pragma once

#include <string>

#include "platform/registry.h"

namespace vexmira {

// The machine-wide entry moves between HKLM ...\Run (started at logon) and its
// sibling ...\Run- (parked, not started). Keys are opened, never created; a key
// that does not open is skipped silently, so a user without rights changes nothing.

// Deletes the value from Run-, then writes the quoted path into Run.
void EnableStartupEntry(Registry& registry, const std::string& path, const std::string& name);
// Deletes the value from Run, then writes the quoted path into Run-.
void DisableStartupEntry(Registry& registry, const std::string& path, const std::string& name);

}  // namespace vexmira
