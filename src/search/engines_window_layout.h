#pragma once

#include <string>

#include "platform/form_declaration.h"

namespace vexmira {

// The declaration of the engines window: the list of the user's engines and
// the buttons that change it. With a note (what the organisation set), the
// window grows by a line at the bottom that shows it; without, it has no such row.
FormSpec EnginesWindowSpec(const std::string& organisation_note = std::string());

inline constexpr char kEnginesCaption[] = "Vexmira search engines";
// The notes the window shows when the organisation set its engines.
inline constexpr char kOrgEnginesNote[] =
    "Set by your organisation: the engines marked so cannot be changed here.";
inline constexpr char kNoUserEnginesNote[] =
    "Set by your organisation: only its engines are used, and none can be added.";

// The engines window's controls, in the rows of its declaration (tab order).
enum class EnginesControl {
  ListLabel,
  List,
  Add,
  Edit,
  Remove,
  MoveUp,
  MoveDown,
  Try,
  Import,
  Export,
  Hint,
  Close,
  OrganisationNote,  // declared only when there is a note
};

}  // namespace vexmira
