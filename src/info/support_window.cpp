#include "info/support_window.h"

#include "info/support_window_layout.h"
#include "info/web_links.h"

namespace vexmira {

SupportWindow::SupportWindow(FormBackend& forms, Shell& shell, const Texts& texts)
    : shell_(shell), form_(SupportWindowSpec(texts), forms) {
  form_.OnDeclare([&texts] { return SupportWindowSpec(texts); });
  form_.OnClick(SupportControl::ClickHere,
                [this] { OpenWebLink(shell_, WebLink::Recommendation, form_.id()); });
}

}  // namespace vexmira
