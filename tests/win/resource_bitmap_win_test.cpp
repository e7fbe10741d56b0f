#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/bitmap_file.h"
#include "platform/win32/resource_bitmap_win32.h"
#include "program_resources.h"
#include "resource_ids.h"

namespace vexmira::win32 {
namespace {

std::vector<unsigned char> FileBytes(const wchar_t* path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
}

// The search window's picture from the built program, pixel for pixel the file drawn.
TEST(ResourceBitmap, TheProgramsPictureHoldsTheFilesPixels) {
  const std::vector<unsigned char> file = FileBytes(VEXMIRA_PICTURE_PATH);
  const std::optional<BitmapFileParts> parts = BitmapFilePartsOf(file.data(), file.size());
  ASSERT_TRUE(parts) << "res/donation.bmp is not a BMP file";
  ProgramResources program;
  ASSERT_NE(program.module, nullptr);

  const UniqueBitmap bitmap = LoadResourceBitmap(program.module, IDB_DONATION);
  ASSERT_TRUE(bitmap);
  BITMAP shape{};
  ASSERT_NE(GetObjectW(bitmap.get(), sizeof shape, &shape), 0);
  EXPECT_EQ(shape.bmWidth, parts->width);
  EXPECT_EQ(shape.bmHeight, parts->height < 0 ? -parts->height : parts->height);

  BITMAPINFO info{};
  std::memcpy(&info.bmiHeader, file.data() + parts->info_offset, sizeof info.bmiHeader);
  std::vector<unsigned char> drawn(parts->bits_size);
  const HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, bitmap.get(), 0, static_cast<UINT>(shape.bmHeight),
                             drawn.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  ASSERT_EQ(rows, shape.bmHeight);
  EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), file.begin() + parts->bits_offset));
}

TEST(ResourceBitmap, NoneForAnIdTheModuleLacks) {
  ProgramResources program;
  ASSERT_NE(program.module, nullptr);
  EXPECT_FALSE(LoadResourceBitmap(program.module, 4242));
}

}  // namespace
}  // namespace vexmira::win32
