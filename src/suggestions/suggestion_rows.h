#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexmira {

enum class SuggestionSource { History, Web };

struct SuggestionRow {
  std::string phrase;
  SuggestionSource source = SuggestionSource::History;
  bool operator==(const SuggestionRow&) const = default;
};

inline constexpr std::size_t kMaxSuggestionRows = 8;

// The history phrases (newest first) that begin with the typed text, then
// those that contain it, case-insensitively; at most kMaxSuggestionRows.
std::vector<SuggestionRow> HistoryRows(const std::vector<std::string>& history,
                                       std::string_view typed);

}  // namespace vexmira
