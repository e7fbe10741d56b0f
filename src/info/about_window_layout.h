#pragma once

#include <string>

#include "platform/form_declaration.h"
#include "texts/texts.h"

namespace vexmira {

// The declaration of the about window: caption, size, place and every control.
// With a note (the policies in force), a line under the rule shows it; without,
// there is no such row.
FormSpec AboutWindowSpec(const Texts& texts, const std::string& policies_note = std::string());

// The about window's controls, in the rows of its declaration.
enum class AboutControl {
  Icon,
  Ok,
  SystemInfo,
  HomeLink,
  RuleShadow,
  Description,
  Title,
  RuleHighlight,
  Version,
  PoliciesNote,  // declared only when there is a note
};

}  // namespace vexmira
