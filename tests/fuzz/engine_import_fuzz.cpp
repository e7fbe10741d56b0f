// libFuzzer target for engine files. The list before the import is one a user
// could have built: the first input byte says how many made-up engines it
// starts with (0 to 64), then, when the input holds a zero byte, each line
// before it is added as the engines window adds one. The rest is the file.
// The list that comes out must be one the store accepts, account for every
// line (a line that lost only its suggestion template is an added one), and
// survive Export and a fresh Import unchanged, suggestion templates included.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_failure.h"
#include "platform/text.h"
#include "search/engine_import.h"
#include "search/engine_store.h"

namespace vexmira {
namespace {

[[noreturn]] void Fail(const std::string& what, std::string_view input, std::string_view detail) {
  fuzz::Fail("engine_import_fuzz", what, input, detail);
}

// Names and keywords a seed file can clash with: "Existing 1" / "e1", ...;
// every third engine has no keyword.
std::vector<UserEngine> ExistingList(std::size_t count) {
  std::vector<UserEngine> engines;
  for (std::size_t i = 1; i <= count; ++i)
    engines.push_back({"Existing " + std::to_string(i),
                       "https://e" + std::to_string(i) + ".example/?q={q}",
                       i % 3 == 0 ? "" : "e" + std::to_string(i)});
  return engines;
}

// Each line that the engines window would take as a new engine, while the list has room.
void AddAsTheWindowDoes(std::string_view lines, std::vector<UserEngine>& engines) {
  for (std::size_t start = 0; start <= lines.size();) {
    std::size_t end = lines.find('\n', start);
    if (end == lines.npos) end = lines.size();
    const ParsedEngineLine parsed = ParseEngineLine(lines.substr(start, end - start));
    if (parsed.engine && engines.size() < kMaxUserEngines &&
        !FitsEngineList(*parsed.engine, engines, std::nullopt))
      engines.push_back(*parsed.engine);
    start = end + 1;
  }
}

// Lines that are neither blank nor a "#" comment, counted the way the file
// format describes them (LF or CR LF ends, an optional BOM).
std::size_t EngineLineCount(std::string_view bytes, std::size_t& total_lines) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::size_t count = 0;
  total_lines = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == bytes.npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != line.npos && line[first] != '#') ++count;
    ++total_lines;
    start = end + 1;
  }
  return count;
}

std::string Describe(const std::vector<UserEngine>& engines) {
  std::string text;
  for (const UserEngine& engine : engines) text += FormatEngineLine(engine) + "\n";
  return text;
}

// `input` is the whole fuzz input, for the report.
void CheckImport(std::string_view input, std::string_view file,
                 const std::vector<UserEngine>& existing) {
  const EngineImport result = ImportEngines(file, existing);
  if (result.refused) {
    if (result.engines != existing || result.added != 0 || !result.rejected.empty())
      Fail("a refused file changed the list or counted lines", input, *result.refused);
    return;
  }

  if (result.engines.size() != existing.size() + result.added ||
      !std::equal(existing.begin(), existing.end(), result.engines.begin()))
    Fail("the list is not the existing engines followed by the added ones", input,
         Describe(result.engines));
  if (auto reason = CheckUserEngineList(result.engines))
    Fail("the imported list is one the store refuses", input, *reason);
  for (std::size_t i = 0; i < result.engines.size(); ++i)
    for (std::size_t j = i + 1; j < result.engines.size(); ++j)
      if (ToUpper(result.engines[i].name) == ToUpper(result.engines[j].name))
        Fail("two engines have the same name", input, result.engines[i].name);

  std::size_t total_lines = 0;
  const std::size_t engine_lines = EngineLineCount(file, total_lines);
  if (result.added + result.rejected.size() != engine_lines)
    Fail("added and rejected lines do not add up to the file's engine lines", input,
         std::to_string(result.added) + " + " + std::to_string(result.rejected.size()) +
             " != " + std::to_string(engine_lines));
  // A line that came in without its suggestion template is an added line, not a rejected one.
  for (std::size_t k = 0; k < result.without_suggestions.size(); ++k) {
    const RejectedLine& line = result.without_suggestions[k];
    bool rejected = false;
    for (const RejectedLine& r : result.rejected) rejected = rejected || r.line == line.line;
    if (line.line == 0 || line.line > total_lines || rejected || line.reason.empty() ||
        (k > 0 && line.line <= result.without_suggestions[k - 1].line))
      Fail("a line without its suggestion template has no number in order, is rejected or has no reason",
           input, std::to_string(line.line) + ": " + line.reason);
  }
  if (result.without_suggestions.size() > result.added)
    Fail("more lines lost their suggestion template than were added", input, "");
  for (std::size_t k = 0; k < result.rejected.size(); ++k) {
    const RejectedLine& rejected = result.rejected[k];
    if (rejected.line == 0 || rejected.line > total_lines ||
        (k > 0 && rejected.line <= result.rejected[k - 1].line) || rejected.reason.empty())
      Fail("a rejected line has no number in order or no reason", input,
           std::to_string(rejected.line) + ": " + rejected.reason);
  }

  // What Export writes, Import reads back whole into an empty list.
  const std::string exported = ExportEngines(result.engines);
  const EngineImport again = ImportEngines(exported, {});
  if (again.refused) Fail("the exported file is refused", input, *again.refused);
  if (!again.without_suggestions.empty())
    Fail("a suggestion template of the exported file is left out", input,
         std::to_string(again.without_suggestions[0].line) + ": " +
             again.without_suggestions[0].reason + "\n" + exported);
  if (!again.rejected.empty())
    Fail("a line of the exported file is rejected", input,
         std::to_string(again.rejected[0].line) + ": " + again.rejected[0].reason + "\n" +
             exported);
  if (again.engines != result.engines)
    Fail("export and import do not give the list back", input,
         Describe(result.engines) + "-- became --\n" + Describe(again.engines));
}

}  // namespace
}  // namespace vexmira

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view file = input.substr(1);
  std::vector<vexmira::UserEngine> existing =
      vexmira::ExistingList(data[0] % (vexmira::kMaxUserEngines + 1));
  if (const std::size_t zero = file.find('\0'); zero != file.npos) {
    vexmira::AddAsTheWindowDoes(file.substr(0, zero), existing);
    file.remove_prefix(zero + 1);
  }
  vexmira::CheckImport(input, file, existing);
  return 0;
}
