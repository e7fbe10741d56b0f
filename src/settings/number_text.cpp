#include "settings/number_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace vexmira {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number with blanks removed, in a form strtod reads exactly.
std::string LeadingNumberText(const std::string& text) {
  std::string compact;
  for (char c : text)
    if (!IsBlank(c)) compact += c;
  std::size_t i = 0;
  if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) ++i;
  const std::size_t digits_start = i;
  while (i < compact.size() && IsDigit(compact[i])) ++i;
  if (i < compact.size() && compact[i] == '.') {
    ++i;
    while (i < compact.size() && IsDigit(compact[i])) ++i;
  }
  const bool has_digit = i > digits_start && compact.substr(digits_start, i - digits_start) != ".";
  if (!has_digit) return "0";
  if (i < compact.size() && (compact[i] == 'e' || compact[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) ++j;
    if (j < compact.size() && IsDigit(compact[j])) {
      while (j < compact.size() && IsDigit(compact[j])) ++j;
      i = j;
    }
  }
  return compact.substr(0, i);
}

}  // namespace

std::int64_t WholeNumberOf(const std::string& text) {
  const double value = std::strtod(LeadingNumberText(text).c_str(), nullptr);
  const double rounded = std::nearbyint(value);  // default rounding mode: halves to even
  constexpr double kLimit = 9.2233720368547748e18;  // 2^63
  if (!(rounded > -kLimit)) return std::numeric_limits<std::int64_t>::min();
  if (!(rounded < kLimit)) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(rounded);
}

}  // namespace vexmira
