#include "search/engine_keyword.h"

namespace vexmira {

KeywordChoice ParseKeyword(std::string_view phrase, const std::vector<UserEngine>& engines,
                           const EngineTicks& disabled) {
  KeywordChoice whole{std::nullopt, std::string(phrase)};
  if (phrase.empty() || phrase[0] != '!') return whole;
  const std::size_t end = phrase.find(' ', 1);
  const std::string_view keyword = phrase.substr(1, end == phrase.npos ? phrase.npos : end - 1);
  if (keyword.empty()) return whole;

  std::optional<EngineRef> engine;
  for (std::size_t i = 0; i < kEngineCount && !engine; ++i)
    if (!disabled[i] && SameKeyword(keyword, kFixedEngineKeywords[i])) engine = EngineRef{EngineRef::Kind::Fixed, i};
  for (std::size_t i = 0; i < engines.size() && !engine; ++i)
    if (!engines[i].keyword.empty() && SameKeyword(keyword, engines[i].keyword))
      engine = EngineRef{EngineRef::Kind::User, i};
  if (!engine) return whole;

  std::size_t rest = end == phrase.npos ? phrase.size() : end;
  while (rest < phrase.size() && phrase[rest] == ' ') ++rest;
  return KeywordChoice{engine, std::string(phrase.substr(rest))};
}

}  // namespace vexmira
