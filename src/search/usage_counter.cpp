#include "search/usage_counter.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "settings/number_text.h"

namespace vexmira {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::optional<std::int64_t> WholeNumberText(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  if (first < last && text[first] == '+') ++first;
  if (first == last) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data() + first, text.data() + last, value);
  if (error != std::errc() || end != text.data() + last) return std::nullopt;
  return value;
}

}  // namespace

std::string CounterTextFromStored(const std::string& stored) {
  return std::to_string(WholeNumberOf(stored));
}

std::string AdvanceCounterText(const std::string& text) {
  const std::optional<std::int64_t> value = WholeNumberText(text);
  if (!value || *value == std::numeric_limits<std::int64_t>::max()) return text;
  return std::to_string(*value + 1);
}

}  // namespace vexmira
