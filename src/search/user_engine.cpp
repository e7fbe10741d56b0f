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

// The checks a search template and a suggestion template share; `noun` names
// the text in the reason ("address" or "suggestion address").
std::optional<std::string> CheckAddress(std::string_view url_template, const std::string& noun) {
  const std::string the = "the " + noun;
  if (url_template.empty()) return the + " is empty";
  std::size_t length = 0;
  for (std::size_t i = 0; i < url_template.size();) {
    const char32_t cp = NextCodePoint(url_template, i);
    if (cp == kInvalid) return the + " is not valid UTF-8 text";
    if (IsControl(cp)) return the + " must not contain control characters (a TAB included)";
    if (IsBlank(cp)) return the + " must not contain blanks";
    if (cp == '"' || cp == '\'') return the + " must not contain quotes";
    ++length;
  }
  if (length > kMaxTemplateLength)
    return the + " is longer than " + std::to_string(kMaxTemplateLength) + " characters";

  const std::size_t scheme_length = SchemeLength(url_template);
  if (scheme_length == 0) return the + " must start with http:// or https://";

  const std::string_view host = HostPart(url_template);
  if (host.empty()) return the + " has no host name after " +
                           std::string(url_template.substr(0, scheme_length));
  for (std::size_t i = 0; i < host.size(); ++i)
    if (PlaceholderAt(host, i) != 0)
      return "the placeholder {q} must come after the host name, not in it";

  for (std::size_t i = scheme_length + host.size(); i < url_template.size(); ++i)
    if (PlaceholderAt(url_template, i) != 0) return std::nullopt;
  return the + " must contain the placeholder {q} (or %s) where the phrase goes";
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

std::optional<std::string> CheckTemplate(std::string_view url_template) {
  return CheckAddress(url_template, "address");
}

std::optional<std::string> CheckSuggestionTemplate(std::string_view suggestion_template) {
  if (auto reason = CheckAddress(suggestion_template, "suggestion address")) return reason;
  // The program itself fetches it: in plain http only where no one else listens.
  if (SchemeLength(suggestion_template) == 8 || IsLoopbackHost(HostPart(suggestion_template)))
    return std::nullopt;
  return "the suggestion address must start with https:// (http:// only to this computer: "
         "127.0.0.1, localhost or [::1])";
}

std::optional<std::string> CheckEngineName(std::string_view name) {
  if (name.empty()) return "the name is empty";
  std::size_t length = 0;
  char32_t first = 0, last = 0;
  for (std::size_t i = 0; i < name.size();) {
    const char32_t cp = NextCodePoint(name, i);
    if (cp == kInvalid) return "the name is not valid UTF-8 text";
    if (IsControl(cp)) return "the name must not contain a TAB or other control characters";
    if (length == 0) first = cp;
    last = cp;
    ++length;
  }
  if (IsBlank(first) || IsBlank(last)) return "the name must not start or end with a blank";
  if (length > kMaxEngineNameLength)
    return "the name is longer than " + std::to_string(kMaxEngineNameLength) + " characters";
  return std::nullopt;
}

std::optional<std::string> CheckKeyword(std::string_view keyword) {
  if (keyword.size() > kMaxKeywordLength)
    return "the keyword is longer than " + std::to_string(kMaxKeywordLength) + " characters";
  for (const char c : keyword)
    if (!IsAsciiAlnum(c)) return "the keyword may hold only letters A-Z and digits 0-9";
  return std::nullopt;
}

std::optional<std::string> CheckUserEngine(const UserEngine& engine) {
  if (auto reason = CheckEngineName(engine.name)) return reason;
  if (auto reason = CheckTemplate(engine.url_template)) return reason;
  if (auto reason = CheckKeyword(engine.keyword)) return reason;
  if (engine.suggestion_template.empty()) return std::nullopt;
  return CheckSuggestionTemplate(engine.suggestion_template);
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
  if (fields.size() < 2) {
    parsed.error = "expected a name, a TAB and an address";
    return parsed;
  }
  if (fields.size() > 4) {
    parsed.error =
        "too many TAB-separated fields (at most name, address, keyword, suggestion address)";
    return parsed;
  }
  UserEngine engine{std::string(fields[0]), std::string(fields[1]),
                    fields.size() >= 3 ? std::string(fields[2]) : std::string()};
  if (auto reason = CheckUserEngine(engine)) {
    parsed.error = *reason;
    return parsed;
  }
  if (fields.size() == 4 && !fields[3].empty()) {
    if (auto reason = CheckSuggestionTemplate(fields[3]))
      parsed.dropped = *reason;
    else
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

std::optional<std::string> FitsEngineList(const UserEngine& engine,
                                          const std::vector<UserEngine>& engines,
                                          std::optional<std::size_t> replacing) {
  // Names still load and are kept as stored; this only keeps new ones exportable.
  if (engine.name.rfind('#', 0) == 0)
    return "a name that starts with # would read as a comment in an engine file";
  // Compared as Import compares them, so that the list survives Export and Import.
  const std::string upper_name = ToUpper(engine.name);
  for (std::size_t i = 0; i < engines.size(); ++i)
    if (i != replacing && ToUpper(engines[i].name) == upper_name)
      return "there is already an engine named " + engines[i].name;
  if (auto owner = KeywordOwner(engine.keyword, engines, replacing))
    return "the keyword !" + engine.keyword + " is already used by " + *owner;
  return std::nullopt;
}

}  // namespace vexmira
