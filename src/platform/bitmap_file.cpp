#include "platform/bitmap_file.h"

namespace vexmira {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER; later headers extend it
constexpr std::uint32_t kUncompressed = 0;     // BI_RGB
constexpr std::int32_t kLargestSide = 1 << 15;

std::uint32_t Little32(const unsigned char* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint16_t Little16(const unsigned char* at) {
  return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

}  // namespace

std::optional<BitmapFileParts> BitmapFilePartsOf(const unsigned char* bytes, std::size_t size) {
  if (bytes == nullptr || size < kFileHeaderSize + kInfoHeaderSize) return std::nullopt;
  if (bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const unsigned char* info = bytes + kFileHeaderSize;
  const std::uint32_t info_size = Little32(info);
  const std::uint32_t bits_at = Little32(bytes + 10);
  if (info_size < kInfoHeaderSize || info_size > size - kFileHeaderSize) return std::nullopt;
  BitmapFileParts parts;
  parts.info_offset = kFileHeaderSize;
  parts.width = static_cast<std::int32_t>(Little32(info + 4));
  parts.height = static_cast<std::int32_t>(Little32(info + 8));
  const std::uint16_t planes = Little16(info + 12);
  const std::uint16_t bits_per_pixel = Little16(info + 14);
  const std::uint32_t compression = Little32(info + 16);
  if (planes != 1 || compression != kUncompressed) return std::nullopt;
  if (bits_per_pixel != 1 && bits_per_pixel != 4 && bits_per_pixel != 8 && bits_per_pixel != 16 &&
      bits_per_pixel != 24 && bits_per_pixel != 32)
    return std::nullopt;
  if (parts.width <= 0 || parts.width > kLargestSide || parts.height == 0 ||
      parts.height > kLargestSide || parts.height < -kLargestSide)
    return std::nullopt;
  // A palette's colour table lies between the header and the rows.
  std::size_t colours = 0;
  if (bits_per_pixel <= 8) {
    const std::uint32_t used = Little32(info + 32);
    colours = used != 0 ? used : std::size_t{1} << bits_per_pixel;
    if (colours > std::size_t{1} << bits_per_pixel) return std::nullopt;
  }
  if (bits_at < kFileHeaderSize + info_size + 4 * colours || bits_at > size) return std::nullopt;
  const std::size_t row = (static_cast<std::size_t>(parts.width) * bits_per_pixel + 31) / 32 * 4;
  const std::size_t rows = static_cast<std::size_t>(parts.height < 0 ? -parts.height : parts.height);
  parts.bits_offset = bits_at;
  parts.bits_size = row * rows;
  if (parts.bits_size > size - bits_at) return std::nullopt;
  return parts;
}

}  // namespace vexmira
