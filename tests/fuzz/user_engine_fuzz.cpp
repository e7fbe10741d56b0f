// libFuzzer target for the user engines as the registry holds them. The input's
// first line is a search phrase, each further line the stored value "1", "2", ...
// of section "engines". Each line that parses must be written back by
// FormatEngineLine as it was read, and its address must stay on the engine's
// site as one browser argument for any phrase; what loads from the store must
// save and load again unchanged; a "!keyword" must pick what it names.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_failure.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "search/engine_keyword.h"
#include "search/engine_store.h"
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

// A line that parses is the engine's FormatEngineLine text (an empty keyword
// field aside), so the store keeps what the user wrote; and its address, for
// any phrase, is one browser argument on the template's own site.
void CheckLine(std::string_view line, std::string_view phrase) {
  const ParsedEngineLine parsed = ParseEngineLine(line);
  if (!parsed.engine) {
    if (parsed.error.empty()) Fail("a line was refused without a reason", line, "");
    return;
  }
  const UserEngine& engine = *parsed.engine;
  if (auto reason = CheckUserEngine(engine)) Fail("a parsed engine fails its own checks", line, *reason);
  const std::string formatted = FormatEngineLine(engine);
  if (formatted != line && formatted + '\t' != line)
    Fail("the formatted line is not the line read", line, formatted);
  const ParsedEngineLine again = ParseEngineLine(formatted);
  if (!again.engine || *again.engine != engine)
    Fail("the formatted line does not parse to the same engine", line, formatted + " / " + again.error);

  const std::string address = ExpandTemplate(engine.url_template, phrase);
  for (const char ch : address) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'')
      Fail("the address holds a blank, a quote or a control character", line, address);
  }
  const auto split = testing::SplitWindowsArguments(address);
  if (split.size() != 1 || split[0] != address)
    Fail("the address is not one browser argument", line, address);
  // The site is everything up to the first / ? or # after "//".
  const std::size_t host_start = engine.url_template.find("//") + 2;
  const std::size_t host_end = engine.url_template.find_first_of("/?#", host_start);
  if (host_end == std::string::npos ||
      address.compare(0, host_end + 1, engine.url_template, 0, host_end + 1) != 0)
    Fail("the phrase changed the address's site", line, std::string(phrase) + " -> " + address);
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
