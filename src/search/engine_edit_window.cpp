#include "search/engine_edit_window.h"

#include <string_view>

namespace vexmira {
namespace {

using C = EngineEditControl;

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::string();
  const std::size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::string AsSentence(const Texts& texts, const EngineReason& reason) {
  std::string sentence = Say(texts, reason);
  if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z')
    sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
  const std::string full_stop = texts[TextId::EngineEditFullStop];
  if (!sentence.empty() && !sentence.ends_with(full_stop)) sentence += full_stop;
  return sentence;
}

EngineEditWindow::EngineEditWindow(FormBackend& forms, const Texts& texts)
    : texts_(texts), form_(EngineEditWindowSpec(texts), forms) {
  // Declared at each load, so it speaks the language chosen since.
  form_.OnDeclare([this] { return EngineEditWindowSpec(texts_); });
  form_.OnClick(C::Ok, [this] { OkClick(); });
  form_.OnClick(C::Cancel, [this] { form_.Unload(); });
}

void EngineEditWindow::Open(const UserEngine& engine, Accept accept) {
  // A form already open for another engine starts over with this one.
  form_.Unload();
  accept_ = std::move(accept);
  form_.SetText(C::Name, engine.name);
  form_.SetText(C::Template, engine.url_template);
  form_.SetText(C::Keyword, engine.keyword);
  form_.SetText(C::Suggestion, engine.suggestion_template);
  form_.SetText(C::Problem, "");
  form_.Show();
}

void EngineEditWindow::OkClick() {
  // Blanks around a field are a slip of the keyboard, not part of it.
  const UserEngine engine{Trimmed(form_.Text(C::Name)), Trimmed(form_.Text(C::Template)),
                          Trimmed(form_.Text(C::Keyword)), Trimmed(form_.Text(C::Suggestion))};
  std::optional<EngineReason> problem = UserEngineReason(engine);
  if (!problem && accept_) problem = accept_(engine);
  if (problem) {
    form_.SetText(C::Problem, AsSentence(texts_, *problem));
    return;
  }
  form_.Unload();
}

}  // namespace vexmira
