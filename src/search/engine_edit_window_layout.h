#pragma once

#include "platform/form_declaration.h"
#include "texts/texts.h"

namespace vexmira {

// The declaration of the form that adds or edits one user engine.
FormSpec EngineEditWindowSpec(const Texts& texts);

// The edit form's controls, in the rows of its declaration (tab order).
enum class EngineEditControl {
  NameLabel,
  Name,
  TemplateLabel,
  Template,
  TemplateHint,
  KeywordLabel,
  Keyword,
  SuggestionLabel,
  Suggestion,
  SuggestionHint,
  Problem,
  Ok,
  Cancel,
};

}  // namespace vexmira
