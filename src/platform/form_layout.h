#pragma once

#include <vector>

#include "platform/form_declaration.h"

namespace vexmira {

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// MulDiv(twips, dpi, 1440): rounded to the nearest pixel, halves away from zero.
int TwipsToPixels(int twips, int dpi);
PixelRect ToPixels(const TwipRect& rect, int dpi);
// Character height of a font at the DPI, as a negative LOGFONT height.
int FontHeightPixels(double points, int dpi);
// How far right of a check box's left edge its text begins: the mark and the gap after it.
int CheckMarkWidth(int dpi);

// The rectangles the controls are given. A check box whose rectangle reaches
// into a check box that begins further right on the same band ends where that
// one begins: otherwise the earlier sibling stays on top, hides the later box's
// check mark and takes its clicks. Tab order and every other rectangle are kept.
std::vector<TwipRect> ControlRects(const FormSpec& spec);

}  // namespace vexmira
