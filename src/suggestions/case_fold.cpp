#include "suggestions/case_fold.h"

#include "platform/text.h"

namespace vexmira {
namespace {

char32_t LowerOf(char32_t cp) {
  if (cp >= U'A' && cp <= U'Z') return cp + 0x20;
  if (cp < 0x80) return cp;
  if (cp == 0xB5) return 0x3BC;                                  // micro sign
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;  // Latin-1
  if (cp == 0x178) return 0xFF;
  if (cp == 0x17F) return U's';
  if (cp >= 0x100 && cp <= 0x17E && cp != 0x130 && cp != 0x131 && cp != 0x138 && cp != 0x149) {
    // Latin Extended-A pairs capital and small; the capital is even up to U+0137
    // and from U+014A, odd in U+0139..U+0148 and U+0179..U+017E.
    const bool odd_capitals = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    const bool capital = odd_capitals ? (cp % 2 == 1) : (cp % 2 == 0);
    return capital ? cp + 1 : cp;
  }
  // Greek: the accented capitals, then the alphabet (U+03A2 is unassigned).
  if (cp == 0x386) return 0x3AC;
  if (cp >= 0x388 && cp <= 0x38A) return cp + 0x25;
  if (cp == 0x38C) return 0x3CC;
  if (cp == 0x38E || cp == 0x38F) return cp + 0x3F;
  if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) return cp + 0x20;
  if (cp == 0x3C2) return 0x3C3;  // final sigma
  // Cyrillic: the capitals with marks, then the basic alphabet.
  if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
  if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;
  return cp;
}

}  // namespace

std::string CaseFolded(std::string_view utf8) {
  std::string folded;
  folded.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      folded += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + 0x20 : byte);
      ++i;
      continue;
    }
    const char32_t cp = NextCodePoint(utf8, i);
    AppendUtf8(folded, cp == kIllFormedUtf8 ? 0xFFFD : LowerOf(cp));
  }
  return folded;
}

}  // namespace vexmira
