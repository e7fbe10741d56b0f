#pragma once

#include <cstdint>
#include <string>

namespace vexmira {

// How stored texts become numbers: the number at the start of the text
// (blanks anywhere are skipped; sign, digits, a decimal point and an exponent
// are read; reading stops at the first other character), rounded to the
// nearest whole number with halves going to the even neighbour.
// "12abc" -> 12, "2.5" -> 2, "3.5" -> 4, "abc" -> 0, "" -> 0.
// Values beyond the 64-bit range saturate.
std::int64_t WholeNumberOf(const std::string& text);

}  // namespace vexmira
