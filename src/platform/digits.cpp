#include "platform/digits.h"

namespace vexmira {

std::string PaddedDigits(std::uint64_t value, int width, unsigned base) {
  char digits[64];
  int n = 0;
  do {
    digits[n++] = "0123456789ABCDEF"[value % base];
    value /= base;
  } while (value != 0);
  std::string text;
  if (width > n) text.assign(static_cast<std::size_t>(width - n), '0');
  while (n > 0) text += digits[--n];
  return text;
}

}  // namespace vexmira
