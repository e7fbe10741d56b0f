#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/tray_icon_choice.h"
#include "platform/fake/fake_registry.h"

namespace vexmira {
namespace {

RegistryValue Value(std::uint32_t type, std::vector<std::uint8_t> data) {
  return {type, std::move(data)};
}

TEST(TaskbarTheme, ReadFromSystemUsesLightThemeWithTheDarkTaskbarForAnythingElse) {
  struct Case {
    const char* what;
    std::optional<RegistryValue> value;  // none: the value is missing
    TaskbarTheme expected;
  };
  const Case cases[] = {
      {"missing", std::nullopt, TaskbarTheme::Dark},
      {"0", Value(reg::kDword, {0, 0, 0, 0}), TaskbarTheme::Dark},
      {"1", Value(reg::kDword, {1, 0, 0, 0}), TaskbarTheme::Light},
      {"2", Value(reg::kDword, {2, 0, 0, 0}), TaskbarTheme::Light},
      {"set only in the high byte", Value(reg::kDword, {0, 0, 0, 1}), TaskbarTheme::Light},
      {"a text 1", Value(reg::kSz, {'1', 0, 0, 0}), TaskbarTheme::Dark},
      {"binary 1", Value(reg::kBinary, {1, 0, 0, 0}), TaskbarTheme::Dark},
      {"a QWORD 1", Value(11, {1, 0, 0, 0, 0, 0, 0, 0}), TaskbarTheme::Dark},
      {"a DWORD of two bytes", Value(reg::kDword, {1, 0}), TaskbarTheme::Dark},
      {"a DWORD of eight bytes", Value(reg::kDword, {1, 0, 0, 0, 0, 0, 0, 0}), TaskbarTheme::Dark},
      {"an empty DWORD", Value(reg::kDword, {}), TaskbarTheme::Dark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake::FakeRegistry registry;
    registry.AddKey(RegistryRoot::CurrentUser, kPersonalizeKey);
    if (c.value)
      registry.SetValue(RegistryRoot::CurrentUser, kPersonalizeKey, kSystemUsesLightTheme,
                        *c.value);
    EXPECT_EQ(ReadTaskbarTheme(registry), c.expected);
  }
}

TEST(TaskbarTheme, AMissingOrUnreadableKeyIsTheDarkTaskbar) {
  fake::FakeRegistry registry;
  EXPECT_EQ(ReadTaskbarTheme(registry), TaskbarTheme::Dark);
  registry.AddKey(RegistryRoot::CurrentUser, kPersonalizeKey).readable = false;
  registry.SetValue(RegistryRoot::CurrentUser, kPersonalizeKey, kSystemUsesLightTheme,
                    Value(reg::kDword, {1, 0, 0, 0}));
  EXPECT_EQ(ReadTaskbarTheme(registry), TaskbarTheme::Dark);
  EXPECT_EQ(registry.open_keys, 0);
}

TEST(TrayIconPixels, TheSmallIconSizeOfEveryScale) {
  struct Case {
    int dpi;
    int pixels;
  };
  const Case cases[] = {
      {96, 16}, {120, 20}, {144, 24}, {168, 28}, {192, 32}, {240, 40}, {288, 48},
      // 112.5 %: 18 px; the metric is rounded, halves up.
      {108, 18}, {99, 17}, {100, 17},
      // Not a DPI at all.
      {0, 16}, {-96, 16}, {1 << 30, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    EXPECT_EQ(TrayIconPixels(c.dpi), c.pixels);
  }
}

}  // namespace
}  // namespace vexmira
