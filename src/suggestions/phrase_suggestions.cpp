#include "suggestions/phrase_suggestions.h"

#include "suggestions/suggestion_rows.h"

namespace vexmira {

PhraseSuggestions::PhraseSuggestions(FormBackend& forms, const Texts& texts, const Form& window,
                                     ControlId box, int box_width, PhraseHistory& history,
                                     const SuggestionServices& services, Pick on_pick)
    : window_(window),
      box_(box),
      history_(history),
      on_pick_(std::move(on_pick)),
      list_(forms, texts, box_width, [this](std::size_t row) {
        const std::string phrase = list_.rows()[row].phrase;
        Close();
        if (on_pick_) on_pick_(phrase);
      }),
      web_(services, [this](const std::vector<std::string>& suggestions) {
        WebAnswered(suggestions);
      }) {}

void PhraseSuggestions::SetWebSource(std::string name, WebSuggestions::AddressFor address_for) {
  web_name_ = std::move(name);
  web_.SetSource(std::move(address_for));
}

void PhraseSuggestions::Close() {
  list_.Close();
  web_.Stop();
}

void PhraseSuggestions::Typed(const std::string& text) {
  typed_ = text;
  web_suggestions_.clear();  // they were for another text
  ShowRowsFor(text);
  web_.Typed(text);
}

void PhraseSuggestions::ShowRowsFor(const std::string& text) {
  if (!phrases_) phrases_ = history_.Phrases();
  history_rows_ = HistoryRows(*phrases_, text);
  ShowRows(MergedRows(history_rows_, web_suggestions_, text));
}

void PhraseSuggestions::ShowRows(std::vector<SuggestionRow> rows) {
  list_.Show(window_, box_, std::move(rows), web_name_);
}

// Rows that come while the user is on one keep that one highlighted.
void PhraseSuggestions::WebAnswered(const std::vector<std::string>& suggestions) {
  const int highlighted = list_.highlighted();
  const std::string chosen =
      highlighted >= 0 ? list_.rows()[static_cast<std::size_t>(highlighted)].phrase : "";
  web_suggestions_ = suggestions;
  ShowRows(MergedRows(history_rows_, web_suggestions_, typed_));
  for (std::size_t i = 0; highlighted >= 0 && i < list_.rows().size(); ++i)
    if (list_.rows()[i].phrase == chosen) list_.Highlight(static_cast<int>(i));
}

PhraseSuggestions::KeyOutcome PhraseSuggestions::KeyDown(int key_code, int shift_state) {
  if (!list_.open()) return {};
  switch (key_code) {
    case kKeyDown:
      return {true, Move(+1)};
    case kKeyUp:
      return {true, Move(-1)};
    case kKeyEscape:
      Close();
      return {true, std::nullopt};
    case kKeyDelete:
      if (shift_state == shift::kShift) return RemoveHighlighted();
      return {};
    case kKeyReturn:
      Close();  // the search goes on with the box's text
      return {};
    default:
      return {};
  }
}

// Down from the box goes to the first row, Up from the first row back to
// what was typed; Up from the box to the last row. The list does not wrap.
std::optional<std::string> PhraseSuggestions::Move(int by) {
  const int count = static_cast<int>(list_.rows().size());
  const int now = list_.highlighted();
  int next = now + by;
  if (now < 0 && by < 0) next = count - 1;
  if (next >= count) return std::nullopt;
  list_.Highlight(next);
  if (next < 0) return typed_;
  return list_.rows()[static_cast<std::size_t>(next)].phrase;
}

PhraseSuggestions::KeyOutcome PhraseSuggestions::RemoveHighlighted() {
  const int row = list_.highlighted();
  if (row < 0) return {};
  const SuggestionRow& chosen = list_.rows()[static_cast<std::size_t>(row)];
  if (chosen.source != SuggestionSource::History) return {true, std::nullopt};
  history_.Remove(chosen.phrase);
  phrases_.reset();
  ShowRowsFor(typed_);
  return {true, typed_};
}

}  // namespace vexmira
