#include "configuration/configuration_window_layout.h"

#include "resource_ids.h"
#include "texts/texts.h"

namespace vexmira {

namespace {
// The sentence's text before its hotkey letter, where the letter box lies.
std::string TextBeforeLetter(const std::string& sentence) {
  return sentence.substr(0, sentence.find("{1}"));
}
}  // namespace

FormSpec ConfigurationWindowSpec(const Texts& texts) {
  using K = ControlKind;
  using C = ConfigurationControl;
  const FontSpec sentence{.points = 13.5};
  const FontSpec heading{.points = 17.25};

  FormSpec spec{
      .name = "configuration window",
      .caption = texts[TextId::ConfigCaption],
      .client_width = 8580,
      .client_height = 8205,
      .border = BorderStyle::FixedDialog,
      .icon_resource = IDI_VEXMIRA,
      // Closing hides: the window lives for the whole run (see Application).
      .close_action = CloseAction::Hide,
  };
  // In tab order, which users of the window have always known: the focus
  // starts on OK. The letter boxes share the top of their sentences and begin
  // where the S of "Ctrl+Alt+S" falls; the backend stacks labels under every
  // control that takes the focus, so each box hides that S and shows its own letter.
  spec.controls = {
      {.kind = K::Label, .id = C::ExitHint, .text = texts[TextId::ConfigExitHint],
       .rect = {240, 7320, 2340, 360}, .font = sentence, .tab_index = 0, .auto_size = true},
      {.kind = K::Label, .id = C::SearchHotkeySentence,
       .text = Fill(texts[TextId::ConfigSearchHotkeySentence], {"S"}),
       .rect = {240, 720, 6315, 360}, .font = sentence, .tab_index = 1, .auto_size = true},
      {.kind = K::Button, .id = C::Ok, .text = texts[TextId::ConfigOk], .rect = {5760, 5640, 1245, 495},
       .tab_index = 2},
      {.kind = K::CheckBox, .id = C::LoadWithWindows, .text = texts[TextId::ConfigLoadWithWindows],
       .rect = {240, 5760, 3135, 135}, .tab_index = 3},
      {.kind = K::TextBox, .id = C::SearchLetter, .text = "S", .rect = {2040, 720, 255, 285},
       .tab_index = 4, .accessible_name = texts[TextId::ConfigSearchLetterName],
       .over_letter_of = C::SearchHotkeySentence,
       .text_before_letter = TextBeforeLetter(texts[TextId::ConfigSearchHotkeySentence])},
      {.kind = K::Label, .id = C::SecondHotkeySentence, .text = Fill(texts[TextId::ConfigSecondHotkeySentence], {"S"}),
       .rect = {240, 1200, 3795, 360}, .font = sentence, .tab_index = 5, .auto_size = true},
      {.kind = K::TextBox, .id = C::SecondLetter, .text = "E", .rect = {2040, 1200, 255, 285},
       .tab_index = 6, .accessible_name = texts[TextId::ConfigSecondLetterName],
       .over_letter_of = C::SecondHotkeySentence,
       .text_before_letter = TextBeforeLetter(texts[TextId::ConfigSecondHotkeySentence])},
      {.kind = K::Button, .id = C::Cancel, .text = texts[TextId::ConfigCancel], .rect = {7200, 5640, 1245, 495},
       .tab_index = 7},
      {.kind = K::TextBox, .id = C::BrowserPath, .text = "Text1",
       .rect = {1680, 4920, 4575, 375}, .tab_index = 8},
      {.kind = K::Label, .id = C::BrowserPathLabel, .text = texts[TextId::ConfigBrowserPathLabel],
       .label_for = C::BrowserPath, .rect = {240, 4920, 1335, 255}, .tab_index = 9},
      {.kind = K::Button, .id = C::SelectManually, .text = texts[TextId::ConfigSelectManually],
       .rect = {6480, 4800, 1965, 615}, .tab_index = 10},
      {.kind = K::Label, .id = C::Heading, .text = texts[TextId::ConfigHeading],
       .rect = {240, 120, 6705, 435}, .font = heading, .tab_index = 11, .auto_size = true},
      {.kind = K::Label, .id = C::BrowserListLabel, .text = texts[TextId::ConfigBrowserListLabel],
       .rect = {240, 2280, 3675, 360}, .font = sentence, .tab_index = 12, .auto_size = true},
      {.kind = K::ListBox, .id = C::BrowserList, .rect = {360, 2880, 3495, 1620},
       .tab_index = 13},
      // Right of the list; the reason says why a box is greyed for the browser in the path box.
      {.kind = K::CheckBox, .id = C::PrivateWindow, .text = texts[TextId::ConfigPrivateWindow],
       .rect = {4200, 2880, 4200, 255}, .tab_index = 14},
      {.kind = K::CheckBox, .id = C::NewWindow, .text = texts[TextId::ConfigNewWindow],
       .rect = {4200, 3240, 4200, 255}, .tab_index = 15},
      {.kind = K::Label, .id = C::WindowOptionsReason, .rect = {4200, 3600, 4200, 255},
       .tab_index = 16},
      // Opens the window of the user's own search engines.
      {.kind = K::Button, .id = C::Engines, .text = texts[TextId::ConfigEngines], .rect = {4200, 4080, 1965, 375},
       .tab_index = 17},
      // The third sentence takes the place "Press ALT+I to exit" had; that hint
      // moved under the options, which grew the window downwards.
      {.kind = K::Label, .id = C::SelectionHotkeySentence,
       .text = Fill(texts[TextId::ConfigSelectionHotkeySentence], {"F"}),
       .rect = {240, 1680, 5655, 360}, .font = sentence, .tab_index = 18, .auto_size = true},
      {.kind = K::TextBox, .id = C::SelectionLetter, .text = "H", .rect = {2040, 1680, 255, 285},
       .tab_index = 19, .accessible_name = texts[TextId::ConfigSelectionLetterName],
       .over_letter_of = C::SelectionHotkeySentence,
       .text_before_letter = TextBeforeLetter(texts[TextId::ConfigSelectionHotkeySentence])},
      {.kind = K::CheckBox, .id = C::SelectionAtOnce, .text = texts[TextId::ConfigSelectionAtOnce],
       .rect = {240, 6360, 3735, 255}, .tab_index = 20},
      {.kind = K::CheckBox, .id = C::RememberPhrases, .text = texts[TextId::ConfigRememberPhrases],
       .rect = {240, 6780, 3735, 255}, .tab_index = 21},
      // Web suggestions, off unless the user picks an engine; the note says
      // what turning them on sends.
      {.kind = K::Label, .id = C::SuggestionsLabel, .text = texts[TextId::ConfigSuggestionsLabel],
       .rect = {4200, 6390, 1455, 255}, .tab_index = 22},
      {.kind = K::DropDownList, .id = C::SuggestionSource, .rect = {5760, 6330, 2685, 1800},
       .tab_index = 23},
      {.kind = K::Label, .id = C::SuggestionsNote,
       .text = texts[TextId::ConfigSuggestionsNote], .rect = {4200, 6780, 4245, 255},
       .tab_index = 24},
      // Empty unless an organisation's policy sets some of the choices, which show greyed.
      {.kind = K::Label, .id = C::PolicyNote, .rect = {4200, 7740, 4245, 255}, .tab_index = 25},
      // System, Light or Dark, in the order of ThemeChoice; under the suggestions.
      {.kind = K::Label, .id = C::AppearanceLabel, .text = texts[TextId::ConfigAppearanceLabel],
       .rect = {4200, 7260, 1455, 255}, .tab_index = 26},
      {.kind = K::DropDownList, .id = C::Appearance, .rect = {5760, 7200, 2685, 1200},
       .tab_index = 27},
      // "Windows", then each language by its own name; left of the policy note,
      // under the hint, so the window keeps its height.
      {.kind = K::Label, .id = C::LanguageLabel, .text = texts[TextId::ConfigLanguageLabel],
       .label_for = C::Language, .rect = {240, 7800, 1335, 255}, .tab_index = 28},
      {.kind = K::DropDownList, .id = C::Language, .rect = {1680, 7740, 2400, 2400},
       .tab_index = 29},
  };
  return spec;
}

}  // namespace vexmira
