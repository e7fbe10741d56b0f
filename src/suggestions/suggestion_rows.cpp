#include "suggestions/suggestion_rows.h"

#include <algorithm>
#include <cctype>

namespace vexmira {
namespace {

std::string Folded(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

}  // namespace

std::vector<SuggestionRow> HistoryRows(const std::vector<std::string>& history,
                                       std::string_view typed) {
  std::vector<SuggestionRow> rows;
  if (typed.empty()) return rows;
  const std::string wanted = Folded(typed);
  std::vector<std::string> containing;
  for (const std::string& phrase : history) {
    const std::string folded = Folded(phrase);
    if (folded == wanted) continue;
    const std::size_t at = folded.find(wanted);
    if (at == 0) rows.push_back({phrase, SuggestionSource::History});
    else if (at != std::string::npos) containing.push_back(phrase);
  }
  for (std::string& phrase : containing) rows.push_back({std::move(phrase), SuggestionSource::History});
  if (rows.size() > kMaxSuggestionRows) rows.resize(kMaxSuggestionRows);
  return rows;
}

}  // namespace vexmira
