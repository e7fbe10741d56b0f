#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/texts.h"

namespace vexmira {

// Why an engine, a list of engines or an engine file is refused, kept apart
// from its wording: the user reads it in their language, the log in English.
// The text's placeholders take `values` in order, then each of `inner` worded
// in the same language.
struct EngineReason {
  TextId text{};
  std::vector<std::string> values;
  std::vector<EngineReason> inner;
  bool operator==(const EngineReason&) const = default;
};

// The reason in the user's language.
std::string Say(const Texts& texts, const EngineReason& reason);

// The reason in English, for the log and for callers that speak no language
// (it is the English text of res/languages word for word).
std::string InEnglish(const EngineReason& reason);
std::optional<std::string> InEnglish(const std::optional<EngineReason>& reason);

// The English wording InEnglish uses for a reason's text; nothing for a text
// that is no reason.
std::optional<std::string_view> EnglishReasonPattern(TextId text);

}  // namespace vexmira
