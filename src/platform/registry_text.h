#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace vexmira {

// String data as the registry stores it: UTF-16LE with a terminating zero unit.
RegistryValue MakeStringValue(const std::string& utf8, std::uint32_t type = reg::kSz);

// The text of string data: one terminating zero unit, if present, is dropped;
// an odd trailing byte is ignored.
std::string StringFromRegistryData(const std::vector<std::uint8_t>& data);

// The text up to (not including) the first zero unit.
std::string StringUpToFirstNul(const std::vector<std::uint8_t>& data);

}  // namespace vexmira
