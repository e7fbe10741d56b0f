#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "app/tray_icon_choice.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/tray_icons_win32.h"
#include "platform/win32/window_activation_win32.h"
#include "resource_ids.h"

namespace vexmira::win32 {
namespace {

// An icon's bitmaps, which GetIconInfo makes for its caller; none for an icon that is gone.
struct IconBitmaps {
  explicit IconBitmaps(HICON icon) : found(GetIconInfo(icon, &info) != FALSE) {
    colour.reset(info.hbmColor);
    mask.reset(info.hbmMask);
  }
  ICONINFO info{};
  bool found;
  UniqueBitmap colour;
  UniqueBitmap mask;
};

constexpr TrayIconResources kTrayIcons{IDI_TRAY_DARK_TASKBAR, IDI_TRAY_LIGHT_TASKBAR};
constexpr TrayIconImage kDark16{TaskbarTheme::Dark, 16};
// Every size the notification area asks for from 100 % to 200 % scaling, and 300 %.
constexpr int kTraySizes[] = {16, 20, 24, 32, 40, 48};

// A plain top-level window for the icon to belong to.
struct TrayWindow : ::testing::Test {
  void SetUp() override {
    window.reset(CreateWindowExW(0, L"STATIC", L"tray owner", WS_OVERLAPPEDWINDOW, 10, 10, 200,
                                 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    ASSERT_TRUE(window);
  }
  WindowId id() const { return reinterpret_cast<WindowId>(window.get()); }

  UniqueWindow window;
  Win32TrayIcons icons{GetModuleHandleW(nullptr), kTrayIcons};
};

TEST_F(TrayWindow, AddThenDeleteLeavesNoIcon) {
  ASSERT_TRUE(icons.Add(id(), "Vexmira by www.vexmira.com", kDark16));
  EXPECT_FALSE(icons.Add(id(), "again", kDark16));  // one icon per window
  EXPECT_TRUE(icons.Delete(id()));
  EXPECT_FALSE(icons.Delete(id()));  // nothing left to delete
  EXPECT_TRUE(icons.Add(id(), "a tip longer than the field holds " + std::string(300, 'x'), kDark16));
  EXPECT_TRUE(icons.Delete(id()));
}

TEST_F(TrayWindow, ABalloonNeedsTheWindowsIcon) {
  EXPECT_FALSE(icons.ShowBalloon(id(), "No icon", "nothing to show it from"));
  ASSERT_TRUE(icons.Add(id(), "Vexmira by www.vexmira.com", kDark16));
  EXPECT_TRUE(icons.ShowBalloon(id(), "Browser not started",
                                "C:\\gone\\browser.exe could not be started. " + std::string(300, 'x')));
  EXPECT_TRUE(icons.Delete(id()));
}

TEST_F(TrayWindow, TheTipChangesOnlyOnTheWindowsIcon) {
  EXPECT_FALSE(icons.ChangeTip(id(), "Vexmira von www.vexmira.com"));
  ASSERT_TRUE(icons.Add(id(), "Vexmira by www.vexmira.com", kDark16));
  EXPECT_TRUE(icons.ChangeTip(id(), "Vexmira von www.vexmira.com"));
  EXPECT_TRUE(icons.ChangeTip(id(), "a tip longer than the field holds " + std::string(300, 'x')));
  EXPECT_TRUE(icons.Delete(id()));
  EXPECT_FALSE(icons.ChangeTip(id(), "Vexmira by www.vexmira.com"));
}

TEST_F(TrayWindow, TaskbarCreatedIsTheRegisteredMessage) {
  const std::uint32_t message = icons.TaskbarCreatedMessage();
  EXPECT_GE(message, 0xC000u);
  EXPECT_EQ(message, RegisterWindowMessageW(L"TaskbarCreated"));
}

TEST_F(TrayWindow, RestoreBringsBackTheNormalStateAndShowsNothingHidden) {
  struct Case {
    const char* what;
    int show;
    bool visible_after;
  };
  const Case cases[] = {
      {"minimized", SW_SHOWMINNOACTIVE, true},
      {"maximized", SW_SHOWMAXIMIZED, true},
      {"hidden in its normal state", SW_HIDE, false},
  };
  Win32WindowActivation activation;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowWindow(window.get(), SW_SHOWNORMAL);
    ShowWindow(window.get(), c.show);
    activation.Restore(id());
    EXPECT_FALSE(IsIconic(window.get()));
    EXPECT_FALSE(IsZoomed(window.get()));
    EXPECT_EQ(IsWindowVisible(window.get()) != FALSE, c.visible_after);
  }
}

// The pixels of an icon's colour image, top row first, as BGRA.
std::vector<std::uint8_t> IconPixels(HICON icon, int size) {
  const IconBitmaps bitmaps(icon);
  if (!bitmaps.colour) return {};
  BITMAPINFO format{};
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB};
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
  const WindowDc screen(nullptr);
  const int rows =
      GetDIBits(screen.get(), bitmaps.colour.get(), 0, size, pixels.data(), &format,
                DIB_RGB_COLORS);
  return rows == size ? pixels : std::vector<std::uint8_t>{};
}

// The images an icon resource holds, as the resource compiler wrote its directory.
#pragma pack(push, 2)
struct GroupEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bit_count;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

const void* ResourceBits(LPCWSTR name, LPCWSTR type, DWORD* size = nullptr) {
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC found = FindResourceW(module, name, type);
  if (found == nullptr) return nullptr;
  if (size != nullptr) *size = SizeofResource(module, found);
  return LockResource(LoadResource(module, found));
}

std::set<int> SizesIn(int group_id) {
  const auto* group =
      static_cast<const WORD*>(ResourceBits(MAKEINTRESOURCEW(group_id), RT_GROUP_ICON));
  std::set<int> sizes;
  if (group == nullptr) return sizes;
  const auto* entries = reinterpret_cast<const GroupEntry*>(group + 3);
  for (WORD i = 0; i < group[2]; ++i) sizes.insert(entries[i].width == 0 ? 256 : entries[i].width);
  return sizes;
}

// The stored image the system picks for a size: its pixels top row first, or
// nothing when the image it picks is not of exactly that size.
std::vector<std::uint8_t> StoredPixels(int group_id, int size) {
  const auto* group =
      static_cast<const BYTE*>(ResourceBits(MAKEINTRESOURCEW(group_id), RT_GROUP_ICON));
  if (group == nullptr) return {};
  const int id =
      LookupIconIdFromDirectoryEx(const_cast<BYTE*>(group), TRUE, size, size, LR_DEFAULTCOLOR);
  const auto* header =
      static_cast<const BITMAPINFOHEADER*>(ResourceBits(MAKEINTRESOURCEW(id), RT_ICON));
  if (header == nullptr || header->biWidth != size || header->biHeight != 2 * size ||
      header->biBitCount != 32)
    return {};
  const auto* bottom_up = reinterpret_cast<const std::uint8_t*>(header) + header->biSize;
  const std::size_t row = static_cast<std::size_t>(size) * 4;
  std::vector<std::uint8_t> pixels(row * size);
  for (int y = 0; y < size; ++y)
    std::memcpy(&pixels[y * row], bottom_up + (size - 1 - y) * row, row);
  return pixels;
}

// The mean brightness (0..255) of the glyph's pixels, each counted by its opacity.
double GlyphBrightness(const std::vector<std::uint8_t>& bgra) {
  double weighted = 0, weight = 0;
  for (std::size_t i = 0; i + 3 < bgra.size(); i += 4) {
    const double alpha = bgra[i + 3] / 255.0;
    weighted += alpha * (bgra[i] + bgra[i + 1] + bgra[i + 2]) / 3.0;
    weight += alpha;
  }
  return weight > 0 ? weighted / weight : -1;
}

TEST(TrayIconResources, EachGlyphHoldsEverySizeAndLoadsAtItUnscaled) {
  const struct {
    TaskbarTheme taskbar;
    int resource;
  } glyphs[] = {{TaskbarTheme::Dark, IDI_TRAY_DARK_TASKBAR},
                {TaskbarTheme::Light, IDI_TRAY_LIGHT_TASKBAR}};
  for (const auto& glyph : glyphs) {
    SCOPED_TRACE(glyph.resource);
    EXPECT_EQ(SizesIn(glyph.resource), std::set<int>(std::begin(kTraySizes), std::end(kTraySizes)));
    for (const int size : kTraySizes) {
      SCOPED_TRACE(size);
      const UniqueIcon icon =
          LoadTrayIcon(GetModuleHandleW(nullptr), kTrayIcons, {glyph.taskbar, size});
      ASSERT_TRUE(icon);
      const IconBitmaps bitmaps(icon.get());
      ASSERT_TRUE(bitmaps.colour);
      BITMAP colour{};
      ASSERT_TRUE(GetObjectW(bitmaps.colour.get(), sizeof colour, &colour));
      EXPECT_EQ(colour.bmWidth, size);
      EXPECT_EQ(colour.bmHeight, size);
      // Drawn from the stored image of that size, pixel for pixel.
      const std::vector<std::uint8_t> stored = StoredPixels(glyph.resource, size);
      ASSERT_FALSE(stored.empty());
      EXPECT_TRUE(IconPixels(icon.get(), size) == stored);
    }
  }
}

TEST(TrayIconResources, TheLightTaskbarGetsTheDarkGlyphAndTheDarkTaskbarTheLightOne) {
  for (const int size : kTraySizes) {
    SCOPED_TRACE(size);
    const UniqueIcon on_dark =
        LoadTrayIcon(GetModuleHandleW(nullptr), kTrayIcons, {TaskbarTheme::Dark, size});
    const UniqueIcon on_light =
        LoadTrayIcon(GetModuleHandleW(nullptr), kTrayIcons, {TaskbarTheme::Light, size});
    EXPECT_GT(GlyphBrightness(IconPixels(on_dark.get(), size)), 200);
    const double dark_glyph = GlyphBrightness(IconPixels(on_light.get(), size));
    EXPECT_GE(dark_glyph, 0);
    EXPECT_LT(dark_glyph, 60);
  }
}

TEST(TrayIconResources, TheChosenSizeIsTheSystemsSmallIconAtEachDpi) {
  for (const int dpi : {96, 120, 144, 192, 240}) {
    SCOPED_TRACE(dpi);
    EXPECT_EQ(TrayIconPixels(dpi), GetSystemMetricsForDpi(SM_CXSMICON, dpi));
  }
}

TEST_F(TrayWindow, SwitchingTheImageChangesTheIconInPlaceAndFreesTheOldOne) {
  EXPECT_FALSE(icons.ChangeImage(id(), kDark16));  // no icon yet
  ASSERT_TRUE(icons.Add(id(), "Vexmira by www.vexmira.com", kDark16));
  EXPECT_GT(icons.IconDpi(id()), 0);
  for (int i = 0; i < 200; ++i) {
    const HICON before = icons.icon();
    const TrayIconImage next{i % 2 == 0 ? TaskbarTheme::Light : TaskbarTheme::Dark,
                             16 + (i % 3) * 8};
    ASSERT_TRUE(icons.ChangeImage(id(), next)) << i;
    ASSERT_FALSE(IconBitmaps(before).found) << "the icon replaced at switch " << i << " is alive";
    ASSERT_TRUE(IconBitmaps(icons.icon()).found);
  }
  EXPECT_TRUE(icons.Delete(id()));
  EXPECT_FALSE(icons.ChangeImage(id(), kDark16));
}

}  // namespace
}  // namespace vexmira::win32
