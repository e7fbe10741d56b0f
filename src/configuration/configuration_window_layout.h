#pragma once

#include "platform/form_declaration.h"

namespace vexmira {

class Texts;

// The declaration of the configuration window: caption, size and every control,
// in the language of `texts`.
FormSpec ConfigurationWindowSpec(const Texts& texts);

// The configuration window's controls, in the rows of its declaration (tab order).
enum class ConfigurationControl {
  ExitHint,
  SearchHotkeySentence,
  Ok,
  LoadWithWindows,
  SearchLetter,
  SecondHotkeySentence,
  SecondLetter,
  Cancel,
  BrowserPath,
  BrowserPathLabel,
  SelectManually,
  Heading,
  BrowserListLabel,
  BrowserList,
  PrivateWindow,
  NewWindow,
  WindowOptionsReason,
  Engines,
  SelectionHotkeySentence,
  SelectionLetter,
  SelectionAtOnce,
  RememberPhrases,
  SuggestionsLabel,
  SuggestionSource,
  SuggestionsNote,
  PolicyNote,
  AppearanceLabel,
  Appearance,
  LanguageLabel,
  Language,
};

}  // namespace vexmira
