#pragma once

#include <string>

namespace vexmira {

// UTF-8 <-> UTF-16 without any platform call. Ill-formed input becomes U+FFFD.
std::u16string Utf8ToUtf16(const std::string& utf8);
std::string Utf16ToUtf8(const std::u16string& utf16);

// Upper-cases ASCII letters and the letters of Latin-1 and Latin Extended-A.
std::string ToUpper(const std::string& utf8);

}  // namespace vexmira
