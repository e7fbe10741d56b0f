#include "suggestions/suggestion_list_layout.h"

namespace vexmira {
namespace {

constexpr int kMargin = 60;
constexpr int kTagWidth = 900;

}  // namespace

FormSpec SuggestionListSpec(const Texts& texts, int width) {
  FormSpec spec{
      .name = "suggestion list",
      .caption = texts[TextId::SuggestionListCaption],
      .client_width = width,
      .client_height = static_cast<int>(kMaxSuggestionRows) * kSuggestionRowHeight,
      .border = BorderStyle::Popup,
      .taskbar_button = false,
      .close_action = CloseAction::Hide,
  };
  const int tag_left = width - kMargin - kTagWidth;
  for (std::size_t row = 0; row < kMaxSuggestionRows; ++row)
    spec.controls.push_back({.kind = ControlKind::Label,
                             .id = PhraseLabel(row),
                             .rect = {kMargin, static_cast<int>(row) * kSuggestionRowHeight,
                                      tag_left - kMargin, kSuggestionRowHeight},
                             .literal_text = true});
  for (std::size_t row = 0; row < kMaxSuggestionRows; ++row)
    spec.controls.push_back({.kind = ControlKind::Label,
                             .id = TagLabel(row),
                             .rect = {tag_left, static_cast<int>(row) * kSuggestionRowHeight,
                                      kTagWidth, kSuggestionRowHeight},
                             .literal_text = true,
                             .dim_text = true});
  return spec;
}

}  // namespace vexmira
