#include "search/engine_edit_window_layout.h"

#include "resource_ids.h"

namespace vexmira {

FormSpec EngineEditWindowSpec(const Texts& texts) {
  using K = ControlKind;
  using C = EngineEditControl;
  FormSpec spec{
      .name = "engine edit window",
      .caption = texts[TextId::EngineEditCaption],
      .client_width = 7320,
      .client_height = 4260,
      .border = BorderStyle::FixedDialog,
      .icon_resource = IDI_VEXMIRA,
      .close_action = CloseAction::Unload,
  };
  // Labels stand left of their boxes and name them: Alt and a label's letter
  // reaches its box. The problem line sits above the buttons.
  spec.controls = {
      {.kind = K::Label, .id = C::NameLabel, .text = texts[TextId::EngineEditNameLabel], .label_for = C::Name,
       .rect = {240, 255, 1215, 255}, .tab_index = 0},
      {.kind = K::TextBox, .id = C::Name, .rect = {1560, 210, 5520, 315}, .tab_index = 1},
      {.kind = K::Label, .id = C::TemplateLabel, .text = texts[TextId::EngineEditAddressLabel], .label_for = C::Template,
       .rect = {240, 735, 1215, 255}, .tab_index = 2},
      {.kind = K::TextBox, .id = C::Template, .rect = {1560, 690, 5520, 315}, .tab_index = 3},
      {.kind = K::Label, .id = C::TemplateHint,
       .text = texts[TextId::EngineEditAddressHint],
       .rect = {1560, 1065, 5520, 255}, .tab_index = 4},
      {.kind = K::Label, .id = C::KeywordLabel, .text = texts[TextId::EngineEditKeywordLabel], .label_for = C::Keyword,
       .rect = {240, 1515, 1215, 255}, .tab_index = 5},
      {.kind = K::TextBox, .id = C::Keyword, .rect = {1560, 1470, 1695, 315}, .tab_index = 6},
      {.kind = K::Label, .id = C::SuggestionLabel, .text = texts[TextId::EngineEditSuggestionLabel],
       .label_for = C::Suggestion, .rect = {240, 1995, 1215, 255}, .tab_index = 7},
      {.kind = K::TextBox, .id = C::Suggestion, .rect = {1560, 1950, 5520, 315}, .tab_index = 8},
      {.kind = K::Label, .id = C::SuggestionHint,
       .text = texts[TextId::EngineEditSuggestionHint],
       .rect = {1560, 2325, 5520, 255}, .tab_index = 9},
      {.kind = K::Label, .id = C::Problem, .rect = {240, 2730, 6840, 735}, .tab_index = 10},
      {.kind = K::Button, .id = C::Ok, .text = texts[TextId::EngineEditOk], .rect = {4320, 3660, 1275, 375},
       .tab_index = 11, .default_button = true},
      {.kind = K::Button, .id = C::Cancel, .text = texts[TextId::EngineEditCancel], .rect = {5805, 3660, 1275, 375},
       .tab_index = 12, .cancel_button = true},
  };
  return spec;
}

}  // namespace vexmira
