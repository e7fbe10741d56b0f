#include "platform/form_layout.h"

#include <cmath>
#include <cstdint>

namespace vexmira {

int TwipsToPixels(int twips, int dpi) {
  const std::int64_t product = static_cast<std::int64_t>(twips) * dpi;
  const std::int64_t half = 720;
  return static_cast<int>(product >= 0 ? (product + half) / 1440 : (product - half) / 1440);
}

PixelRect ToPixels(const TwipRect& rect, int dpi) {
  return {TwipsToPixels(rect.left, dpi), TwipsToPixels(rect.top, dpi),
          TwipsToPixels(rect.width, dpi), TwipsToPixels(rect.height, dpi)};
}

int FontHeightPixels(double points, int dpi) {
  return -static_cast<int>(std::lround(points * dpi / 72.0));
}

int CheckMarkWidth(int dpi) { return TwipsToPixels(255, dpi); }

namespace {

bool BandsOverlap(const TwipRect& a, const TwipRect& b) {
  return a.top < b.top + b.height && b.top < a.top + a.height;
}

}  // namespace

std::vector<TwipRect> ControlRects(const FormSpec& spec) {
  std::vector<TwipRect> rects;
  rects.reserve(spec.controls.size());
  for (const ControlSpec& control : spec.controls) rects.push_back(control.rect);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (spec.controls[i].kind != ControlKind::CheckBox) continue;
    for (std::size_t j = 0; j < rects.size(); ++j) {
      if (j == i || spec.controls[j].kind != ControlKind::CheckBox) continue;
      const TwipRect& next = spec.controls[j].rect;
      TwipRect& box = rects[i];
      const bool begins_inside = next.left > box.left && next.left < box.left + box.width;
      if (begins_inside && BandsOverlap(box, next)) box.width = next.left - box.left;
    }
  }
  return rects;
}

}  // namespace vexmira
