#pragma once

#include <string>

#include "platform/registry.h"

namespace vexmira {

enum class KeyValueStatus {
  Found,     // key_val holds the value as text (left as passed for other types)
  NotFound,  // missing key or value, or too large; key_val is ""
  Failed,    // the value is present but has no data at all; key_val is ""
};

// Reads one registry value as text, opening the key with read access only.
// REG_SZ gives its text (one terminating zero dropped, all else kept), REG_DWORD
// its number in decimal; any other type leaves key_val as passed but counts as
// found. A string may hold up to 1024 UTF-16 units with its zero, any other
// value up to 1024 bytes.
KeyValueStatus GetKeyValue(Registry& registry, RegistryRoot root, const std::string& key_name,
                           const std::string& value_name, std::string& key_val);

}  // namespace vexmira
