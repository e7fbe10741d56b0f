#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/user_engine.h"

namespace vexmira {

// The fixed engines that answer a suggestion address with ["phrase", ["s1", ...]],
// by keyword (kFixedEngineKeywords), in the order of kSearchEngines. Each
// address is one the engine publishes for browsers' search boxes; the README
// names where each was found.
struct BuiltInSuggestions {
  std::string_view keyword;
  std::string_view suggestion_template;
};

inline constexpr std::array<BuiltInSuggestions, 4> kBuiltInSuggestions{{
    {"g", "https://suggestqueries.google.com/complete/search?client=firefox&q={q}"},
    {"b", "https://api.bing.com/osjson.aspx?query={q}"},
    {"d", "https://duckduckgo.com/ac/?q={q}&type=list"},
    {"br", "https://search.brave.com/api/suggest?q={q}"},
}};

// The address to fetch the suggestions for `phrase` from: the template
// expanded as a search template is (ExpandTemplate). Nothing when it would be
// longer than kMaxTemplateLength characters; such a phrase is not sent.
std::optional<std::string> SuggestionAddress(std::string_view suggestion_template,
                                             std::string_view phrase);

// An engine the user can have the suggestions come from, named by its keyword.
struct SuggestionSourceChoice {
  std::string name;  // the fixed engine's display name or the user engine's name
  std::string keyword;
  std::string suggestion_template;
  bool operator==(const SuggestionSourceChoice&) const = default;
};

// The fixed engines of kBuiltInSuggestions, then the user engines that have a
// suggestion template, in their order. A user engine without a keyword is left
// out: the choice is stored as a keyword, the one name of an engine that the
// user does not change by accident and that no other engine shares.
std::vector<SuggestionSourceChoice> SuggestionSources(const std::vector<UserEngine>& user_engines);

// The choice whose keyword this is (case-insensitively); nothing for an empty
// or unknown keyword, or an engine without a suggestion template.
std::optional<SuggestionSourceChoice> FindSuggestionSource(
    std::string_view keyword, const std::vector<UserEngine>& user_engines);

}  // namespace vexmira
