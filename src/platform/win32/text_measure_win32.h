#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "platform/text_fit.h"

namespace vexmira::win32 {

// Measures with the fonts a window's controls get, on one of its device contexts.
class DcTextMeasure : public TextMeasure {
 public:
  DcTextMeasure(HDC dc, std::function<HFONT(const FontSpec&)> font_of)
      : dc_(dc), font_of_(std::move(font_of)) {}
  TextSize Measure(const FontSpec& font, const std::string& text, int wrap_width) override;

 private:
  HDC dc_;
  std::function<HFONT(const FontSpec&)> font_of_;
};

}  // namespace vexmira::win32
