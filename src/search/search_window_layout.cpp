#include "search/search_window_layout.h"

#include <array>

#include "resource_ids.h"
#include "search/search_engines.h"

namespace vexmira {

FormSpec SearchWindowSpec(const Texts& texts, const std::vector<std::string>& user_engine_names) {
  using K = ControlKind;
  using C = SearchControl;
  const FontSpec heading{.points = 13.5, .bold = true};
  const FontSpec go{.points = 12, .bold = true};

  FormSpec spec{
      .name = "search window",
      .caption = texts[TextId::SearchCaption],
      .client_width = 8025,
      .client_height = 3870,
      .border = BorderStyle::Sizable,
      .close_action = CloseAction::Unload,
      .reuse_window = true,
  };
  spec.controls = {
      {.kind = K::Label, .id = C::Heading, .text = texts[TextId::SearchHeading],
       .rect = {240, 240, 1815, 495}, .font = heading, .tab_index = 0},
      // Its contents, searched for and stored as they are: not a caption.
      {.kind = K::TextBox, .id = C::Phrase, .text = "Search phrase",
       .rect = {2040, 240, 4695, 495}, .tab_index = 1,
       .accessible_name = texts[TextId::SearchPhraseName]},
      {.kind = K::Button, .id = C::Go, .text = texts[TextId::SearchGo],
       .rect = {6840, 240, 975, 495}, .font = go, .tab_index = 2},
  };
  // The engine boxes follow the engine table, row by row. Where a box reaches
  // into its right-hand neighbour the layout ends it at the neighbour's edge.
  constexpr std::array<TwipRect, kEngineCount> kEngineRects{{
      {240, 1080, 855, 495},
      {1440, 1200, 1095, 255},
      {2640, 1200, 1335, 255},
      {3720, 1200, 1935, 255},
      {5520, 1200, 1455, 195},
      {6600, 1200, 1215, 195},
  }};
  for (std::size_t i = 0; i < kEngineCount; ++i) {
    spec.controls.push_back({.kind = K::CheckBox,
                             .id = EngineBox(i),
                             .text = std::string(kSearchEngines[i].caption),
                             .rect = kEngineRects[i],
                             .tab_index = 3 + static_cast<int>(i),
                             .value = i == 0 ? 1 : 0});  // only Google ticked at first
  }
  const std::vector<ControlSpec> rest = {
      {.kind = K::CheckBox, .id = C::KillBrowser,
       .text = texts[TextId::SearchKillBrowser],
       .rect = {240, 3360, 4215, 195}, .tab_index = 9},
      {.kind = K::CheckBox, .id = C::Remember,
       .text = texts[TextId::SearchRemember], .rect = {4800, 3360, 3135, 255},
       .tab_index = 10},
      {.kind = K::Label, .id = C::CounterLabel, .text = texts[TextId::SearchCounterLabel],
       .rect = {360, 1800, 2175, 375}, .tab_index = 11},
      {.kind = K::TextBox, .id = C::Counter, .text = "Text1",
       .rect = {2520, 1800, 375, 285}, .tab_index = 12,
       .accessible_name = texts[TextId::SearchCounterName]},
      {.kind = K::Label, .id = C::TimesLabel, .text = texts[TextId::SearchTimesLabel], .rect = {3000, 1800, 975, 375},
       .tab_index = 13},
      {.kind = K::Label, .id = C::DonationLabel, .text = texts[TextId::SearchDonationLabel],
       .rect = {360, 2160, 3255, 375}, .tab_index = 14},
      {.kind = K::Picture, .id = C::Donation, .rect = {3960, 1800, 3495, 1215},
       .tab_index = 15, .picture = PictureKind::Bitmap, .resource_id = IDB_DONATION},
      // Empty unless an organisation's policy greys some of the boxes.
      {.kind = K::Label, .id = C::PolicyNote, .rect = {240, 3600, 7695, 255}, .tab_index = 16},
  };
  spec.controls.insert(spec.controls.end(), rest.begin(), rest.end());

  // User engine rows start under the six and push everything from the
  // counter line down; their boxes take the focus right after the six.
  const int users = static_cast<int>(user_engine_names.size());
  if (users == 0) return spec;
  const int rows = (users + static_cast<int>(kEngineCount) - 1) / static_cast<int>(kEngineCount);
  constexpr int kFirstRowTop = 1620;
  constexpr int kMovedFrom = 1800;  // the counter line, the first control below the six
  const int grown = rows * kUserEngineRowHeight;
  for (ControlSpec& control : spec.controls) {
    if (control.rect.top >= kMovedFrom) control.rect.top += grown;
    if (control.tab_index > 3 + static_cast<int>(kEngineCount) - 1) control.tab_index += users;
  }
  spec.client_height += grown;
  for (int i = 0; i < users; ++i) {
    const std::size_t column = static_cast<std::size_t>(i) % kEngineCount;
    const int row = i / static_cast<int>(kEngineCount);
    spec.controls.push_back({.kind = K::CheckBox,
                             .id = UserEngineBox(static_cast<std::size_t>(i)),
                             .text = user_engine_names[static_cast<std::size_t>(i)],
                             .rect = {kEngineRects[column].left,
                                      kFirstRowTop + row * kUserEngineRowHeight,
                                      kEngineRects[column].width, 255},
                             .tab_index = 3 + static_cast<int>(kEngineCount) + i});
  }
  return spec;
}

}  // namespace vexmira
