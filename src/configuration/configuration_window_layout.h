#pragma once

#include "platform/form_declaration.h"

namespace vexmira {

// The declaration of the configuration window: caption, size and every control.
FormSpec ConfigurationWindowSpec();

inline constexpr char kConfigurationCaption[] = "Vexmira configuration";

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
};

}  // namespace vexmira
