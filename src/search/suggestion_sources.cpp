#include "search/suggestion_sources.h"

#include "platform/text.h"

namespace vexmira {

std::optional<std::string> SuggestionAddress(std::string_view suggestion_template,
                                             std::string_view phrase) {
  std::string address = ExpandTemplate(suggestion_template, phrase);
  std::size_t length = 0;
  for (std::size_t i = 0; i < address.size(); ++length) NextCodePoint(address, i);
  if (length > kMaxTemplateLength) return std::nullopt;
  return address;
}

std::vector<SuggestionSourceChoice> SuggestionSources(const std::vector<UserEngine>& user_engines) {
  std::vector<SuggestionSourceChoice> choices;
  for (std::size_t i = 0; i < kEngineCount; ++i)
    for (const BuiltInSuggestions& built_in : kBuiltInSuggestions)
      if (built_in.keyword == kFixedEngineKeywords[i])
        choices.push_back({std::string(kSearchEngines[i].name), std::string(built_in.keyword),
                           std::string(built_in.suggestion_template)});
  for (const UserEngine& engine : user_engines)
    if (!engine.keyword.empty() && !engine.suggestion_template.empty())
      choices.push_back({engine.name, engine.keyword, engine.suggestion_template});
  return choices;
}

std::optional<SuggestionSourceChoice> FindSuggestionSource(
    std::string_view keyword, const std::vector<UserEngine>& user_engines) {
  if (keyword.empty()) return std::nullopt;
  for (SuggestionSourceChoice& choice : SuggestionSources(user_engines))
    if (SameKeyword(keyword, choice.keyword)) return std::move(choice);
  return std::nullopt;
}

}  // namespace vexmira
