#include "platform/text_fit.h"

#include <algorithm>
#include <cstddef>

namespace vexmira {
namespace {

// Rows that only touch in the design may share a pixel once rounded at a DPI: they are not one band.
bool SameBand(const PixelRect& a, const PixelRect& b) {
  return std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top) > 1;
}

bool Across(const PixelRect& a, const PixelRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width;
}

struct Work {
  FormPixels& pixels;
  std::vector<int> closed_height;  // by index; -1: the rect's own

  // What a control covers on the window.
  PixelRect Covered(std::size_t index) const {
    PixelRect rect = pixels.rects[index];
    if (closed_height[index] >= 0) rect.height = std::min(rect.height, closed_height[index]);
    return rect;
  }
};

std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool Fitted(const ControlSpec& control, const std::string& text) {
  if (text.empty()) return false;
  if (control.kind == ControlKind::Label && control.auto_size) return true;
  if (control.kind == ControlKind::CheckBox || control.kind == ControlKind::Button) return true;
  return control.kind == ControlKind::Label && !control.auto_size && !control.literal_text;
}

// The left edge of the first control right of `index` on its band, else the window's edge.
int RoomEnd(const FormSpec& spec, const Work& work, std::size_t index) {
  const PixelRect& box = work.pixels.rects[index];
  int end = work.pixels.client_width;
  for (std::size_t j = 0; j < work.pixels.rects.size(); ++j) {
    const PixelRect other = work.Covered(j);
    if (j == index || spec.controls[j].kind == ControlKind::Line) continue;
    if (other.left > box.left && SameBand(box, other)) end = std::min(end, other.left);
  }
  return end;
}

// The right edge of the last control left of `index` on its band, else the window's edge.
int RoomStart(const FormSpec& spec, const Work& work, std::size_t index) {
  const PixelRect& box = work.pixels.rects[index];
  int start = 0;
  for (std::size_t j = 0; j < work.pixels.rects.size(); ++j) {
    const PixelRect other = work.Covered(j);
    if (j == index || spec.controls[j].kind == ControlKind::Line) continue;
    if (other.left < box.left && SameBand(box, other))
      start = std::max(start, other.left + other.width);
  }
  return start;
}

// Moves every control whose top is at or below `from`, and the window's bottom, by `by`.
void MoveDown(FormPixels& pixels, int from, int by) {
  for (PixelRect& rect : pixels.rects)
    if (rect.top >= from) rect.top += by;
  pixels.client_height += by;
}

// The control's box grows to `height` for its wrapped text; what lies below
// keeps the gap the design gave it under the text's first line.
void GrowDown(const FormSpec& spec, std::size_t index, int height, int line_height, Work& work) {
  FormPixels& pixels = work.pixels;
  PixelRect& box = pixels.rects[index];
  const int text_bottom = box.top + height;
  int reached = text_bottom;
  for (std::size_t j = 0; j < pixels.rects.size(); ++j) {
    const PixelRect other = work.Covered(j);
    if (j == index || spec.controls[j].kind == ControlKind::Line) continue;
    if (other.top > box.top && other.top < text_bottom && Across(box, other))
      reached = std::min(reached, other.top);
  }
  box.height = std::max(box.height, height);
  if (reached < text_bottom)
    MoveDown(pixels, reached, std::max(height - line_height, text_bottom - reached));
}

void FitLabel(const FormSpec& spec, const std::string& text, std::size_t index, TextMeasure& measure,
              Work& work) {
  FormPixels& pixels = work.pixels;
  const ControlSpec& control = spec.controls[index];
  const FontSpec& font = control.font.value_or(spec.font);
  PixelRect& box = pixels.rects[index];
  const bool one_line = text.find('\n') == std::string::npos;
  // A blank at the end of a line shows nothing, so it may lie under a neighbour.
  const TextSize line = measure.Measure(font, WithoutTrailingBlanks(text), 0);
  const int room = RoomEnd(spec, work, index) - box.left;
  if (one_line && line.width <= std::min(box.width, room)) return;
  if (one_line && line.width <= room) {
    box.width = line.width;
    return;
  }
  // Its lines stay clear of the next control on its band.
  box.width = std::min(box.width, room);
  const TextSize wrapped = measure.Measure(font, text, box.width);
  GrowDown(spec, index, wrapped.height, line.height, work);
}

void FitCheckBox(const FormSpec& spec, const std::string& text, std::size_t index, int dpi,
                 TextMeasure& measure, Work& work) {
  const ControlSpec& control = spec.controls[index];
  PixelRect& box = work.pixels.rects[index];
  const TextSize line = measure.Measure(control.font.value_or(spec.font), text, 0);
  // A check box draws its caption across its middle: one lower than its line
  // grows about that middle, so the caption stays where it was, now whole.
  if (box.height < line.height) {
    box.top -= (line.height - box.height) / 2;
    box.height = line.height;
  }
  const int needed = CheckMarkWidth(dpi) + line.width;
  if (needed <= box.width) return;
  const int room = RoomEnd(spec, work, index) - box.left;
  box.width = std::max(box.width, std::min(needed, room));
  if (needed <= box.width) return;
  // Too long for the room beside it: the caption breaks into lines under its first.
  const TextSize wrapped =
      measure.Measure(control.font.value_or(spec.font), text, box.width - CheckMarkWidth(dpi));
  work.pixels.wrapped[index] = true;
  GrowDown(spec, index, wrapped.height, line.height, work);
}

void FitButton(const FormSpec& spec, const std::string& text, std::size_t index, int dpi,
               TextMeasure& measure, Work& work) {
  const ControlSpec& control = spec.controls[index];
  const FontSpec& font = control.font.value_or(spec.font);
  PixelRect& box = work.pixels.rects[index];
  // The button's edge takes two pixels at each side.
  const int edges = 2 * ((2 * dpi + 48) / 96);
  const TextSize line = measure.Measure(font, text, 0);
  const int needed = line.width + edges;
  if (needed <= box.width) return;
  const int right = RoomEnd(spec, work, index);
  const int widened_right = std::min(box.left + needed, std::max(box.left + box.width, right));
  const int left = std::max(RoomStart(spec, work, index), widened_right - needed);
  box.width = widened_right - std::min(left, box.left);
  box.left = std::min(left, box.left);
  if (needed <= box.width) return;
  const TextSize wrapped = measure.Measure(font, text, box.width - edges);
  if (wrapped.height + edges <= box.height) work.pixels.wrapped[index] = true;
}

// A box standing for a letter of a sentence goes where the letter is drawn,
// unless the design's place already covers the letter's middle.
void PlaceOverLetter(const FormSpec& spec, const std::string& text, std::size_t index,
                     TextMeasure& measure, FormPixels& pixels) {
  const ControlSpec& control = spec.controls[index];
  const int sentence = control.over_letter_of.index;
  if (sentence < 0 || static_cast<std::size_t>(sentence) >= spec.controls.size()) return;
  const ControlSpec& label = spec.controls[static_cast<std::size_t>(sentence)];
  const FontSpec& font = label.font.value_or(spec.font);
  const int before = measure.Measure(font, control.text_before_letter, 0).width;
  const int letter = measure.Measure(font, text.empty() ? "S" : text.substr(0, 1), 0).width;
  PixelRect& box = pixels.rects[index];
  const int middle = pixels.rects[static_cast<std::size_t>(sentence)].left + before + letter / 2;
  if (box.left <= middle && middle < box.left + box.width) return;
  box.left = middle - letter / 2;
}

}  // namespace

FormPixels FitTexts(const FormSpec& spec, const std::vector<std::string>& texts, int dpi,
                    TextMeasure& measure) {
  FormPixels pixels{{}, std::vector<bool>(spec.controls.size(), false),
                    TwipsToPixels(spec.client_width, dpi), TwipsToPixels(spec.client_height, dpi)};
  const std::vector<TwipRect> rects = ControlRects(spec);
  for (std::size_t i = 0; i < spec.controls.size(); ++i) {
    const ControlSpec& control = spec.controls[i];
    pixels.rects.push_back(control.kind == ControlKind::Line
                               ? PixelRect{TwipsToPixels(control.from.x, dpi),
                                           TwipsToPixels(control.from.y, dpi), 0, 0}
                               : ToPixels(rects[i], dpi));
  }
  // From the top down, so that a control moved down is fitted where it ends up.
  std::vector<std::size_t> order(spec.controls.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return pixels.rects[a].top < pixels.rects[b].top;
  });
  // A drop-down list's rect is that of its open list; closed, it is one line high.
  Work work{pixels, std::vector<int>(spec.controls.size(), -1)};
  for (std::size_t i = 0; i < spec.controls.size(); ++i) {
    const ControlSpec& control = spec.controls[i];
    if (control.kind != ControlKind::DropDownList) continue;
    const int line = measure.Measure(control.font.value_or(spec.font), "Ag", 0).height;
    work.closed_height[i] = line + (8 * dpi + 48) / 96;
  }
  for (std::size_t i : order) {
    const ControlSpec& control = spec.controls[i];
    const std::string& text = i < texts.size() ? texts[i] : control.text;
    if (control.kind == ControlKind::TextBox && control.over_letter_of.index >= 0)
      PlaceOverLetter(spec, text, i, measure, work.pixels);
    if (!Fitted(control, text)) continue;
    if (control.kind == ControlKind::Label && control.auto_size) {
      // It takes its text's size; a text longer than the window widens the
      // window, keeping the label's margin on the right as on the left.
      const PixelRect& box = work.pixels.rects[i];
      const int width = measure.Measure(control.font.value_or(spec.font), text, 0).width;
      work.pixels.client_width = std::max(work.pixels.client_width, 2 * box.left + width);
      continue;
    }
    if (control.kind == ControlKind::CheckBox)
      FitCheckBox(spec, text, i, dpi, measure, work);
    else if (control.kind == ControlKind::Button)
      FitButton(spec, text, i, dpi, measure, work);
    else
      FitLabel(spec, text, i, measure, work);
  }
  return work.pixels;
}

}  // namespace vexmira
