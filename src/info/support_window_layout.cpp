#include "info/support_window_layout.h"

namespace vexmira {

FormSpec SupportWindowSpec(const Texts& texts) {
  using K = ControlKind;
  FormSpec spec{
      .name = "support window",
      .caption = texts[TextId::SupportCaption],
      .client_width = 7725,
      .client_height = 4275,
      .border = BorderStyle::Sizable,
      .close_action = CloseAction::Unload,
  };
  // "Click here" has the lowest tab index of the controls that take the
  // focus, so the window opens with the focus on it.
  spec.controls = {
      {.kind = K::Button, .id = SupportControl::ClickHere, .text = texts[TextId::SupportClickHere],
       .rect = {4680, 2400, 2775, 855}, .font = FontSpec{.points = 15}, .tab_index = 1},
      {.kind = K::Label, .id = SupportControl::RecommendNow, .text = texts[TextId::SupportRecommendNow],
       .rect = {4680, 3480, 2775, 495}, .font = FontSpec{.points = 12}, .tab_index = 2},
      {.kind = K::Label, .id = SupportControl::Appeal, .text = texts[TextId::SupportAppeal],
       .rect = {240, 240, 7335, 2295}, .font = FontSpec{.points = 13.5}, .tab_index = 0},
  };
  return spec;
}

}  // namespace vexmira
