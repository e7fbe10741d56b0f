#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap_file.h"

namespace vexmira {
namespace {

void Put32(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

void Put16(std::vector<unsigned char>& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<unsigned char>(value);
  bytes[at + 1] = static_cast<unsigned char>(value >> 8);
}

// A 3 x 2 BMP file of 24 bits a pixel: rows of 9 bytes padded to 12.
std::vector<unsigned char> SmallBmp() {
  std::vector<unsigned char> bytes(54 + 24, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
  Put32(bytes, 10, 54);
  Put32(bytes, 14, 40);
  Put32(bytes, 18, 3);
  Put32(bytes, 22, 2);
  Put16(bytes, 26, 1);
  Put16(bytes, 28, 24);
  return bytes;
}

TEST(BitmapFile, FindsTheHeaderAndRowsOfAWellFormedFile) {
  const std::vector<unsigned char> bytes = SmallBmp();
  const std::optional<BitmapFileParts> parts = BitmapFilePartsOf(bytes.data(), bytes.size());
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->info_offset, 14u);
  EXPECT_EQ(parts->bits_offset, 54u);
  EXPECT_EQ(parts->bits_size, 24u);
  EXPECT_EQ(parts->width, 3);
  EXPECT_EQ(parts->height, 2);
}

// Each case spoils one thing of the small file: what would make a reader go past
// the bytes or draw something else than the file says.
TEST(BitmapFile, RefusesWhatIsNotADrawableBmpWithinItsBytes) {
  struct Case {
    std::string what;
    std::function<void(std::vector<unsigned char>&)> spoil;
  };
  const Case cases[] = {
      {"no BM", [](auto& b) { b[0] = 'P'; }},
      {"cut in the rows", [](auto& b) { b.resize(b.size() - 1); }},
      {"cut in the header", [](auto& b) { b.resize(30); }},
      {"rows said to start past the end", [](auto& b) { Put32(b, 10, 1000); }},
      {"rows said to start inside the header", [](auto& b) { Put32(b, 10, 20); }},
      {"header larger than the file", [](auto& b) { Put32(b, 14, 0xFFFFFFF0u); }},
      {"header smaller than any Windows has", [](auto& b) { Put32(b, 14, 12); }},
      {"compressed", [](auto& b) { Put32(b, 30, 1); }},
      {"two planes", [](auto& b) { Put16(b, 26, 2); }},
      {"7 bits a pixel", [](auto& b) { Put16(b, 28, 7); }},
      {"no width", [](auto& b) { Put32(b, 18, 0); }},
      {"negative width", [](auto& b) { Put32(b, 18, 0xFFFFFFFFu); }},
      {"no height", [](auto& b) { Put32(b, 22, 0); }},
      {"rows that overflow a size", [](auto& b) { Put32(b, 18, 0x7FFFFFFFu); Put32(b, 22, 0x7FFFFFFFu); }},
      {"more rows than the bytes hold", [](auto& b) { Put32(b, 22, 3); }},
      {"a palette that runs into the rows", [](auto& b) { Put16(b, 28, 8); Put32(b, 18, 12); }},
      {"more colours than 8 bits have", [](auto& b) { Put16(b, 28, 8); Put32(b, 46, 257); }},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes = SmallBmp();
    c.spoil(bytes);
    EXPECT_FALSE(BitmapFilePartsOf(bytes.data(), bytes.size())) << c.what;
  }
  EXPECT_FALSE(BitmapFilePartsOf(nullptr, 100));
}

TEST(BitmapFile, TakesATopDownFileAndAPaletteBeforeItsRows) {
  std::vector<unsigned char> top_down = SmallBmp();
  Put32(top_down, 22, static_cast<std::uint32_t>(-2));
  const std::optional<BitmapFileParts> parts = BitmapFilePartsOf(top_down.data(), top_down.size());
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->height, -2);
  EXPECT_EQ(parts->bits_size, 24u);

  // 4 bits a pixel with its 16 colours: 64 bytes of table, then rows of 4 bytes.
  std::vector<unsigned char> palette = SmallBmp();
  Put16(palette, 28, 4);
  palette.resize(54 + 64 + 8);
  Put32(palette, 10, 54 + 64);
  const std::optional<BitmapFileParts> paletted = BitmapFilePartsOf(palette.data(), palette.size());
  ASSERT_TRUE(paletted);
  EXPECT_EQ(paletted->bits_offset, 118u);
  EXPECT_EQ(paletted->bits_size, 8u);
}

}  // namespace
}  // namespace vexmira
