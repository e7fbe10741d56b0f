#pragma once

#include <string>

#include "platform/form_declaration.h"
#include "texts/texts.h"

namespace vexmira {

// The declaration of the engines window: the list of the user's engines and
// the buttons that change it. With a note (what the organisation set), the
// window grows by a line at the bottom that shows it; without, it has no such row.
// The notes it shows when the organisation set its engines are
// TextId::EnginesOrgNote and TextId::EnginesNoUserNote.
FormSpec EnginesWindowSpec(const Texts& texts,
                           const std::string& organisation_note = std::string());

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
