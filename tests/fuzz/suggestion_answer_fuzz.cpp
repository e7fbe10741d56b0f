// libFuzzer target for the suggestion service's answer and the rows made of it.
// Input: the typed text up to the first line feed, then the answer's body.
// The suggestions read are checked against the whole document parsed by the
// library and the documented shapes applied to it; they are then taken both as
// the past phrases and as the web suggestions, and the merged rows checked.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_failure.h"
#include "platform/text.h"
#include "suggestions/case_fold.h"
#include "suggestions/suggestion_answer.h"
#include "suggestions/suggestion_rows.h"

namespace vexmira {
namespace {

using Strings = std::vector<std::string>;

[[noreturn]] void Fail(const std::string& what, std::string_view input, std::string_view detail) {
  fuzz::Fail("suggestion_answer_fuzz", what, input, detail);
}

std::string Joined(const Strings& strings) {
  std::string s;
  for (const std::string& t : strings) s += "[" + t + "]";
  return s;
}

bool WellFormed(std::string_view text) {
  for (std::size_t i = 0; i < text.size();)
    if (NextCodePoint(text, i) == kIllFormedUtf8) return false;
  return true;
}

// The nesting of the value, counted no further than the limit and one.
std::size_t DepthOf(const nlohmann::json& value, std::size_t limit = 65) {
  if (!value.is_structured() || limit == 0) return 0;
  std::size_t deepest = 0;
  for (const auto& item : value) deepest = std::max(deepest, DepthOf(item, limit - 1));
  return deepest + 1;
}

void KeepAs(Strings& kept, const std::string& s) {
  if (kept.size() >= kMaxAnswerSuggestions) return;
  std::string without_nul;
  for (const char c : s)
    if (c != '\0') without_nul += c;
  kept.push_back(without_nul);
}

// The documented shapes, applied to the whole document.
std::optional<Strings> Expected(std::string_view body) {
  const nlohmann::json doc = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_array()) return std::nullopt;
  if (DepthOf(doc) > 64) return std::nullopt;
  Strings kept;
  if (doc.empty()) return kept;
  if (doc[0].is_string()) {
    if (doc.size() < 2 || !doc[1].is_array()) return std::nullopt;
    for (const auto& item : doc[1])
      if (item.is_string()) KeepAs(kept, item.get<std::string>());
    return kept;
  }
  if (!doc[0].is_object()) return std::nullopt;
  for (const auto& item : doc) {
    // The document keeps the last of repeated names, the reader the first
    // string one: a body with repeats is left to the other checks.
    if (!item.is_object()) continue;
    const auto phrase = item.find("phrase");
    if (phrase != item.end() && phrase->is_string()) KeepAs(kept, phrase->get<std::string>());
  }
  return kept;
}

// Whether an object names "phrase" twice: the document keeps the last of
// repeated names, the reader the first string one, so such a body is left to
// the other checks.
bool HasRepeatedPhrase(std::string_view body) {
  bool repeated = false;
  std::vector<int> phrases_named;  // for each open object or array
  nlohmann::json::parser_callback_t count = [&](int, nlohmann::json::parse_event_t event,
                                                nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::object_start || event == Event::array_start) phrases_named.push_back(0);
    if ((event == Event::object_end || event == Event::array_end) && !phrases_named.empty())
      phrases_named.pop_back();
    if (event == Event::key && parsed == "phrase" && !phrases_named.empty() &&
        ++phrases_named.back() > 1)
      repeated = true;
    return true;
  };
  (void)nlohmann::json::parse(body.begin(), body.end(), count, false);
  return repeated;
}

void CheckRows(std::string_view input, const Strings& phrases, const std::string& typed) {
  const std::vector<SuggestionRow> history = HistoryRows(phrases, typed);
  const std::vector<SuggestionRow> rows = MergedRows(history, phrases, typed);
  if (rows.size() > kMaxSuggestionRows) Fail("more than eight rows", input, rows[0].phrase);
  std::size_t history_shown = 0;
  for (const SuggestionRow& row : rows) history_shown += row.source == SuggestionSource::History;
  if (history_shown != history.size()) Fail("past phrases lost in the merge", input, "");
  const std::string typed_key = CaseFolded(CleanedSuggestion(typed));
  const std::string wanted = CaseFolded(typed);
  std::vector<std::string> keys;
  bool web_seen = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SuggestionRow& row = rows[i];
    if (row.source == SuggestionSource::History) {
      if (web_seen) Fail("a past phrase after a web row", input, row.phrase);
      if (i >= history.size() || !(history[i] == row)) Fail("a history row changed", input, row.phrase);
      if (CaseFolded(row.phrase).find(wanted) == std::string::npos)
        Fail("a past phrase that does not hold the typed text", input, row.phrase);
    } else {
      web_seen = true;
      if (row.phrase.empty()) Fail("an empty web row", input, "");
      if (CleanedSuggestion(row.phrase) != row.phrase)
        Fail("a web row not cleaned", input, row.phrase);
      for (std::size_t k = 0; k < row.phrase.size(); ++k) {
        const auto c = static_cast<unsigned char>(row.phrase[k]);
        if (c < 0x20 || c == 0x7F || (c == 0xC2 && k + 1 < row.phrase.size() &&
                                      static_cast<unsigned char>(row.phrase[k + 1]) < 0xA0))
          Fail("a control character in a web row", input, row.phrase);
      }
    }
    if (!WellFormed(row.phrase) && row.source == SuggestionSource::Web)
      Fail("a web row that is not UTF-8", input, row.phrase);
    std::string key = CaseFolded(CleanedSuggestion(row.phrase));
    if (!typed_key.empty() && key == typed_key) Fail("the typed text as a row", input, row.phrase);
    for (const std::string& seen : keys)
      if (seen == key) Fail("a repeated row", input, row.phrase);
    keys.push_back(std::move(key));
  }
  if (history.size() > kMaxSuggestionRows) Fail("more than eight past phrases", input, "");
}

void Check(std::string_view input) {
  const std::size_t line_end = input.find('\n');
  const std::string typed(line_end == std::string_view::npos ? std::string_view() : input.substr(0, line_end));
  const std::string_view body =
      line_end == std::string_view::npos ? input : input.substr(line_end + 1);

  const std::optional<Strings> read = ReadSuggestionAnswer(body);
  if (ReadSuggestionAnswer(body) != read) Fail("reading twice differs", input, "");
  if (!read) {
    if (WellFormed(body) && Expected(body))
      Fail("a readable answer refused", input, Joined(*Expected(body)));
    return;
  }
  if (read->size() > kMaxAnswerSuggestions) Fail("more suggestions kept than the bound", input, "");
  for (const std::string& s : *read) {
    if (!WellFormed(s)) Fail("a suggestion that is not UTF-8", input, s);
    if (s.find('\0') != std::string::npos) Fail("a suggestion with NUL", input, s);
  }
  if (WellFormed(body) && !HasRepeatedPhrase(body)) {
    const std::optional<Strings> expected = Expected(body);
    if (expected != read)
      Fail("the suggestions are not the shape's strings", input,
           Joined(*read) + " instead of " + (expected ? Joined(*expected) : "nothing"));
  }
  CheckRows(input, *read, typed);
}

}  // namespace
}  // namespace vexmira

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vexmira::Check(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
