#include "info/about_window_layout.h"

#include "info/web_links.h"
#include "resource_ids.h"

namespace vexmira {

FormSpec AboutWindowSpec(const Texts& texts, const std::string& policies_note) {
  using K = ControlKind;
  using C = AboutControl;
  const FontSpec link_font{.underline = true};

  FormSpec spec{
      .name = "about window",
      .caption = texts[TextId::AboutCaption],
      .client_width = 5730,
      .client_height = 3555,
      .border = BorderStyle::FixedDialog,
      .icon_resource = IDI_VEXMIRA,
      .taskbar_button = false,
      .close_action = CloseAction::Unload,
      .position = TwipPoint{2340, 1935},
  };
  spec.controls = {
      {.kind = K::Picture, .id = C::Icon, .rect = {240, 240, 480, 480},
       .tab_index = 1, .border = false, .picture = PictureKind::Icon,
       .resource_id = IDI_VEXMIRA},
      {.kind = K::Button, .id = C::Ok, .text = texts[TextId::AboutOk],
       .rect = {4245, 2625, 1260, 345}, .tab_index = 0, .default_button = true,
       .cancel_button = true},
      {.kind = K::Button, .id = C::SystemInfo, .text = texts[TextId::AboutSystemInfo],
       .rect = {4260, 3075, 1245, 345}, .tab_index = 2},
      {.kind = K::Label, .id = C::HomeLink,
       .text = WebLinkTargetOf(WebLink::Home).address, .rect = {1080, 1440, 3975, 375},
       .font = link_font, .tab_index = 6, .highlight_text = true},
      // A grey line over a white one, one pixel lower: an etched rule.
      {.kind = K::Line, .id = C::RuleShadow, .from = {90, 2445}, .to = {5654, 2445},
       .colour = MakeRgb(128, 128, 128), .line_width = 1},
      // The description's box ends where the link begins: reaching into it, the
      // box would paint over the top of the link's text. One line fits.
      {.kind = K::Label, .id = C::Description,
       .text = texts[TextId::AboutDescription], .rect = {1050, 1125, 3885, 315},
       .tab_index = 3},
      {.kind = K::Label, .id = C::Title, .rect = {1050, 240, 3885, 480},
       .tab_index = 4},
      {.kind = K::Line, .id = C::RuleHighlight, .from = {105, 2460}, .to = {5654, 2460},
       .colour = MakeRgb(255, 255, 255), .line_width = 2},
      {.kind = K::Label, .id = C::Version, .rect = {1050, 780, 3885, 225},
       .tab_index = 5},
  };
  if (policies_note.empty()) return spec;
  // Left of the buttons, as many lines as the names need.
  spec.controls.push_back({.kind = K::Label, .id = C::PoliciesNote, .text = policies_note,
                           .rect = {240, 2595, 3840, 855}});
  return spec;
}

}  // namespace vexmira
