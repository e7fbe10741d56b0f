#pragma once

#include <cstddef>

#include "platform/form_declaration.h"
#include "suggestions/suggestion_rows.h"
#include "texts/texts.h"

namespace vexmira {

// The suggestion list: a popup as wide as the box it belongs to, one row per
// suggestion: the phrase, and at the right a tag that says where it comes from.
FormSpec SuggestionListSpec(const Texts& texts, int width);

inline constexpr int kSuggestionRowHeight = 270;  // twips

// The phrase labels of the rows, then their tags, in the rows of the declaration.
enum class SuggestionControl {
  FirstPhrase = 0,
  FirstTag = static_cast<int>(kMaxSuggestionRows),
};

constexpr SuggestionControl PhraseLabel(std::size_t row) {
  return static_cast<SuggestionControl>(static_cast<std::size_t>(SuggestionControl::FirstPhrase) +
                                        row);
}

constexpr SuggestionControl TagLabel(std::size_t row) {
  return static_cast<SuggestionControl>(static_cast<std::size_t>(SuggestionControl::FirstTag) +
                                        row);
}

}  // namespace vexmira
