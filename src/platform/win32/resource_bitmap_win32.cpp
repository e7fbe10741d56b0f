#include "platform/win32/resource_bitmap_win32.h"

#include <cstring>

#include "platform/bitmap_file.h"

namespace vexmira::win32 {

UniqueBitmap LoadResourceBitmap(HMODULE module, int id) {
  const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_RCDATA);
  if (found == nullptr) return UniqueBitmap();
  const HGLOBAL loaded = LoadResource(module, found);
  const auto* bytes = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
  const std::optional<BitmapFileParts> parts = BitmapFilePartsOf(bytes, SizeofResource(module, found));
  if (!parts) return UniqueBitmap();
  const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes + parts->info_offset);
  void* pixels = nullptr;
  UniqueBitmap bitmap(CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &pixels, nullptr, 0));
  if (!bitmap || pixels == nullptr) return UniqueBitmap();
  std::memcpy(pixels, bytes + parts->bits_offset, parts->bits_size);
  return bitmap;
}

}  // namespace vexmira::win32
