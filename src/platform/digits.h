#pragma once

#include <cstdint>
#include <string>

namespace vexmira {

// The value's digits in the base (2 to 16, upper-case beyond 9), with zeros in
// front up to the width: what "%0*u" and "%0*X" give, without the weight of printf.
std::string PaddedDigits(std::uint64_t value, int width, unsigned base = 10);

}  // namespace vexmira
