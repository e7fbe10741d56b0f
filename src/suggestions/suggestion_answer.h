#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexmira {

// More than the list shows, so that dropping empty and repeated suggestions
// still leaves enough; the rest of a long answer is checked but not kept.
inline constexpr std::size_t kMaxAnswerSuggestions = 64;

// The suggestions in a suggestion service's answer, in its order, or nothing
// when the body is not JSON or not one of the two shapes taken:
//   ["typed", ["s1", "s2", ...], ...]  the strings of the second element;
//                                      other items and further elements ignored;
//   [{"phrase": "s1"}, ...]            the first string "phrase" member of each
//                                      object; other objects and items skipped.
// The first element decides the shape; [] is an answer with no suggestions.
// A leading UTF-8 byte order mark is allowed; anything after the value is not,
// except that a NUL after it ends the body.
// Every string is well-formed UTF-8 without NUL: an ill-formed byte sequence
// in the body is read as U+FFFD and NUL (\u0000) is dropped. An unpaired \u
// surrogate is not text at all, so a body with one is refused, as is nesting
// deeper than 64 arrays and objects. Throws nothing but std::bad_alloc.
std::optional<std::vector<std::string>> ReadSuggestionAnswer(std::string_view body);

}  // namespace vexmira
