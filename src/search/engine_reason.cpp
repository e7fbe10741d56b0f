#include "search/engine_reason.h"

namespace vexmira {
namespace {

// The pattern with the reason's values and inner reasons, each inner one worded by `say`.
template <typename Say>
std::string Worded(std::string_view pattern, const EngineReason& reason, Say&& say) {
  std::vector<std::string> values = reason.values;
  for (const EngineReason& inner : reason.inner) values.push_back(say(inner));
  values.resize(4);
  return Fill(pattern, {values[0], values[1], values[2], values[3]});
}

}  // namespace

std::optional<std::string_view> EnglishReasonPattern(TextId text) {
  switch (text) {
    case TextId::EngineReasonNotSaved: return "the engine was not saved";
    case TextId::EngineReasonGone: return "the engine is no longer in the list";
    case TextId::EngineReasonKeywordOrg: return "the keyword !{1} is already used by {2}, set by your organisation";
    case TextId::EngineReasonAddressEmpty: return "the address is empty";
    case TextId::EngineReasonAddressNotUtf8: return "the address is not valid UTF-8 text";
    case TextId::EngineReasonAddressControl: return "the address must not contain control characters (a TAB included)";
    case TextId::EngineReasonAddressBlanks: return "the address must not contain blanks";
    case TextId::EngineReasonAddressQuotes: return "the address must not contain quotes";
    case TextId::EngineReasonAddressTooLong: return "the address is longer than {1} characters";
    case TextId::EngineReasonAddressScheme: return "the address must start with http:// or https://";
    case TextId::EngineReasonAddressNoHost: return "the address has no host name after {1}";
    case TextId::EngineReasonAddressNoPlaceholder: return "the address must contain the placeholder {q} (or %s) where the phrase goes";
    case TextId::EngineReasonSuggestionEmpty: return "the suggestion address is empty";
    case TextId::EngineReasonSuggestionNotUtf8: return "the suggestion address is not valid UTF-8 text";
    case TextId::EngineReasonSuggestionControl: return "the suggestion address must not contain control characters (a TAB included)";
    case TextId::EngineReasonSuggestionBlanks: return "the suggestion address must not contain blanks";
    case TextId::EngineReasonSuggestionQuotes: return "the suggestion address must not contain quotes";
    case TextId::EngineReasonSuggestionTooLong: return "the suggestion address is longer than {1} characters";
    case TextId::EngineReasonSuggestionScheme: return "the suggestion address must start with http:// or https://";
    case TextId::EngineReasonSuggestionNoHost: return "the suggestion address has no host name after {1}";
    case TextId::EngineReasonSuggestionNoPlaceholder: return "the suggestion address must contain the placeholder {q} (or %s) where the phrase goes";
    case TextId::EngineReasonSuggestionHttps: return "the suggestion address must start with https:// (http:// only to this computer: 127.0.0.1, localhost or [::1])";
    case TextId::EngineReasonPlaceholderInHost: return "the placeholder {q} must come after the host name, not in it";
    case TextId::EngineReasonNameEmpty: return "the name is empty";
    case TextId::EngineReasonNameNotUtf8: return "the name is not valid UTF-8 text";
    case TextId::EngineReasonNameControl: return "the name must not contain a TAB or other control characters";
    case TextId::EngineReasonNameBlankEnds: return "the name must not start or end with a blank";
    case TextId::EngineReasonNameTooLong: return "the name is longer than {1} characters";
    case TextId::EngineReasonKeywordTooLong: return "the keyword is longer than {1} characters";
    case TextId::EngineReasonKeywordLetters: return "the keyword may hold only letters A-Z and digits 0-9";
    case TextId::EngineReasonLineFields: return "expected a name, a TAB and an address";
    case TextId::EngineReasonLineTooManyFields: return "too many TAB-separated fields (at most name, address, keyword, suggestion address)";
    case TextId::EngineReasonNameComment: return "a name that starts with # would read as a comment in an engine file";
    case TextId::EngineReasonNameTaken: return "there is already an engine named {1}";
    case TextId::EngineReasonKeywordTaken: return "the keyword !{1} is already used by {2}";
    case TextId::EngineReasonTooMany: return "more than {1} engines";
    case TextId::EngineReasonOfEngine: return "{1}: {2}";
    case TextId::EngineReasonListNotSaved: return "the list was not saved: {1}";
    case TextId::EngineReasonNotWritten: return "engine {1} ({2}) could not be written";
    case TextId::EngineReasonNotRemoved: return "the old engine {1} could not be removed";
    case TextId::EngineReasonFileTooLarge: return "the file is larger than 1 MiB";
    case TextId::EngineReasonFileUtf16: return "the file is UTF-16 text; save it as UTF-8";
    case TextId::EngineReasonFileBinary: return "the file holds binary data (zero bytes), not text";
    case TextId::EngineReasonFileNotUtf8: return "the file is not UTF-8 text";
    case TextId::EngineReasonFileUnreadable: return "the file cannot be read ({1})";
    case TextId::EngineReasonNameInList: return "an engine named \"{1}\" is already in the list";
    case TextId::EngineReasonNameOnLine: return "an engine named \"{1}\" is already on line {2}";
    default: return std::nullopt;
  }
}

std::string Say(const Texts& texts, const EngineReason& reason) {
  return Worded(texts[reason.text], reason,
                [&texts](const EngineReason& inner) { return Say(texts, inner); });
}

std::string InEnglish(const EngineReason& reason) {
  const std::optional<std::string_view> pattern = EnglishReasonPattern(reason.text);
  return Worded(pattern ? *pattern : TextIdName(reason.text), reason,
                [](const EngineReason& inner) { return InEnglish(inner); });
}

std::optional<std::string> InEnglish(const std::optional<EngineReason>& reason) {
  if (!reason) return std::nullopt;
  return InEnglish(*reason);
}

}  // namespace vexmira
