// libFuzzer target for the browser's argument string, built as a search builds it.
// The first input byte picks the ticked engines (bit i = row i of the engine
// table), the rest is the phrase. Any broken property aborts with a message, so
// libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_failure.h"
#include "platform/fake/fake_reports.h"
#include "search/engine_keyword.h"
#include "search/search_addresses.h"
#include "search/search_engines.h"
#include "support/windows_arguments.h"

namespace vexmira {
namespace {

// Written out again rather than shared with the encoder, so that a fault there
// cannot hide itself.
bool MustBeEncoded(unsigned char c) {
  return c == '"' || c == '\\' || c == '%' || c == '#' || c == '&' || c == '+' || c < 0x20 ||
         c == 0x7F;
}

int UpperHexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] void Fail(const char* what, std::string_view phrase, std::string_view detail) {
  fuzz::Fail("search_arguments_fuzz", what, phrase, detail);
}

// The encoded phrase holds no byte that needs encoding, each % starts an
// upper-case %XX of a byte that did need it, and decoding gives the phrase back.
void CheckEncoding(std::string_view phrase) {
  const std::string encoded = EncodePhrase(phrase);
  std::string decoded;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const auto c = static_cast<unsigned char>(encoded[i]);
    if (c != '%') {
      if (MustBeEncoded(c)) Fail("a byte that needs encoding was left as it is", phrase, encoded);
      decoded += encoded[i];
      continue;
    }
    const int high = i + 2 < encoded.size() ? UpperHexValue(encoded[i + 1]) : -1;
    const int low = i + 2 < encoded.size() ? UpperHexValue(encoded[i + 2]) : -1;
    if (high < 0 || low < 0) Fail("% not followed by two upper-case hex digits", phrase, encoded);
    const auto byte = static_cast<unsigned char>(high * 16 + low);
    if (!MustBeEncoded(byte)) Fail("a byte that needs no encoding was encoded", phrase, encoded);
    decoded += static_cast<char>(byte);
    i += 2;
  }
  if (decoded != phrase) Fail("decoding the encoded phrase does not give the phrase back", phrase, encoded);
}

// A browser where programs usually are; its length only decides how the
// addresses are shared out over browser starts.
constexpr std::string_view kBrowserPath = "C:\\Program Files\\Browser\\browser.exe";

// The arguments the browser must get: one per ticked engine, in table order,
// each the engine's prefix and the encoded phrase. A phrase that starts with a
// keyword searches that one engine alone for the rest of the phrase.
std::vector<std::string> ExpectedArguments(std::string_view phrase, const EngineTicks& ticked) {
  std::vector<std::string> expected;
  const KeywordChoice choice = ParseKeyword(phrase, {});
  if (choice.engine) {
    expected.push_back(std::string(kSearchEngines[choice.engine->index].prefix) +
                       EncodePhrase(choice.phrase));
    return expected;
  }
  for (std::size_t i = 0; i < kEngineCount; ++i)
    if (ticked[i]) expected.push_back(std::string(kSearchEngines[i].prefix) + EncodePhrase(phrase));
  return expected;
}

void CheckSplit(std::string_view what, std::string_view phrase, std::string_view arguments,
                const std::vector<std::string>& split, const std::vector<std::string>& expected) {
  if (split.size() != expected.size())
    Fail((std::string(what) + ": split gives " + std::to_string(split.size()) +
          " arguments for " + std::to_string(expected.size()) + " engines")
             .c_str(),
         phrase, arguments);
  for (std::size_t k = 0; k < split.size(); ++k)
    if (split[k] != expected[k])
      Fail((std::string(what) + ": argument " + std::to_string(k) +
            " is not the engine's prefix and the encoded phrase")
               .c_str(),
           phrase, split[k]);
}

// Split by the Windows rules, the browser starts of a search and the text it
// puts on the clipboard hold exactly the expected arguments, in order.
void CheckArguments(std::string_view phrase, const EngineTicks& ticked) {
  const std::vector<std::string> expected = ExpectedArguments(phrase, ticked);
  const std::vector<SearchAddress> addresses = BuildSearchAddresses(phrase, ticked, {}, {});

  fake::FakeReports reports;
  const CommandLineBatches batches = SplitIntoCommandLines(kBrowserPath, addresses, reports);
  if (!batches.refused.empty()) Fail("an address was not sent", phrase, reports.lines.front());
  std::vector<std::string> started;
  std::string all_starts;
  for (const std::string& arguments : batches.arguments) {
    for (std::string& argument : testing::SplitWindowsArguments(arguments))
      started.push_back(std::move(argument));
    all_starts += arguments;
    all_starts += '\n';
  }
  CheckSplit("browser starts", phrase, all_starts, started, expected);

  const std::string clipboard = JoinArguments(addresses);
  CheckSplit("clipboard", phrase, clipboard, testing::SplitWindowsArguments(clipboard), expected);
}

}  // namespace
}  // namespace vexmira

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Longer phrases could make one address too long for a command line, which
  // the search refuses by design.
  if (size > 4096) return 0;
  vexmira::EngineTicks ticked{};
  if (size > 0)
    for (std::size_t i = 0; i < vexmira::kEngineCount; ++i) ticked[i] = (data[0] >> i) & 1;
  const std::string_view phrase =
      size > 0 ? std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string_view();
  vexmira::CheckEncoding(phrase);
  vexmira::CheckArguments(phrase, ticked);
  return 0;
}
