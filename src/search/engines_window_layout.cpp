#include "search/engines_window_layout.h"

#include "resource_ids.h"

namespace vexmira {

FormSpec EnginesWindowSpec(const Texts& texts, const std::string& organisation_note) {
  using K = ControlKind;
  using C = EnginesControl;
  FormSpec spec{
      .name = "engines window",
      .caption = texts[TextId::EnginesCaption],
      .client_width = 7320,
      .client_height = 4560,
      .border = BorderStyle::FixedDialog,
      .icon_resource = IDI_VEXMIRA,
      .close_action = CloseAction::Unload,
  };
  // The buttons stand in one column to the right of the list, 450 twips apart.
  constexpr int kColumn = 5640;
  constexpr int kWidth = 1455;
  constexpr int kHeight = 375;
  auto button = [&](C id, TextId text, int row, int tab) {
    return ControlSpec{.kind = K::Button, .id = id, .text = texts[text],
                       .rect = {kColumn, 420 + row * 450, kWidth, kHeight}, .tab_index = tab};
  };
  spec.controls = {
      {.kind = K::Label, .id = C::ListLabel,
       .text = texts[TextId::EnginesListLabel], .label_for = C::List,
       .rect = {240, 120, 5175, 255}, .tab_index = 0},
      {.kind = K::ListBox, .id = C::List, .rect = {240, 420, 5175, 3240}, .tab_index = 1},
      button(C::Add, TextId::EnginesAdd, 0, 2),
      button(C::Edit, TextId::EnginesEdit, 1, 3),
      button(C::Remove, TextId::EnginesRemove, 2, 4),
      button(C::MoveUp, TextId::EnginesMoveUp, 3, 5),
      button(C::MoveDown, TextId::EnginesMoveDown, 4, 6),
      button(C::Try, TextId::EnginesTry, 5, 7),
      button(C::Import, TextId::EnginesImport, 6, 8),
      button(C::Export, TextId::EnginesExport, 7, 9),
      {.kind = K::Label, .id = C::Hint,
       .text = texts[TextId::EnginesHint],
       .rect = {240, 3840, 5175, 495}, .tab_index = 10},
  };
  ControlSpec close = button(C::Close, TextId::EnginesClose, 8, 11);
  close.rect.top = 4020;
  close.cancel_button = true;
  spec.controls.push_back(close);
  if (organisation_note.empty()) return spec;
  spec.client_height += 420;
  spec.controls.push_back({.kind = K::Label, .id = C::OrganisationNote, .text = organisation_note,
                           .rect = {240, 4500, 6855, 255}, .literal_text = true});
  return spec;
}

}  // namespace vexmira
