#include "platform/win32/dark_drawing.h"

#include <algorithm>
#include <string>

#include "platform/win32/gdi_handles.h"

namespace vexmira::win32 {
namespace {

std::wstring TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(std::max(GetWindowTextW(control, text.data(),
                                                               static_cast<int>(text.size())),
                                                0)));
  return text;
}

struct Cues {
  bool focus = false;    // draw the focus rectangle
  bool letters = false;  // underline the mnemonic letters
};

// Keyboard cues show once the keyboard was used, as the system's own drawing does.
Cues CuesOf(const NMCUSTOMDRAW& draw) {
  const LRESULT hidden = SendMessageW(draw.hdr.hwndFrom, WM_QUERYUISTATE, 0, 0);
  return {(draw.uItemState & CDIS_FOCUS) != 0 && (hidden & UISF_HIDEFOCUS) == 0,
          (hidden & UISF_HIDEACCEL) == 0};
}

bool Greyed(const NMCUSTOMDRAW& draw) {
  return (draw.uItemState & CDIS_DISABLED) != 0 || !IsWindowEnabled(draw.hdr.hwndFrom);
}

int Scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

Rgb Mix(Rgb a, Rgb b, int percent_b) {
  auto channel = [&](int shift) {
    const int from = static_cast<int>((a >> shift) & 0xFF);
    const int to = static_cast<int>((b >> shift) & 0xFF);
    return static_cast<Rgb>(from + (to - from) * percent_b / 100) << shift;
  };
  return channel(0) | channel(8) | channel(16);
}

// The text in `area`, centred or left, wrapped when it does not fit one line.
RECT DrawLabel(HDC dc, HWND control, RECT area, Rgb colour, bool centred, const Cues& cues) {
  const std::wstring text = TextOf(control);
  const SelectedObject font(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  UINT flags = (centred ? DT_CENTER : DT_LEFT) | (cues.letters ? 0 : DT_HIDEPREFIX);
  RECT measured = area;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured,
            flags | DT_CALCRECT | DT_WORDBREAK);
  const int height = measured.bottom - measured.top;
  RECT place = area;
  place.top = area.top + std::max(0, static_cast<int>(area.bottom - area.top - height) / 2);
  place.bottom = place.top + height;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place, flags | DT_WORDBREAK);
  if (centred) {
    const int width = measured.right - measured.left;
    place.left = area.left + std::max(0, static_cast<int>(area.right - area.left - width) / 2);
    place.right = place.left + width;
  } else {
    place.right = std::min(area.right, measured.right);
  }
  return place;
}

void Frame(HDC dc, RECT box, HBRUSH brush, int thickness) {
  for (int i = 0; i < thickness; ++i) {
    FrameRect(dc, &box, brush);
    InflateRect(&box, -1, -1);
  }
}

void PaintButton(const NMCUSTOMDRAW& draw, const Palette& palette, const BrushOf& brush,
                 UINT dpi, bool is_default) {
  const HDC dc = draw.hdc;
  RECT area = draw.rc;
  const bool pressed = (draw.uItemState & CDIS_SELECTED) != 0;
  const bool hot = (draw.uItemState & CDIS_HOT) != 0;
  const bool greyed = Greyed(draw);
  const Cues cues = CuesOf(draw);
  Rgb face = palette.button_face;
  if (pressed) face = palette.field;
  else if (hot && !greyed) face = Mix(palette.button_face, palette.button_text, 10);
  FillRect(dc, &area, brush(face));
  // The default button and the focused one have a heavier frame, as the system draws them.
  const bool strong = (is_default || (draw.uItemState & CDIS_FOCUS) != 0) && !greyed;
  Frame(dc, area, brush(strong ? palette.text : palette.border), strong ? Scaled(2, dpi) : 1);
  RECT text = area;
  InflateRect(&text, -Scaled(4, dpi), -Scaled(2, dpi));
  if (pressed) OffsetRect(&text, 1, 1);
  DrawLabel(dc, draw.hdr.hwndFrom, text, greyed ? palette.grey_text : palette.button_text, true,
            cues);
  if (cues.focus) {
    RECT focus = area;
    InflateRect(&focus, -Scaled(4, dpi), -Scaled(4, dpi));
    SetTextColor(dc, palette.text);
    SetBkColor(dc, face);
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace

void DrawOwnButton(const DRAWITEMSTRUCT& item, const Palette& palette, const BrushOf& brush,
                   UINT dpi, bool default_button) {
  // The item states have the custom-draw states' numbers.
  static_assert(ODS_SELECTED == CDIS_SELECTED && ODS_DISABLED == CDIS_DISABLED &&
                ODS_FOCUS == CDIS_FOCUS && ODS_HOTLIGHT == CDIS_HOT);
  NMCUSTOMDRAW draw{};
  draw.hdr.hwndFrom = item.hwndItem;
  draw.hdr.idFrom = item.CtlID;
  draw.hdr.code = NM_CUSTOMDRAW;
  draw.dwDrawStage = CDDS_PREPAINT;
  draw.hdc = item.hDC;
  draw.rc = item.rcItem;
  draw.uItemState = item.itemState & (ODS_SELECTED | ODS_DISABLED | ODS_FOCUS | ODS_HOTLIGHT);
  PaintButton(draw, palette, brush, dpi, default_button);
}

void DrawOwnCheckBox(const NMCUSTOMDRAW& draw, const Palette& palette, const BrushOf& brush,
                     UINT dpi) {
  const HDC dc = draw.hdc;
  const RECT area = draw.rc;
  const bool greyed = Greyed(draw);
  const Cues cues = CuesOf(draw);
  const LRESULT check = SendMessageW(draw.hdr.hwndFrom, BM_GETCHECK, 0, 0);
  FillRect(dc, &area, brush(palette.face));
  const int size = std::min(Scaled(13, dpi), static_cast<int>(area.bottom - area.top));
  const int top = area.top + (area.bottom - area.top - size) / 2;
  RECT box{area.left, top, area.left + size, top + size};
  const Rgb ink = greyed ? palette.grey_text : palette.text;
  FillRect(dc, &box, brush((draw.uItemState & CDIS_SELECTED) != 0 ? palette.button_face
                                                                   : palette.field));
  Frame(dc, box, brush(ink), 1);
  if (check == BST_CHECKED) {
    const UniquePen pen(CreatePen(PS_SOLID, std::max(2, Scaled(2, dpi)), ink));
    const SelectedObject selected(dc, pen.get());
    const POINT tick[] = {{box.left + size / 5, top + size / 2},
                          {box.left + size * 2 / 5, top + size * 3 / 4},
                          {box.right - size / 5, top + size / 4}};
    Polyline(dc, tick, 3);
  } else if (check == BST_INDETERMINATE) {
    RECT inner = box;
    InflateRect(&inner, -size / 4, -size / 4);
    FillRect(dc, &inner, brush(palette.grey_text));
  }
  RECT text = area;
  text.left = box.right + Scaled(4, dpi);
  const RECT drawn = DrawLabel(dc, draw.hdr.hwndFrom, text, ink, false, cues);
  if (cues.focus) {
    RECT focus = drawn;
    InflateRect(&focus, 1, 1);
    focus.left -= 1;
    SetTextColor(dc, palette.text);
    SetBkColor(dc, palette.face);
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace vexmira::win32
