#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/digits.h"

namespace vexmira {
namespace {

TEST(PaddedDigits, PadsToTheWidthAndNeverCuts) {
  struct Case {
    std::uint64_t value;
    int width;
    unsigned base;
    std::string expected;
  };
  const Case cases[] = {
      {0, 4, 10, "0000"},
      {7, 2, 10, "07"},
      {59, 2, 10, "59"},
      {2024, 4, 10, "2024"},
      {12345, 4, 10, "12345"},
      {0, 0, 10, "0"},
      {UINT64_MAX, 1, 10, "18446744073709551615"},
      {0xAB, 4, 16, "00AB"},
      {0xC0DE, 4, 16, "C0DE"},
      {0x1FEDC, 4, 16, "1FEDC"},
      {UINT64_MAX, 0, 16, "FFFFFFFFFFFFFFFF"},
      {UINT64_MAX, 0, 2, std::string(64, '1')},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PaddedDigits(c.value, c.width, c.base), c.expected)
        << c.value << " width " << c.width << " base " << c.base;
}

}  // namespace
}  // namespace vexmira
