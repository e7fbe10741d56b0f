#include "platform/win32/text_measure_win32.h"

#include "platform/win32/gdi_handles.h"
#include "platform/win32/wide.h"

namespace vexmira::win32 {

// The flags a static control draws its text with, so that the lines break where its do.
TextSize DcTextMeasure::Measure(const FontSpec& font, const std::string& text, int wrap_width) {
  const SelectedObject selected(dc_, font_of_(font));
  const std::wstring wide = Wide(text);
  RECT needed{0, 0, wrap_width, 0};
  const UINT lines = wrap_width > 0 ? DT_WORDBREAK : DT_SINGLELINE;
  DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &needed,
            DT_CALCRECT | DT_EXPANDTABS | lines);
  return {needed.right - needed.left, needed.bottom - needed.top};
}

}  // namespace vexmira::win32
