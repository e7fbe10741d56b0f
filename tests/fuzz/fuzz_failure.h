#pragma once

// What every fuzz target does when a property breaks: print the input and the
// offending result readably, then abort so that libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vexmira::fuzz {

// Bytes outside printable ASCII (and \ ") as \xNN, so that a report shows
// exactly what went in.
inline std::string Printable(std::string_view s) {
  std::string out;
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
      out += ch;
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out;
}

[[noreturn]] inline void Fail(const char* target, std::string_view what, std::string_view input,
                              std::string_view detail) {
  std::fprintf(stderr, "%s: %s\n  input: \"%s\"\n  %s\n", target, std::string(what).c_str(),
               Printable(input).c_str(), Printable(detail).c_str());
  std::abort();
}

}  // namespace vexmira::fuzz
