#include "search/search_engines.h"

namespace vexmira {
namespace {

bool NeedsEncoding(unsigned char c) {
  switch (c) {
    case '"': case '\\': case '%': case '#': case '&': case '+':
      return true;
    default:
      return c < 0x20 || c == 0x7F;
  }
}

}  // namespace

std::string EncodePhrase(std::string_view phrase) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(phrase.size());
  for (const char ch : phrase) {
    const auto c = static_cast<unsigned char>(ch);
    if (NeedsEncoding(c)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace vexmira
