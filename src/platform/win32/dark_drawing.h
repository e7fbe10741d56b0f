#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>

#include "platform/palette.h"

namespace vexmira::win32 {

// A solid brush of a colour, kept by whoever asks.
using BrushOf = std::function<HBRUSH(Rgb colour)>;

// Push buttons and check boxes in a palette's colours, where the system's
// themes would keep dark text on a dark face: face, box, text, greyed state and
// focus rectangle. A push button of the dark look is owner-drawn (not every
// system sends a push button's custom draw; every one sends WM_DRAWITEM); a
// check box is drawn at its custom-draw prepaint stage.
void DrawOwnButton(const DRAWITEMSTRUCT& item, const Palette& palette, const BrushOf& brush,
                   UINT dpi, bool default_button);
void DrawOwnCheckBox(const NMCUSTOMDRAW& draw, const Palette& palette, const BrushOf& brush,
                     UINT dpi);

}  // namespace vexmira::win32
