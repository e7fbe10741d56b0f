#include <gtest/gtest.h>

#include "platform/form_layout.h"
#include "search/search_window_layout.h"

namespace vexmira {
namespace {

TEST(FormLayout, TwipsBecomePixelsRoundedAtTheWindowsDpi) {
  struct Case {
    int twips, dpi, pixels;
  };
  const Case cases[] = {
      {8025, 96, 535}, {3870, 96, 258}, {15, 96, 1},  {7, 96, 0},    {8, 96, 1},
      {8025, 144, 803}, {10, 144, 1},   {0, 192, 0}, {-8, 96, -1}, {8025, 192, 1070},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
}

TEST(FormLayout, FontHeightsFollowTheDpi) {
  EXPECT_EQ(FontHeightPixels(8.25, 96), -11);
  EXPECT_EQ(FontHeightPixels(13.5, 96), -18);
  EXPECT_EQ(FontHeightPixels(12, 144), -24);
}

bool Overlap(const TwipRect& a, const TwipRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(FormLayout, SearchWindowCheckBoxesEndWhereTheirNeighboursBegin) {
  const FormSpec spec = SearchWindowSpec();
  const std::vector<TwipRect> rects = ControlRects(spec);
  ASSERT_EQ(rects.size(), spec.controls.size());

  for (std::size_t i = 0; i < rects.size(); ++i) {
    const ControlSpec& control = spec.controls[i];
    if (control.kind != ControlKind::CheckBox) {
      EXPECT_EQ(rects[i], control.rect) << control.name;
      continue;
    }
    // Left, top and height stay; only a width may shrink.
    EXPECT_EQ(rects[i].left, control.rect.left) << control.name;
    EXPECT_EQ(rects[i].top, control.rect.top) << control.name;
    EXPECT_EQ(rects[i].height, control.rect.height) << control.name;
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      if (spec.controls[j].kind != ControlKind::CheckBox) continue;
      EXPECT_FALSE(Overlap(rects[i], rects[j])) << control.name << " / " << spec.controls[j].name;
    }
  }

  struct Width {
    const char* name;
    int width;
  };
  const Width widths[] = {{"chkGoogle", 855},     {"chkYahoo", 1095}, {"chkBing", 1080},
                          {"chkDuckDuckGo", 1800}, {"chkBrave", 1080}, {"chkDogPile", 1215}};
  for (const Width& w : widths) {
    for (std::size_t i = 0; i < spec.controls.size(); ++i) {
      if (spec.controls[i].name == w.name) {
        EXPECT_EQ(rects[i].width, w.width) << w.name;
      }
    }
  }
}

}  // namespace
}  // namespace vexmira
