#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/engine_reason.h"
#include "search/search_engines.h"

namespace vexmira {

// A search engine the user added: its address is a template in which the
// phrase replaces every placeholder "{q}" (or "%s").
struct UserEngine {
  std::string name;
  std::string url_template;
  std::string keyword;  // "" when the engine has none; compared case-insensitively
  // Where the engine's suggestions for a phrase come from, a template as
  // url_template is; "" when the engine offers none.
  std::string suggestion_template;
  bool operator==(const UserEngine&) const = default;
};

inline constexpr std::size_t kMaxUserEngines = 64;
inline constexpr std::size_t kMaxTemplateLength = 2048;  // characters (code points)
inline constexpr std::size_t kMaxEngineNameLength = 64;  // characters (code points)
inline constexpr std::size_t kMaxKeywordLength = 32;     // ASCII letters and digits

// The keywords of the six fixed engines, in the order of kSearchEngines.
inline constexpr std::array<std::string_view, kEngineCount> kFixedEngineKeywords{
    "g", "y", "b", "d", "br", "dp"};

// A reason when the text is not acceptable; nothing when it is. Each check
// has a twin, Check...(), that gives the reason in English.
//
// Template: an absolute http:// or https:// address (scheme in any case) with
// a host name, holding "{q}" or "%s" at least once and only after the host
// name (the phrase cannot pick the site); valid UTF-8; no blanks (Unicode
// white space included), no quotes (" or ') and no control characters; at most
// kMaxTemplateLength characters. So its expansion is one browser argument that
// needs no quotes and cannot start an option.
std::optional<EngineReason> TemplateReason(std::string_view url_template);
// Suggestion template: what CheckTemplate asks of a search template, and
// besides https:// only, or http:// to this computer (127.0.0.1, localhost or
// [::1], with or without a port, and nothing else before the path), since the
// program fetches it itself with the typed phrase in it.
std::optional<EngineReason> SuggestionTemplateReason(std::string_view suggestion_template);
// Name: not empty, valid UTF-8, no TAB or other control character, no blank at
// either end, at most kMaxEngineNameLength characters.
std::optional<EngineReason> EngineNameReason(std::string_view name);
// Keyword: "" (none) or 1..kMaxKeywordLength ASCII letters and digits. Whether
// it is free is a question for KeywordOwner.
std::optional<EngineReason> KeywordReason(std::string_view keyword);
// All the engine's fields (the suggestion template only when there is one);
// the first reason found.
std::optional<EngineReason> UserEngineReason(const UserEngine& engine);

std::optional<std::string> CheckTemplate(std::string_view url_template);
std::optional<std::string> CheckSuggestionTemplate(std::string_view suggestion_template);
std::optional<std::string> CheckEngineName(std::string_view name);
std::optional<std::string> CheckKeyword(std::string_view keyword);
std::optional<std::string> CheckUserEngine(const UserEngine& engine);

// The phrase as a URL component: its UTF-8 bytes, every byte except
// A-Z a-z 0-9 - . _ ~ as %XX in upper-case hex (a blank is %20).
std::string EncodeUrlComponent(std::string_view phrase);

// The template with every "{q}" and every "%s" replaced by the encoded phrase,
// scanning left to right (replacements are not scanned again).
std::string ExpandTemplate(std::string_view url_template, std::string_view phrase);

// A stored or imported line: "name<TAB>template", "name<TAB>template<TAB>keyword"
// or "name<TAB>template<TAB>keyword<TAB>suggestion template" (an empty keyword
// or suggestion field counts as none). The fields are checked with
// CheckUserEngine; the error names the first problem. A suggestion template
// that fails its checks costs the engine only that field: the engine is read
// without it and `dropped` says why. The reasons are kept in English and as reasons.
struct ParsedEngineLine {
  std::optional<UserEngine> engine;
  std::string error;    // set when engine is empty
  std::string dropped;  // set when the line's suggestion template was left out
  std::optional<EngineReason> error_reason;
  std::optional<EngineReason> dropped_reason;
};
ParsedEngineLine ParseEngineLine(std::string_view line);
// The line ParseEngineLine reads back: the keyword field only when there is one
// or a suggestion template follows, which comes last and only when there is one.
std::string FormatEngineLine(const UserEngine& engine);

// Which engine already uses the keyword (case-insensitively): the fixed
// engine's display name or the user engine's name; nothing when it is free or
// empty. `skip` is an index into `engines` left out of the comparison.
std::optional<std::string> KeywordOwner(std::string_view keyword,
                                        const std::vector<UserEngine>& engines,
                                        std::optional<std::size_t> skip = std::nullopt);

// Why the engine cannot join `engines` (or replace its entry `replacing`) as the
// user adds or edits one: a name that starts with "#" (an engine file would
// read its line as a comment), a name already there (case-insensitively, as
// ToUpper and so ImportEngines compare names) or a keyword already used;
// nothing when it fits.
std::optional<EngineReason> FitsEngineListReason(const UserEngine& engine,
                                                 const std::vector<UserEngine>& engines,
                                                 std::optional<std::size_t> replacing);
std::optional<std::string> FitsEngineList(const UserEngine& engine,
                                          const std::vector<UserEngine>& engines,
                                          std::optional<std::size_t> replacing);

// True when the text is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// ASCII case-insensitive equality, for keywords.
bool SameKeyword(std::string_view a, std::string_view b);

}  // namespace vexmira
