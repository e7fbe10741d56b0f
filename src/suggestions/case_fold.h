#pragma once

#include <string>
#include <string_view>

namespace vexmira {

// The text with its letters in one case, for comparing texts regardless of case,
// without any platform call. Folded: ASCII, Latin-1, Latin Extended-A (long s
// as s), the Greek and the basic Cyrillic alphabets (final sigma as sigma, the
// micro sign as mu). Letters whose folding is not one to one (German sharp s,
// Turkish dotted and dotless i) and all other scripts stay as they are.
// Ill-formed UTF-8 becomes U+FFFD.
std::string CaseFolded(std::string_view utf8);

}  // namespace vexmira
