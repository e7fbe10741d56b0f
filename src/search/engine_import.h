#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/user_engine.h"

namespace vexmira {

// The text files of engines: UTF-8, one engine a line in the store's form
// (FormatEngineLine), a line whose first non-blank character is "#" is a
// comment, blank lines are skipped, LF or CRLF line ends, an optional BOM.

inline constexpr std::size_t kMaxImportBytes = 1024 * 1024;

struct RejectedLine {
  std::size_t line = 0;  // counted from 1
  std::string reason;    // in English
  EngineReason why;      // the same, to be worded in the user's language
  // The English reason says all `why` does.
  bool operator==(const RejectedLine& other) const {
    return line == other.line && reason == other.reason;
  }
};

struct EngineImport {
  // Set when the whole file was refused, in English and as a reason; then
  // `engines` is the existing list.
  std::optional<std::string> refused;
  std::optional<EngineReason> refused_reason;
  // The existing engines followed by the accepted lines, in file order.
  std::vector<UserEngine> engines;
  std::size_t added = 0;
  std::vector<RejectedLine> rejected;
  // Added lines whose suggestion template failed its checks: the engine came
  // in without it, and the reason says why.
  std::vector<RejectedLine> without_suggestions;
};

// Reads a file's bytes against the current list; nothing is stored, so the
// caller saves `engines` only when it decides to. The whole file is refused
// when it is over kMaxImportBytes, holds a zero byte, is UTF-16 or is not
// valid UTF-8. Otherwise every line that is not a comment or blank is parsed
// and checked; a line is rejected, with its number and reason, when it does not
// parse, when its name (case-insensitively) or keyword is already in the list
// or earlier in the file, or when the list already holds kMaxUserEngines. A
// bad suggestion template alone rejects no line (see without_suggestions).
EngineImport ImportEngines(std::string_view file_bytes, const std::vector<UserEngine>& existing);

// The list as a file ImportEngines reads back: a short "#" header, then one
// line per engine, CRLF line ends, no BOM.
std::string ExportEngines(const std::vector<UserEngine>& engines);

}  // namespace vexmira
