#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace vexmira {

// Where the parts of a BMP file lie in its bytes: the header Windows draws from
// (BITMAPINFO with its colour table) and the pixel rows after it.
struct BitmapFileParts {
  std::size_t info_offset = 0;
  std::size_t bits_offset = 0;
  std::size_t bits_size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: the top row first
};

// The parts of an uncompressed BMP file, or nothing when the bytes are not one
// whose header and rows lie wholly inside them.
std::optional<BitmapFileParts> BitmapFilePartsOf(const unsigned char* bytes, std::size_t size);

}  // namespace vexmira
