#include "settings/number_text.h"

#include <limits>

namespace vexmira {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number as its significant digits and where the decimal point
// falls among them (before digit `point`; negative or past the end when the
// exponent moves it there). Rounding is done on these digits, not on a double,
// so that no digit of a long number is lost.
struct LeadingNumber {
  bool negative = false;
  std::string digits;  // no leading zeros; empty for zero and for no number
  std::int64_t point = 0;
};

LeadingNumber ReadLeadingNumber(const std::string& text) {
  std::string compact;
  for (char c : text)
    if (!IsBlank(c)) compact += c;
  LeadingNumber number;
  std::size_t i = 0;
  if (i < compact.size() && (compact[i] == '+' || compact[i] == '-'))
    number.negative = compact[i++] == '-';
  bool has_digit = false;
  for (; i < compact.size() && IsDigit(compact[i]); ++i) {
    has_digit = true;
    if (number.digits.empty() && compact[i] == '0') continue;
    number.digits += compact[i];
    ++number.point;
  }
  if (i < compact.size() && compact[i] == '.') {
    for (++i; i < compact.size() && IsDigit(compact[i]); ++i) {
      has_digit = true;
      if (number.digits.empty() && compact[i] == '0') --number.point;
      else number.digits += compact[i];
    }
  }
  if (!has_digit) return {};
  // An exponent counts only with a digit after its "e" (and sign).
  if (i < compact.size() && (compact[i] == 'e' || compact[i] == 'E')) {
    std::size_t j = i + 1;
    const bool negative_exponent = j < compact.size() && compact[j] == '-';
    if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) ++j;
    // Beyond this the value has saturated or is below one half either way.
    constexpr std::int64_t kExponentReach = std::int64_t{1} << 40;
    std::int64_t exponent = 0;
    for (; j < compact.size() && IsDigit(compact[j]); ++j)
      if (exponent < kExponentReach) exponent = exponent * 10 + (compact[j] - '0');
    number.point += negative_exponent ? -exponent : exponent;
  }
  return number;
}

}  // namespace

std::int64_t WholeNumberOf(const std::string& text) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const LeadingNumber number = ReadLeadingNumber(text);
  if (number.digits.empty()) return 0;
  // Twenty digits before the point are at least 10^19, past 2^63.
  if (number.point > 19) return number.negative ? kMin : kMax;

  const auto digit_at = [&](std::int64_t k) -> unsigned {
    return k < static_cast<std::int64_t>(number.digits.size()) ? number.digits[k] - '0' : 0;
  };
  std::uint64_t whole = 0;  // below 10^19, within 64 bits
  for (std::int64_t k = 0; k < number.point; ++k) whole = whole * 10 + digit_at(k);
  // The first digit after the point decides, and a 5 with nothing after it is
  // a half, which goes to the even neighbour.
  if (number.point >= 0 && number.point < static_cast<std::int64_t>(number.digits.size())) {
    const unsigned first = digit_at(number.point);
    const bool more = number.digits.find_first_not_of('0', number.point + 1) != std::string::npos;
    if (first > 5 || (first == 5 && (more || whole % 2 == 1))) ++whole;
  }

  constexpr std::uint64_t kTwoTo63 = std::uint64_t{1} << 63;
  if (number.negative) return whole >= kTwoTo63 ? kMin : -static_cast<std::int64_t>(whole);
  return whole >= kTwoTo63 ? kMax : static_cast<std::int64_t>(whole);
}

}  // namespace vexmira
