#include "suggestions/suggestion_rows.h"

#include <algorithm>

#include "platform/text.h"
#include "suggestions/case_fold.h"

namespace vexmira {
namespace {

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// Space and the Unicode space separators (category Zs).
bool IsBlank(char32_t cp) {
  return cp == U' ' || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) ||
         cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

// The text without blanks at either end.
std::string_view Trimmed(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = NextCodePoint(text, i);
    if (!IsBlank(cp)) break;
    begin = i;
  }
  // Backwards: find each character's start by stepping over continuation bytes.
  while (end > begin) {
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    std::size_t i = start;
    const char32_t cp = NextCodePoint(text, i);
    if (i != end || !IsBlank(cp)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// What two texts that show the same in a row have in common.
std::string KeyOf(std::string_view text) { return CaseFolded(CleanedSuggestion(text)); }

}  // namespace

std::vector<SuggestionRow> HistoryRows(const std::vector<std::string>& phrases,
                                       std::string_view typed) {
  const std::string typed_key = KeyOf(typed);
  if (typed_key.empty()) return {};
  const std::string wanted = CaseFolded(typed);
  std::vector<std::string> seen{typed_key};
  std::vector<SuggestionRow> beginning;
  std::vector<SuggestionRow> inside;
  for (const std::string& phrase : phrases) {
    const std::size_t at = CaseFolded(phrase).find(wanted);
    if (at == std::string::npos) continue;
    std::string key = KeyOf(phrase);
    if (Contains(seen, key)) continue;
    seen.push_back(std::move(key));
    (at == 0 ? beginning : inside).push_back({phrase, SuggestionSource::History});
  }
  beginning.insert(beginning.end(), inside.begin(), inside.end());
  if (beginning.size() > kMaxSuggestionRows) beginning.resize(kMaxSuggestionRows);
  return beginning;
}

std::string CleanedSuggestion(std::string_view suggestion) {
  std::string kept;
  kept.reserve(suggestion.size());
  for (std::size_t i = 0; i < suggestion.size();) {
    const char32_t cp = NextCodePoint(suggestion, i);
    if (cp == kIllFormedUtf8)
      AppendUtf8(kept, 0xFFFD);
    else if (!IsControl(cp))
      AppendUtf8(kept, cp);
  }
  return std::string(Trimmed(kept));
}

std::vector<SuggestionRow> MergedRows(const std::vector<SuggestionRow>& history_rows,
                                      const std::vector<std::string>& web_suggestions,
                                      std::string_view typed) {
  std::vector<SuggestionRow> rows(
      history_rows.begin(),
      history_rows.begin() + static_cast<std::ptrdiff_t>(
                                 std::min(history_rows.size(), kMaxSuggestionRows)));
  std::vector<std::string> seen{KeyOf(typed)};
  for (const SuggestionRow& row : rows) seen.push_back(KeyOf(row.phrase));
  for (const std::string& suggestion : web_suggestions) {
    if (rows.size() >= kMaxSuggestionRows) break;
    std::string phrase = CleanedSuggestion(suggestion);
    if (phrase.empty()) continue;
    std::string key = CaseFolded(phrase);
    if (Contains(seen, key)) continue;
    seen.push_back(std::move(key));
    rows.push_back({std::move(phrase), SuggestionSource::Web});
  }
  return rows;
}

}  // namespace vexmira
