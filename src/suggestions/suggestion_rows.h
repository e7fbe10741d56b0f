#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexmira {

enum class SuggestionSource { History, Web };

// One row of the suggestion list under the phrase box.
struct SuggestionRow {
  std::string phrase;
  SuggestionSource source;

  bool operator==(const SuggestionRow&) const = default;
};

inline constexpr std::size_t kMaxSuggestionRows = 8;

// Rows compare as they show: two texts are the same when they are equal once
// cleaned (CleanedSuggestion) and case-folded (CaseFolded).
//
// The user's past phrases (newest first) that hold the typed text, ignoring
// case as CaseFolded does: first those that begin with it, then those that
// contain it further on, each group newest first, at most kMaxSuggestionRows.
// A phrase that is the same as the typed text is left out (the box shows it
// already), and so is a phrase the same as a newer one. No rows while the
// typed text is nothing once cleaned. The phrases are shown as stored, so that
// choosing one searches for exactly what was searched before.
std::vector<SuggestionRow> HistoryRows(const std::vector<std::string>& phrases,
                                       std::string_view typed);

// A web suggestion as a row shows it: control characters (U+0000-U+001F,
// U+007F-U+009F) removed, blanks (space and the Unicode space separators)
// trimmed at both ends, ill-formed UTF-8 as U+FFFD.
std::string CleanedSuggestion(std::string_view suggestion);

// The history rows, then the web suggestions cleaned, in their order, up to
// kMaxSuggestionRows in all. A web suggestion is dropped when it is empty once
// cleaned, or the same as the typed text, a history row or an earlier web row.
std::vector<SuggestionRow> MergedRows(const std::vector<SuggestionRow>& history_rows,
                                      const std::vector<std::string>& web_suggestions,
                                      std::string_view typed);

}  // namespace vexmira
