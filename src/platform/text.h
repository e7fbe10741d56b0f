#pragma once

#include <string>
#include <string_view>

namespace vexmira {

// UTF-8 <-> UTF-16 without any platform call. Ill-formed input becomes U+FFFD.
std::u16string Utf8ToUtf16(const std::string& utf8);
std::string Utf16ToUtf8(const std::u16string& utf16);

// What NextCodePoint answers for an ill-formed sequence.
inline constexpr char32_t kIllFormedUtf8 = 0xFFFFFFFF;

// Decodes the UTF-8 sequence at text[i] and moves i past it; kIllFormedUtf8
// for an ill-formed one (overlong, surrogate, beyond U+10FFFF, cut short).
char32_t NextCodePoint(std::string_view text, std::size_t& i);

// Appends the code point as UTF-8; the caller gives a scalar value (no surrogate, at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t cp);

// Upper-cases ASCII letters and the letters of Latin-1 and Latin Extended-A.
std::string ToUpper(const std::string& utf8);

}  // namespace vexmira
