#include <gtest/gtest.h>

#include "support/english_texts.h"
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
  const FormSpec spec = SearchWindowSpec(EnglishTexts());
  const std::vector<TwipRect> rects = ControlRects(spec);
  ASSERT_EQ(rects.size(), spec.controls.size());

  for (std::size_t i = 0; i < rects.size(); ++i) {
    const ControlSpec& control = spec.controls[i];
    if (control.kind != ControlKind::CheckBox) {
      EXPECT_EQ(rects[i], control.rect) << i;
      continue;
    }
    // Left, top and height stay; only a width may shrink.
    EXPECT_EQ(rects[i].left, control.rect.left) << i;
    EXPECT_EQ(rects[i].top, control.rect.top) << i;
    EXPECT_EQ(rects[i].height, control.rect.height) << i;
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      if (spec.controls[j].kind != ControlKind::CheckBox) continue;
      EXPECT_FALSE(Overlap(rects[i], rects[j])) << i << " / " << j;
    }
  }

  const std::pair<SearchControl, int> widths[] = {
      {SearchControl::Google, 855},      {SearchControl::Yahoo, 1095}, {SearchControl::Bing, 1080},
      {SearchControl::DuckDuckGo, 1800}, {SearchControl::Brave, 1080}, {SearchControl::Dogpile, 1215}};
  for (const auto& [box, width] : widths)
    EXPECT_EQ(rects[ControlId(box).index].width, width) << ControlId(box).index;
}

}  // namespace
}  // namespace vexmira
