#include "search/user_engine.h"

#include "platform/text.h"

namespace vexmira {
namespace {

constexpr char32_t kInvalid = kIllFormedUtf8;

// C0, DEL and C1.
bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// Blanks of every kind: what Windows splits arguments at and what looks like a blank.
bool IsBlank(char32_t cp) {
  switch (cp) {
    case 0x20: case 0xA0: case 0x1680: case 0x180E: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
      return true;
    default:
      return (cp >= 0x2000 && cp <= 0x200B);
  }
}

bool IsAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameKeyword(text.substr(0, prefix.size()), prefix);
}

// Length of the placeholder at text[i], or 0.
std::size_t PlaceholderAt(std::string_view text, std::size_t i) {
  if (text.compare(i, 3, "{q}") == 0) return 3;
  if (text.compare(i, 2, "%s") == 0) return 2;
  return 0;
}

// 8 for "https://", 7 for "http://" (in any case), 0 for anything else.
std::size_t SchemeLength(std::string_view url) {
  if (StartsWithNoCase(url, "https://")) return 8;
  if (StartsWithNoCase(url, "http://")) return 7;
  return 0;
}

// What follows the scheme up to the first / ? or #: host, port and any user info.
std::string_view HostPart(std::string_view url) {
  const std::size_t start = SchemeLength(url);
  const std::size_t end = url.find_first_of("/?#", start);
  return url.substr(start, (end == std::string_view::npos ? url.size() : end) - start);
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();)
    if (NextCodePoint(text, i) == kInvalid) return false;
  return true;
}

bool SameKeyword(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

namespace {

// The reasons of the checks a search template and a suggestion template share.
struct AddressReasons {
  TextId empty, not_utf8, control, blanks, quotes, too_long, scheme, no_host, no_placeholder;
};
constexpr AddressReasons kTemplateReasons{
    TextId::EngineReasonAddressEmpty,     TextId::EngineReasonAddressNotUtf8,
    TextId::EngineReasonAddressControl,   TextId::EngineReasonAddressBlanks,
    TextId::EngineReasonAddressQuotes,    TextId::EngineReasonAddressTooLong,
    TextId::EngineReasonAddressScheme,    TextId::EngineReasonAddressNoHost,
    TextId::EngineReasonAddressNoPlaceholder};
constexpr AddressReasons kSuggestionReasons{
    TextId::EngineReasonSuggestionEmpty,   TextId::EngineReasonSuggestionNotUtf8,
    TextId::EngineReasonSuggestionControl, TextId::EngineReasonSuggestionBlanks,
    TextId::EngineReasonSuggestionQuotes,  TextId::EngineReasonSuggestionTooLong,
    TextId::EngineReasonSuggestionScheme,  TextId::EngineReasonSuggestionNoHost,
    TextId::EngineReasonSuggestionNoPlaceholder};

std::optional<EngineReason> CheckAddress(std::string_view url_template, const AddressReasons& why) {
  if (url_template.empty()) return EngineReason{why.empty};
  std::size_t length = 0;
  for (std::size_t i = 0; i < url_template.size();) {
    const char32_t cp = NextCodePoint(url_template, i);
    if (cp == kInvalid) return EngineReason{why.not_utf8};
    if (IsControl(cp)) return EngineReason{why.control};
    if (IsBlank(cp)) return EngineReason{why.blanks};
    if (cp == '"' || cp == '\'') return EngineReason{why.quotes};
    ++length;
  }
  if (length > kMaxTemplateLength)
    return EngineReason{why.too_long, {std::to_string(kMaxTemplateLength)}};

  const std::size_t scheme_length = SchemeLength(url_template);
  if (scheme_length == 0) return EngineReason{why.scheme};

  const std::string_view host = HostPart(url_template);
  if (host.empty())
    return EngineReason{why.no_host, {std::string(url_template.substr(0, scheme_length))}};
  for (std::size_t i = 0; i < host.size(); ++i)
    if (PlaceholderAt(host, i) != 0) return EngineReason{TextId::EngineReasonPlaceholderInHost};

  for (std::size_t i = scheme_length + host.size(); i < url_template.size(); ++i)
    if (PlaceholderAt(url_template, i) != 0) return std::nullopt;
  return EngineReason{why.no_placeholder};
}

// A port after a loopback host: 1 to 65535 in decimal digits.
bool IsPort(std::string_view digits) {
  if (digits.empty() || digits.size() > 5) return false;
  unsigned value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value >= 1 && value <= 65535;
}

// The whole host part is one of the loopback names, with at most a port after
// it: anything more (user info, a longer name, a trailing dot) may lead elsewhere.
bool IsLoopbackHost(std::string_view host) {
  for (const std::string_view name : {"127.0.0.1", "localhost", "[::1]"}) {
    if (!StartsWithNoCase(host, name)) continue;
    const std::string_view rest = host.substr(name.size());
    if (rest.empty() || (rest.front() == ':' && IsPort(rest.substr(1)))) return true;
  }
  return false;
}

}  // namespace

std::optional<EngineReason> TemplateReason(std::string_view url_template) {
  return CheckAddress(url_template, kTemplateReasons);
}

std::optional<EngineReason> SuggestionTemplateReason(std::string_view suggestion_template) {
  if (auto reason = CheckAddress(suggestion_template, kSuggestionReasons)) return reason;
  // The program itself fetches it: in plain http only where no one else listens.
  if (SchemeLength(suggestion_template) == 8 || IsLoopbackHost(HostPart(suggestion_template)))
    return std::nullopt;
  return EngineReason{TextId::EngineReasonSuggestionHttps};
}

std::optional<EngineReason> EngineNameReason(std::string_view name) {
  if (name.empty()) return EngineReason{TextId::EngineReasonNameEmpty};
  std::size_t length = 0;
  char32_t first = 0, last = 0;
  for (std::size_t i = 0; i < name.size();) {
    const char32_t cp = NextCodePoint(name, i);
    if (cp == kInvalid) return EngineReason{TextId::EngineReasonNameNotUtf8};
    if (IsControl(cp)) return EngineReason{TextId::EngineReasonNameControl};
    if (length == 0) first = cp;
    last = cp;
    ++length;
  }
  if (IsBlank(first) || IsBlank(last)) return EngineReason{TextId::EngineReasonNameBlankEnds};
  if (length > kMaxEngineNameLength)
    return EngineReason{TextId::EngineReasonNameTooLong, {std::to_string(kMaxEngineNameLength)}};
  return std::nullopt;
}

std::optional<EngineReason> KeywordReason(std::string_view keyword) {
  if (keyword.size() > kMaxKeywordLength)
    return EngineReason{TextId::EngineReasonKeywordTooLong, {std::to_string(kMaxKeywordLength)}};
  for (const char c : keyword)
    if (!IsAsciiAlnum(c)) return EngineReason{TextId::EngineReasonKeywordLetters};
  return std::nullopt;
}

std::optional<EngineReason> UserEngineReason(const UserEngine& engine) {
  if (auto reason = EngineNameReason(engine.name)) return reason;
  if (auto reason = TemplateReason(engine.url_template)) return reason;
  if (auto reason = KeywordReason(engine.keyword)) return reason;
  if (engine.suggestion_template.empty()) return std::nullopt;
  return SuggestionTemplateReason(engine.suggestion_template);
}

std::optional<std::string> CheckTemplate(std::string_view url_template) {
  return InEnglish(TemplateReason(url_template));
}

std::optional<std::string> CheckSuggestionTemplate(std::string_view suggestion_template) {
  return InEnglish(SuggestionTemplateReason(suggestion_template));
}

std::optional<std::string> CheckEngineName(std::string_view name) {
  return InEnglish(EngineNameReason(name));
}

std::optional<std::string> CheckKeyword(std::string_view keyword) {
  return InEnglish(KeywordReason(keyword));
}

std::optional<std::string> CheckUserEngine(const UserEngine& engine) {
  return InEnglish(UserEngineReason(engine));
}

std::string EncodeUrlComponent(std::string_view phrase) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(phrase.size() * 3);
  for (const char ch : phrase) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsAsciiAlnum(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string ExpandTemplate(std::string_view url_template, std::string_view phrase) {
  const std::string encoded = EncodeUrlComponent(phrase);
  std::string out;
  out.reserve(url_template.size() + encoded.size());
  for (std::size_t i = 0; i < url_template.size();) {
    if (const std::size_t length = PlaceholderAt(url_template, i)) {
      out += encoded;
      i += length;
    } else {
      out += url_template[i++];
    }
  }
  return out;
}

ParsedEngineLine ParseEngineLine(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? line.npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  ParsedEngineLine parsed;
  auto refuse = [&parsed](EngineReason reason) {
    parsed.error = InEnglish(reason);
    parsed.error_reason = std::move(reason);
    return parsed;
  };
  if (fields.size() < 2) return refuse({TextId::EngineReasonLineFields});
  if (fields.size() > 4) return refuse({TextId::EngineReasonLineTooManyFields});
  UserEngine engine{std::string(fields[0]), std::string(fields[1]),
                    fields.size() >= 3 ? std::string(fields[2]) : std::string()};
  if (auto reason = UserEngineReason(engine)) return refuse(std::move(*reason));
  if (fields.size() == 4 && !fields[3].empty()) {
    if (auto reason = SuggestionTemplateReason(fields[3])) {
      parsed.dropped = InEnglish(*reason);
      parsed.dropped_reason = std::move(reason);
    } else
      engine.suggestion_template = std::string(fields[3]);
  }
  parsed.engine = std::move(engine);
  return parsed;
}

std::string FormatEngineLine(const UserEngine& engine) {
  std::string line = engine.name + '\t' + engine.url_template;
  if (!engine.keyword.empty() || !engine.suggestion_template.empty())
    line += '\t' + engine.keyword;
  if (!engine.suggestion_template.empty()) line += '\t' + engine.suggestion_template;
  return line;
}

std::optional<std::string> KeywordOwner(std::string_view keyword,
                                        const std::vector<UserEngine>& engines,
                                        std::optional<std::size_t> skip) {
  if (keyword.empty()) return std::nullopt;
  for (std::size_t i = 0; i < kEngineCount; ++i)
    if (SameKeyword(keyword, kFixedEngineKeywords[i])) return std::string(kSearchEngines[i].name);
  for (std::size_t i = 0; i < engines.size(); ++i) {
    if (skip && *skip == i) continue;
    if (SameKeyword(keyword, engines[i].keyword)) return engines[i].name;
  }
  return std::nullopt;
}

std::optional<EngineReason> FitsEngineListReason(const UserEngine& engine,
                                                 const std::vector<UserEngine>& engines,
                                                 std::optional<std::size_t> replacing) {
  // Names still load and are kept as stored; this only keeps new ones exportable.
  if (engine.name.rfind('#', 0) == 0) return EngineReason{TextId::EngineReasonNameComment};
  // Compared as Import compares them, so that the list survives Export and Import.
  const std::string upper_name = ToUpper(engine.name);
  for (std::size_t i = 0; i < engines.size(); ++i)
    if (i != replacing && ToUpper(engines[i].name) == upper_name)
      return EngineReason{TextId::EngineReasonNameTaken, {engines[i].name}};
  if (auto owner = KeywordOwner(engine.keyword, engines, replacing))
    return EngineReason{TextId::EngineReasonKeywordTaken, {engine.keyword, *owner}};
  return std::nullopt;
}

std::optional<std::string> FitsEngineList(const UserEngine& engine,
                                          const std::vector<UserEngine>& engines,
                                          std::optional<std::size_t> replacing) {
  return InEnglish(FitsEngineListReason(engine, engines, replacing));
}

}  // namespace vexmira
