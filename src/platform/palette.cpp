#include "platform/palette.h"

namespace vexmira {
namespace {

// Near the system's own dark windows: text of at least 4.5:1 against every
// background, greyed text still plainly readable.
Palette DarkPalette() {
  Palette dark;
  dark.look = Look::Dark;
  dark.face = MakeRgb(32, 32, 32);
  dark.text = MakeRgb(255, 255, 255);
  dark.field = MakeRgb(43, 43, 43);
  dark.field_text = MakeRgb(255, 255, 255);
  dark.button_face = MakeRgb(55, 55, 55);
  dark.button_text = MakeRgb(255, 255, 255);
  dark.border = MakeRgb(130, 130, 130);
  dark.grey_text = MakeRgb(150, 150, 150);
  dark.link = MakeRgb(120, 200, 255);
  dark.selection = MakeRgb(0, 95, 184);
  dark.selection_text = MakeRgb(255, 255, 255);
  dark.focus = MakeRgb(255, 255, 255);
  return dark;
}

Palette SystemPalette(Look look, const SystemColours& system) {
  Palette palette;
  palette.look = look;
  palette.face = system.Colour(SystemColour::ButtonFace);
  palette.text = system.Colour(SystemColour::ButtonText);
  palette.field = system.Colour(SystemColour::Window);
  palette.field_text = system.Colour(SystemColour::WindowText);
  palette.button_face = system.Colour(SystemColour::ButtonFace);
  palette.button_text = system.Colour(SystemColour::ButtonText);
  palette.border = system.Colour(SystemColour::ButtonShadow);
  palette.grey_text = system.Colour(SystemColour::GreyText);
  palette.link = system.Colour(SystemColour::Highlight);
  palette.selection = system.Colour(SystemColour::Highlight);
  palette.selection_text = system.Colour(SystemColour::HighlightText);
  palette.focus = system.Colour(SystemColour::ButtonText);
  return palette;
}

}  // namespace

Palette PaletteFor(Look look, const SystemColours& system) {
  return look == Look::Dark ? DarkPalette() : SystemPalette(look, system);
}

Rgb BackOf(const Palette& palette, BorderStyle border) {
  return border == BorderStyle::Popup ? palette.field : palette.face;
}

ControlColours ColoursFor(const Palette& palette, const ControlSpec& control, BorderStyle border,
                          bool chosen_row, bool enabled) {
  const bool popup = border == BorderStyle::Popup;
  ControlColours colours{popup ? palette.field_text : palette.text, BackOf(palette, border)};
  switch (control.kind) {
    case ControlKind::TextBox:
    case ControlKind::ListBox:
    case ControlKind::DropDownList:
      colours = {palette.field_text, palette.field};
      break;
    case ControlKind::Button:
      colours = {palette.button_text, palette.button_face};
      break;
    case ControlKind::Label:
      if (chosen_row) return {palette.selection_text, palette.selection};
      if (control.highlight_text) colours.text = palette.link;
      if (control.dim_text) colours.text = palette.grey_text;
      break;
    case ControlKind::CheckBox:
    case ControlKind::Picture:
    case ControlKind::Line:
      break;
  }
  if (!enabled) colours.text = palette.grey_text;
  return colours;
}

}  // namespace vexmira
