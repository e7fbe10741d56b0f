#include "recorder_log.h"

#include <windows.h>

#include "platform/text.h"
#include "platform/win32/unique_handle.h"

namespace vexmira::test {
namespace {

// Just enough JSON for the recorder's lines: an object of numbers, strings and
// an array of strings.
class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : s_(text) {}

  bool Record(RecorderRecord& out) {
    if (!Take('{')) return false;
    bool seen_time = false, seen_pid = false, seen_cmdline = false, seen_argv = false;
    do {
      std::string key;
      if (!String(key) || !Take(':')) return false;
      if (key == "time_ns") seen_time = Number(out.time_ns);
      else if (key == "pid") seen_pid = Number(out.pid);
      else if (key == "cmdline") seen_cmdline = String(out.cmdline);
      else if (key == "argv") seen_argv = StringArray(out.argv);
      else return false;
    } while (Take(','));
    if (!Take('}')) return false;
    Blank();
    return seen_time && seen_pid && seen_cmdline && seen_argv && i_ == s_.size();
  }

 private:
  void Blank() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
  }

  bool Take(char c) {
    Blank();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }

  bool Number(std::uint64_t& out) {
    Blank();
    const std::size_t start = i_;
    out = 0;
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') out = out * 10 + (s_[i_++] - '0');
    return i_ > start;
  }

  bool Hex4(char16_t& unit) {
    if (i_ + 4 > s_.size()) return false;
    unit = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = s_[i_++];
      unit <<= 4;
      if (c >= '0' && c <= '9') unit |= c - '0';
      else if (c >= 'a' && c <= 'f') unit |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') unit |= c - 'A' + 10;
      else return false;
    }
    return true;
  }

  bool String(std::string& out) {
    if (!Take('"')) return false;
    out.clear();
    std::u16string escaped;  // \u units, converted together so surrogate pairs join
    const auto flush = [&] {
      out += Utf16ToUtf8(escaped);
      escaped.clear();
    };
    while (i_ < s_.size()) {
      const char c = s_[i_++];
      if (c == '"') {
        flush();
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        flush();
        out += c;
        continue;
      }
      if (i_ >= s_.size()) return false;
      const char e = s_[i_++];
      char16_t unit = 0;
      switch (e) {
        case '"': case '\\': case '/': flush(); out += e; break;
        case 'b': flush(); out += '\b'; break;
        case 'f': flush(); out += '\f'; break;
        case 'n': flush(); out += '\n'; break;
        case 'r': flush(); out += '\r'; break;
        case 't': flush(); out += '\t'; break;
        case 'u':
          if (!Hex4(unit)) return false;
          escaped += unit;
          break;
        default: return false;
      }
    }
    return false;
  }

  bool StringArray(std::vector<std::string>& out) {
    out.clear();
    if (!Take('[')) return false;
    if (Take(']')) return true;
    do {
      std::string item;
      if (!String(item)) return false;
      out.push_back(std::move(item));
    } while (Take(','));
    return Take(']');
  }

  const std::string& s_;
  std::size_t i_ = 0;
};

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
  win32::UniqueKernelHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) {
    file.release();
    return std::nullopt;
  }
  std::string content;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) content.append(buffer, got);
  return content;
}

}  // namespace

std::optional<RecorderRecord> ParseRecorderLine(const std::string& line) {
  RecorderRecord record;
  JsonReader reader(line);
  if (!reader.Record(record)) return std::nullopt;
  return record;
}

std::optional<std::vector<RecorderRecord>> ReadRecorderLog(const std::wstring& path) {
  std::vector<RecorderRecord> records;
  const auto content = ReadWholeFile(path);
  if (!content) return records;  // not written yet
  std::size_t start = 0;
  for (std::size_t end; (end = content->find('\n', start)) != std::string::npos; start = end + 1) {
    auto record = ParseRecorderLine(content->substr(start, end - start));
    if (!record) return std::nullopt;
    records.push_back(std::move(*record));
  }
  return records;
}

std::vector<RecorderRecord> WaitForRecorderRecords(const std::wstring& path, std::size_t count,
                                                   unsigned deadline_ms) {
  const ULONGLONG deadline = GetTickCount64() + deadline_ms;
  for (;;) {
    auto records = ReadRecorderLog(path);
    if (!records) return {};
    if (records->size() >= count || GetTickCount64() >= deadline) return std::move(*records);
    Sleep(20);
  }
}

}  // namespace vexmira::test
