// libFuzzer target for the numbers read from stored texts (flags, choices, the
// usage counter). The input is the stored text. Its value is checked against
// a reader of the documented format written out again here, digit by digit
// with no floating point, so that a fault in either shows.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_failure.h"
#include "search/usage_counter.h"
#include "settings/number_text.h"

namespace vexmira {
namespace {

[[noreturn]] void Fail(const std::string& what, std::string_view text, std::string_view detail) {
  fuzz::Fail("number_text_fuzz", what, text, detail);
}

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number at the start of the text, rounded to the nearest whole number
// with halves to even, saturating: the blanks (space, TAB, CR, LF) are taken
// out, then sign, digits, a decimal point and an exponent are read.
std::int64_t ReferenceValue(std::string_view text) {
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') s += c;
  std::size_t i = 0;
  const bool negative = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  std::string digits;       // every digit of the mantissa, leading zeros dropped
  std::int64_t point = 0;   // the decimal point falls after this many of them
  bool any_digit = false;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    any_digit = true;
    if (digits.empty() && s[i] == '0') continue;
    digits += s[i];
    ++point;
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && IsDigit(s[i]); ++i) {
      any_digit = true;
      if (digits.empty() && s[i] == '0') {
        --point;
        continue;
      }
      digits += s[i];
    }
  }
  if (!any_digit || digits.empty()) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    const bool exponent_negative = j < s.size() && s[j] == '-';
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
    std::int64_t exponent = 0;
    for (; j < s.size() && IsDigit(s[j]); ++j)
      if (exponent < 1'000'000) exponent = exponent * 10 + (s[j] - '0');
    point += exponent_negative ? -exponent : exponent;
  }
  if (point > 19) return negative ? kMin : kMax;  // at least 10^19 > 2^63

  // Whole part and the first dropped digit, then whether anything follows it.
  unsigned __int128 whole = 0;
  for (std::int64_t k = 0; k < point; ++k)
    whole = whole * 10 + (k < static_cast<std::int64_t>(digits.size()) ? digits[k] - '0' : 0);
  const std::int64_t first_dropped = point < 0 ? -1 : point;  // -1: below 0.1, rounds to 0
  if (first_dropped >= 0 && first_dropped < static_cast<std::int64_t>(digits.size())) {
    const char d = digits[first_dropped];
    const bool more = digits.find_first_not_of('0', first_dropped + 1) != std::string::npos;
    if (d > '5' || (d == '5' && (more || whole % 2 == 1))) ++whole;
  }
  const unsigned __int128 limit = static_cast<unsigned __int128>(kMax) + 1;
  if (negative) return whole >= limit ? kMin : -static_cast<std::int64_t>(whole);
  return whole >= limit ? kMax : static_cast<std::int64_t>(whole);
}

void Check(std::string_view text) {
  const std::string stored(text);
  const std::int64_t value = WholeNumberOf(stored);
  const std::int64_t expected = ReferenceValue(text);
  if (value != expected)
    Fail("the value is not the text's number rounded", text,
         std::to_string(value) + " instead of " + std::to_string(expected));
  if (WholeNumberOf(std::to_string(value)) != value)
    Fail("a whole number does not read as itself", text, std::to_string(value));

  // The counter shows the stored number and counts on from it.
  const std::string shown = CounterTextFromStored(stored);
  if (shown != std::to_string(value)) Fail("the counter shows another number", text, shown);
  const std::string next = AdvanceCounterText(shown);
  if (next != (value == kMax ? shown : std::to_string(value + 1)))
    Fail("the counter does not count on by one", text, shown + " -> " + next);
}

}  // namespace
}  // namespace vexmira

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vexmira::Check(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
