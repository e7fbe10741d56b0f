#pragma once

#include <string>
#include <vector>

#include "platform/form_declaration.h"
#include "platform/form_layout.h"

namespace vexmira {

struct TextSize {
  int width = 0;
  int height = 0;
  bool operator==(const TextSize&) const = default;
};

// Measures texts as the controls draw them, in pixels at one DPI.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // `text` in `font` on one line (wrap_width 0), or broken at blanks into lines
  // no wider than wrap_width as a label breaks it. "&" marks the next letter.
  virtual TextSize Measure(const FontSpec& font, const std::string& text, int wrap_width) = 0;
};

// Where a form's controls go at one DPI, in client pixels.
struct FormPixels {
  std::vector<PixelRect> rects;  // by control index; a line: its start, width and height 0
  // By control index: a button or check box whose caption must break into lines.
  std::vector<bool> wrapped;
  int client_width = 0;
  int client_height = 0;
  bool operator==(const FormPixels&) const = default;
};

// The design scaled to the DPI (see ControlRects), then given room where a
// text, measured with the real font, does not fit its box: a check box lower
// than its line grows about its middle; a label or check box too narrow for
// its one line is widened up to the next control on its
// band or the window's edge; a label that must wrap grows downwards, and when
// its lines would reach a control below, that control and everything from
// its top down move by the height the text grew, and so does the window. A
// check box too long for the room beside it wraps and grows so too. A button
// too narrow for its caption widens into the room on its right, then on its
// left, and breaks its caption into lines only where its height holds them.
// A label that sizes itself to a text longer than the window widens the
// window. Only whitespace is given up; nothing shrinks. texts: what each
// control shows now, by index. Labels that show text as it is (cut with
// "...") are left as they are.
FormPixels FitTexts(const FormSpec& spec, const std::vector<std::string>& texts, int dpi,
                    TextMeasure& measure);

}  // namespace vexmira
