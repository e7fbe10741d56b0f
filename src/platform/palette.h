#pragma once

#include "platform/look.h"
#include "platform/form_declaration.h"

namespace vexmira {

// The system colours a palette takes, with the platform's GetSysColor numbers.
enum class SystemColour {
  Window = 5,
  WindowText = 8,
  Highlight = 13,
  HighlightText = 14,
  ButtonFace = 15,
  ButtonShadow = 16,
  GreyText = 17,
  ButtonText = 18,
};

class SystemColours {
 public:
  virtual ~SystemColours() = default;
  virtual Rgb Colour(SystemColour colour) const = 0;
};

// The colours of every window of one look. Light and high contrast are the
// system's own colours, so a light window looks as it always has.
struct Palette {
  Look look = Look::Light;
  Rgb face = 0;            // the window and its labels and check boxes
  Rgb text = 0;
  Rgb field = 0;           // text boxes, lists, a popup window
  Rgb field_text = 0;
  Rgb button_face = 0;
  Rgb button_text = 0;
  Rgb border = 0;          // frames the program draws itself
  Rgb grey_text = 0;       // greyed controls and secondary text
  Rgb link = 0;            // the link look of a label
  Rgb selection = 0;       // a chosen row
  Rgb selection_text = 0;
  Rgb focus = 0;           // focus rectangles
  bool operator==(const Palette&) const = default;
};

Palette PaletteFor(Look look, const SystemColours& system);

struct ControlColours {
  Rgb text = 0;
  Rgb back = 0;
  bool operator==(const ControlColours&) const = default;
};

// The colours a control of a window with that border gets. `chosen_row`: a
// label showing the chosen row of a list; `enabled` false: greyed.
ControlColours ColoursFor(const Palette& palette, const ControlSpec& control, BorderStyle border,
                          bool chosen_row = false, bool enabled = true);

// The background of a window with that border.
Rgb BackOf(const Palette& palette, BorderStyle border);

}  // namespace vexmira
