#include "search/engine_import.h"

#include "platform/text.h"

namespace vexmira {
namespace {

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool IsComment(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

std::optional<EngineReason> RefusalOf(std::string_view bytes) {
  if (bytes.size() > kMaxImportBytes) return EngineReason{TextId::EngineReasonFileTooLarge};
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                            (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
    return EngineReason{TextId::EngineReasonFileUtf16};
  if (bytes.find('\0') != std::string_view::npos)
    return EngineReason{TextId::EngineReasonFileBinary};
  if (!IsValidUtf8(bytes)) return EngineReason{TextId::EngineReasonFileNotUtf8};
  return std::nullopt;
}

// Calls line(number, text) for each line of `bytes`, counted from 1, without its
// line end (LF or CR LF).
template <typename Line>
void ForEachLine(std::string_view bytes, Line&& line) {
  std::size_t number = 0;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t newline = bytes.find('\n', start);
    std::string_view text = bytes.substr(start, newline == bytes.npos ? bytes.npos : newline - start);
    start = newline == bytes.npos ? bytes.size() : newline + 1;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    line(++number, text);
  }
}

// The list an import grows: what it held, then each engine the file adds.
class GrowingList {
 public:
  explicit GrowingList(std::vector<UserEngine>& engines)
      : engines_(engines), line_of_(engines.size(), 0) {
    for (const UserEngine& engine : engines) upper_names_.push_back(ToUpper(engine.name));
  }

  // Adds the engine of the file's line `number`, or answers why it cannot be.
  std::optional<EngineReason> Add(const UserEngine& engine, std::size_t number) {
    const std::string upper_name = ToUpper(engine.name);
    for (std::size_t i = 0; i < upper_names_.size(); ++i)
      if (upper_names_[i] == upper_name)
        return line_of_[i] == 0 ? EngineReason{TextId::EngineReasonNameInList, {engines_[i].name}}
                                : EngineReason{TextId::EngineReasonNameOnLine,
                                               {engines_[i].name, std::to_string(line_of_[i])}};
    if (auto owner = KeywordOwner(engine.keyword, engines_))
      return EngineReason{TextId::EngineReasonKeywordTaken, {engine.keyword, *owner}};
    if (engines_.size() >= kMaxUserEngines)
      return EngineReason{TextId::EngineReasonTooMany, {std::to_string(kMaxUserEngines)}};
    engines_.push_back(engine);
    line_of_.push_back(number);
    upper_names_.push_back(upper_name);
    return std::nullopt;
  }

 private:
  std::vector<UserEngine>& engines_;
  std::vector<std::size_t> line_of_;  // the file's line of each engine; 0: in the list before
  std::vector<std::string> upper_names_;
};

}  // namespace

EngineImport ImportEngines(std::string_view bytes, const std::vector<UserEngine>& existing) {
  EngineImport result;
  result.engines = existing;
  if (auto refusal = RefusalOf(bytes)) {
    result.refused = InEnglish(*refusal);
    result.refused_reason = std::move(refusal);
    return result;
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);

  GrowingList list(result.engines);
  ForEachLine(bytes, [&](std::size_t number, std::string_view line) {
    if (IsBlankLine(line) || IsComment(line)) return;
    const ParsedEngineLine parsed = ParseEngineLine(line);
    std::optional<EngineReason> reason = parsed.engine ? list.Add(*parsed.engine, number)
                                                       : parsed.error_reason;
    if (reason) {
      result.rejected.push_back({number, InEnglish(*reason), std::move(*reason)});
      return;
    }
    ++result.added;
    if (parsed.dropped_reason)
      result.without_suggestions.push_back({number, parsed.dropped, *parsed.dropped_reason});
  });
  return result;
}

std::string ExportEngines(const std::vector<UserEngine>& engines) {
  std::string text =
      "# Vexmira search engines: name<TAB>address[<TAB>keyword], one engine a line;\r\n"
      "# {q} in the address is replaced by the search phrase.\r\n";
  for (const UserEngine& engine : engines) text += FormatEngineLine(engine) + "\r\n";
  return text;
}

}  // namespace vexmira
