// libFuzzer target for the user engines as the registry holds them. The input's
// first line is a search phrase, each further line the stored value "1", "2", ...
// of section "engines". Each line that parses must be written back by
// FormatEngineLine as it was read (less a suggestion template that failed its
// checks), and its address and its suggestion address must stay on the
// engine's site as one browser argument for any phrase; what loads from the
// store must save and load again unchanged; a "!keyword" must pick what it names.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_failure.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "platform/text.h"
#include "search/engine_keyword.h"
#include "search/engine_store.h"
#include "search/suggestion_sources.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "support/windows_arguments.h"

namespace vexmira {
namespace {

[[noreturn]] void Fail(const std::string& what, std::string_view input, std::string_view detail) {
  fuzz::Fail("user_engine_fuzz", what, input, detail);
}

bool IsUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

int UpperHexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The encoded phrase is unreserved characters and upper-case %XX of the other
// bytes only, and decodes to the phrase.
void CheckEncoding(std::string_view phrase) {
  const std::string encoded = EncodeUrlComponent(phrase);
  std::string decoded;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] != '%') {
      if (!IsUnreserved(encoded[i])) Fail("the encoded phrase holds a reserved character", phrase, encoded);
      decoded += encoded[i];
      continue;
    }
    const int high = i + 2 < encoded.size() ? UpperHexValue(encoded[i + 1]) : -1;
    const int low = i + 2 < encoded.size() ? UpperHexValue(encoded[i + 2]) : -1;
    if (high < 0 || low < 0) Fail("% not followed by two upper-case hex digits", phrase, encoded);
    const char byte = static_cast<char>(high * 16 + low);
    if (IsUnreserved(byte)) Fail("an unreserved character was encoded", phrase, encoded);
    decoded += byte;
    i += 2;
  }
  if (decoded != phrase) Fail("decoding the encoded phrase does not give it back", phrase, encoded);
}

// The TAB-separated fields of a line.
std::vector<std::string_view> FieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == line.npos ? line.npos : tab - start));
    if (tab == line.npos) return fields;
    start = tab + 1;
  }
}

// The address, for any phrase, is one browser argument on the template's own site.
void CheckAddress(std::string_view line, std::string_view url_template, const std::string& address,
                  std::string_view phrase) {
  for (const char ch : address) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'')
      Fail("the address holds a blank, a quote or a control character", line, address);
  }
  const auto split = testing::SplitWindowsArguments(address);
  if (split.size() != 1 || split[0] != address)
    Fail("the address is not one browser argument", line, address);
  // The site is everything up to the first / ? or # after "//".
  const std::size_t host_start = url_template.find("//") + 2;
  const std::size_t host_end = url_template.find_first_of("/?#", host_start);
  if (host_end == std::string::npos ||
      address.compare(0, host_end + 1, url_template, 0, host_end + 1) != 0)
    Fail("the phrase changed the address's site", line, std::string(phrase) + " -> " + address);
}

// A line that parses is the engine's FormatEngineLine text (empty fields at
// its end aside, and a suggestion template that fails its checks left out),
// so the store keeps what the user wrote; and its addresses stay on their sites.
void CheckLine(std::string_view line, std::string_view phrase) {
  const ParsedEngineLine parsed = ParseEngineLine(line);
  if (!parsed.engine) {
    if (parsed.error.empty()) Fail("a line was refused without a reason", line, "");
    return;
  }
  const UserEngine& engine = *parsed.engine;
  if (auto reason = CheckUserEngine(engine)) Fail("a parsed engine fails its own checks", line, *reason);
  const std::vector<std::string_view> fields = FieldsOf(line);
  const std::string_view suggestion_field = fields.size() == 4 ? fields[3] : std::string_view();
  if (!parsed.dropped.empty()) {
    if (!engine.suggestion_template.empty() || !CheckSuggestionTemplate(suggestion_field))
      Fail("a suggestion template was left out that passes its checks", line, parsed.dropped);
  } else if (engine.suggestion_template != suggestion_field) {
    Fail("the suggestion template is not the line's fourth field", line, engine.suggestion_template);
  }
  std::string kept(line);
  if (!parsed.dropped.empty()) kept.resize(line.size() - suggestion_field.size());
  while (!kept.empty() && kept.back() == '\t') kept.pop_back();
  const std::string formatted = FormatEngineLine(engine);
  if (formatted != kept) Fail("the formatted line is not the line read", line, formatted);
  const ParsedEngineLine again = ParseEngineLine(formatted);
  if (!again.engine || *again.engine != engine || !again.dropped.empty())
    Fail("the formatted line does not parse to the same engine", line, formatted + " / " + again.error);

  CheckAddress(line, engine.url_template, ExpandTemplate(engine.url_template, phrase), phrase);
  if (engine.suggestion_template.empty()) return;
  const std::optional<std::string> suggestions = SuggestionAddress(engine.suggestion_template, phrase);
  const std::string expanded = ExpandTemplate(engine.suggestion_template, phrase);
  std::size_t length = 0;
  for (std::size_t i = 0; i < expanded.size(); ++length) NextCodePoint(expanded, i);
  if (suggestions.has_value() != (length <= kMaxTemplateLength) ||
      (suggestions && *suggestions != expanded))
    Fail("the suggestion address is not the expansion up to its length limit", line, expanded);
  if (suggestions) CheckAddress(line, engine.suggestion_template, *suggestions, phrase);
}

// "!keyword rest" searches the rest, without its leading blanks, with the one
// engine whose keyword it is; any other phrase is searched whole.
void CheckKeywordChoice(std::string_view phrase, const std::vector<UserEngine>& engines) {
  const KeywordChoice choice = ParseKeyword(phrase, engines);
  const std::size_t blank = phrase.find(' ');
  const std::string_view keyword =
      phrase.empty() || phrase[0] != '!' ? std::string_view()
                                         : phrase.substr(1, blank == phrase.npos ? phrase.npos : blank - 1);
  bool named = false;
  for (std::string_view fixed : kFixedEngineKeywords) named = named || SameKeyword(keyword, fixed);
  for (const UserEngine& engine : engines)
    named = named || (!engine.keyword.empty() && SameKeyword(keyword, engine.keyword));
  if (!keyword.empty() && named != choice.engine.has_value())
    Fail(named ? "a keyword of an engine was not taken" : "a keyword nobody has was taken", phrase,
         std::string(keyword));
  if (!choice.engine) {
    if (choice.phrase != phrase) Fail("without a keyword the phrase was changed", phrase, choice.phrase);
    return;
  }
  const std::string_view chosen = choice.engine->kind == EngineRef::Kind::Fixed
                                       ? kFixedEngineKeywords[choice.engine->index]
                                       : std::string_view(engines[choice.engine->index].keyword);
  if (!SameKeyword(keyword, chosen)) Fail("the keyword picked another engine", phrase, std::string(chosen));
  std::string_view rest = blank == phrase.npos ? std::string_view() : phrase.substr(blank);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (choice.phrase != rest) Fail("the keyword's phrase is not the rest after its blanks", phrase, choice.phrase);
}

std::string Describe(const std::vector<UserEngine>& engines) {
  std::string text;
  for (const UserEngine& engine : engines) text += FormatEngineLine(engine) + "\n";
  return text;
}

// What loads is a list the store takes, and what is saved loads back as it was,
// also over values left from before.
std::vector<UserEngine> CheckStore(std::string_view input, const std::vector<std::string>& values) {
  fake::FakeRegistry registry;
  SettingsStore store(registry, "vexmira");
  for (std::size_t i = 0; i < values.size(); ++i)
    store.Save(settings::kEngines, std::to_string(i + 1), values[i]);
  fake::FakeReports reports;
  const std::vector<UserEngine> loaded = LoadUserEngines(store, reports);

  std::size_t parsing = 0;
  for (std::size_t i = 0; i < values.size() && i < kMaxUserEngines; ++i)
    if (ParseEngineLine(store.Read(settings::kEngines, std::to_string(i + 1))).engine) ++parsing;
  if (loaded.size() != parsing)
    Fail("not every stored value that parses was loaded", input, Describe(loaded));
  if (auto reason = CheckUserEngineList(loaded))
    Fail("the loaded list is one the store refuses", input, *reason);

  if (auto failure = SaveUserEngines(store, loaded)) Fail("saving the loaded list failed", input, *failure);
  fake::FakeReports quiet;
  const std::vector<UserEngine> reloaded = LoadUserEngines(store, quiet);
  if (reloaded != loaded || !quiet.lines.empty())
    Fail("the saved list does not load back unchanged", input,
         Describe(loaded) + "-- became --\n" + Describe(reloaded) +
             (quiet.lines.empty() ? "" : quiet.lines[0]));
  return loaded;
}

}  // namespace
}  // namespace vexmira

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t first_end = input.find('\n');
  const std::string_view phrase = input.substr(0, first_end);
  std::vector<std::string> values;
  for (std::size_t start = first_end; start != std::string_view::npos;) {
    const std::size_t end = input.find('\n', start + 1);
    values.emplace_back(input.substr(start + 1, end == input.npos ? input.npos : end - start - 1));
    start = end;
  }

  vexmira::CheckEncoding(phrase);
  for (const std::string& value : values) vexmira::CheckLine(value, phrase);
  const std::vector<vexmira::UserEngine> loaded = vexmira::CheckStore(input, values);
  vexmira::CheckKeywordChoice(phrase, loaded);
  return 0;
}
