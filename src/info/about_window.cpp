#include "info/about_window.h"

#include <string>

#include "info/about_window_layout.h"
#include "info/program_version.h"
#include "info/system_info.h"
#include "info/web_links.h"

namespace vexmira {

AboutWindow::AboutWindow(FormBackend& forms, AboutServices services)
    : services_(services), form_(AboutWindowSpec(services.texts), forms) {
  form_.OnDeclare([this] { return AboutWindowSpec(services_.texts, PoliciesNote()); });
  form_.OnLoad([this] { LoadSteps(); });
  form_.OnClick(AboutControl::Ok, [this] { form_.Unload(); });
  form_.OnClick(AboutControl::SystemInfo, [this] { SysInfoClick(); });
  form_.OnClick(AboutControl::HomeLink,
                [this] { OpenWebLink(services_.shell, WebLink::Home, form_.id()); });
}

std::string AboutWindow::PoliciesNote() const {
  const std::vector<std::string> names = services_.policies.SetNames();
  return names.empty() ? std::string()
                       : Fill(services_.texts[TextId::PolicyAboutNote], {Joined(services_.texts, names)});
}

void AboutWindow::PoliciesChanged() {
  if (!form_.loaded() || PoliciesNote() == shown_note_) return;
  const bool visible = form_.visible();
  form_.Unload();
  if (visible) form_.Show();
}

void AboutWindow::LoadSteps() {
  shown_note_ = PoliciesNote();
  const Texts& texts = services_.texts;
  form_.SetCaption(Fill(texts[TextId::AboutCaptionNamed], {kProgramTitle}));
  const std::string numbers = std::to_string(kProgramVersion.major) + "." +
                              std::to_string(kProgramVersion.minor) + "." +
                              std::to_string(kProgramVersion.revision);
  form_.SetText(AboutControl::Version, Fill(texts[TextId::AboutVersion], {numbers}));
  form_.SetText(AboutControl::Title, kProgramTitle);
}

void AboutWindow::SysInfoClick() {
  StartSysInfo(services_.texts, services_.registry, services_.launcher, [this](const std::string& text) {
    services_.message_boxes.Show(form_.id(), text);
  });
}

}  // namespace vexmira
