#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexmira::test {

// One start of the recording browser (tests/tools/recorder.cpp).
struct RecorderRecord {
  std::uint64_t time_ns = 0;
  std::uint64_t pid = 0;
  std::string cmdline;
  std::vector<std::string> argv;
};

// Parses one log line; nothing when it is not a well-formed record.
std::optional<RecorderRecord> ParseRecorderLine(const std::string& line);

// The complete records in the log so far (a line still being written is left
// out); nothing when a complete line does not parse.
std::optional<std::vector<RecorderRecord>> ReadRecorderLog(const std::wstring& path);

// Polls the log until it holds at least `count` records or the deadline passes,
// then answers what it holds.
std::vector<RecorderRecord> WaitForRecorderRecords(const std::wstring& path, std::size_t count,
                                                   unsigned deadline_ms = 30000);

}  // namespace vexmira::test
