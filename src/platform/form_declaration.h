#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace vexmira {

// A form is declared once as data: the window and a table of its controls.
// Positions are in twips (1440 to the inch, 15 to the pixel at 96 DPI),
// relative to the top-left corner of the client area.

// A drop-down list is a choice of one of its entries, shown closed in one line;
// its rect's height is that of the open list.
enum class ControlKind { Label, TextBox, Button, CheckBox, ListBox, Picture, Line, DropDownList };

// The kinds whose entries and selection the form keeps.
constexpr bool HasEntries(ControlKind kind) {
  return kind == ControlKind::ListBox || kind == ControlKind::DropDownList;
}

// The kinds a user can give the keyboard focus to (Tab, a click, a label's letter).
constexpr bool TakesFocus(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::Button ||
         kind == ControlKind::CheckBox || HasEntries(kind);
}

struct FontSpec {
  std::string face = "MS Sans Serif";
  double points = 8.25;
  bool bold = false;
  bool underline = false;
  bool operator==(const FontSpec&) const = default;
};

struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const TwipRect&) const = default;
};

struct TwipPoint {
  int x = 0;
  int y = 0;
  bool operator==(const TwipPoint&) const = default;
};

// 0x00BBGGRR, the platform's COLORREF layout.
using Rgb = std::uint32_t;
constexpr Rgb MakeRgb(int red, int green, int blue) {
  return static_cast<Rgb>(red) | (static_cast<Rgb>(green) << 8) | (static_cast<Rgb>(blue) << 16);
}

enum class PictureKind { None, Bitmap, Icon };

// A control of a form, given by a value of that form's control enum. The value
// is also the control's row in FormSpec::controls, which the form checks.
struct ControlId {
  int index = -1;
  constexpr ControlId() = default;
  template <typename Control>
    requires std::is_enum_v<Control>
  constexpr ControlId(Control control) : index(static_cast<int>(control)) {}  // NOLINT: implicit on purpose
  bool operator==(const ControlId&) const = default;
};

struct ControlSpec {
  ControlKind kind = ControlKind::Label;
  ControlId id;
  std::string text;              // caption or initial text
  // Label: the control it names for a screen reader, and the one its
  // underlined letter (Alt+letter) gives the focus to. A label with such a
  // letter must name one (see mnemonic.h); none: index -1.
  ControlId label_for;
  TwipRect rect;                 // every kind but Line
  TwipPoint from, to;            // Line only
  std::optional<FontSpec> font;  // absent: the form's font
  int tab_index = -1;            // order among the controls that take the focus; -1: none
  int value = 0;                 // check box: 0 clear, 1 ticked, 2 grey; label: 1 a chosen row
  bool default_button = false;   // Enter presses it (unless the focus is on another button)
  bool cancel_button = false;    // Esc presses it
  bool auto_size = false;        // label: the box takes the size of its one-line text
  bool highlight_text = false;   // label: text in the system highlight colour (link look)
  // Label: text shown as it is, on one line, "&" as itself and a text too long
  // for the box ended with "...": for what the user typed or a service sent.
  bool literal_text = false;
  bool dim_text = false;         // label: in the system's colour of secondary text
  bool border = true;            // picture: sunken frame
  Rgb colour = 0;                // line colour
  int line_width = 1;            // line width in pixels at 96 DPI
  PictureKind picture = PictureKind::None;
  int resource_id = 0;           // picture: the bitmap or icon resource
  // What a screen reader says for a control that takes the focus, where no
  // label names it and its own text would not do (see form_accessibility.h).
  std::string accessible_name;
  // Text box lying over a letter of a label's sentence, which it stands for:
  // the label, and its text before that letter. The design's place is kept
  // while it covers the letter; in another language the box moves to it.
  ControlId over_letter_of;
  std::string text_before_letter;
  bool operator==(const ControlSpec&) const = default;
};

// Popup: a thin frame without caption, shown only under a control of another
// window (Form::ShowUnder), which keeps the focus: clicks on it never
// activate it. For a list that belongs to a text box.
enum class BorderStyle { Sizable, FixedDialog, Popup };
enum class CloseAction { Unload, Hide };

struct FormSpec {
  std::string name;                     // for reports: "search window", ...
  std::string caption;
  int client_width = 0;   // twips
  int client_height = 0;  // twips
  BorderStyle border = BorderStyle::Sizable;
  int icon_resource = 0;                // 0: no icon of its own
  bool taskbar_button = true;
  CloseAction close_action = CloseAction::Unload;
  // Unload hides the window instead of destroying it, and the next Load makes
  // it like new when the declaration is unchanged: for a window shown often,
  // which would otherwise make all its controls again at every showing.
  bool reuse_window = false;
  std::optional<TwipPoint> position;    // client origin on the screen; absent: the system chooses
  FontSpec font;                        // default font of the controls
  std::vector<ControlSpec> controls;    // in creation order
  bool operator==(const FormSpec&) const = default;
};

// Shift state of a key event, as a bit set.
namespace shift {
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
}  // namespace shift

inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 0x1B;
inline constexpr int kKeyDelete = 0x2E;
inline constexpr int kKeyUp = 0x26;
inline constexpr int kKeyDown = 0x28;

}  // namespace vexmira
