#include "suggestions/suggestion_list.h"

#include <string>

namespace vexmira {

SuggestionList::SuggestionList(FormBackend& forms, const Texts& texts, int width,
                               RowClick on_row_click)
    : texts_(texts),
      form_(SuggestionListSpec(texts, width), forms),
      on_row_click_(std::move(on_row_click)) {
  for (std::size_t row = 0; row < kMaxSuggestionRows; ++row) {
    auto clicked = [this, row] {
      if (row < rows_.size() && on_row_click_) on_row_click_(row);
    };
    form_.OnClick(PhraseLabel(row), clicked);
    form_.OnClick(TagLabel(row), clicked);
  }
}

void SuggestionList::Show(const Form& anchor, ControlId box, std::vector<SuggestionRow> rows,
                          const std::string& web_tag) {
  if (rows.size() > kMaxSuggestionRows) rows.resize(kMaxSuggestionRows);
  if (rows.empty()) {
    Close();
    return;
  }
  rows_ = std::move(rows);
  Highlight(-1);
  // The list outlives a change of language: it speaks the one in use now.
  form_.SetCaption(texts_[TextId::SuggestionListCaption]);
  const std::string history_tag = texts_[TextId::SuggestionHistoryTag];
  for (std::size_t row = 0; row < kMaxSuggestionRows; ++row) {
    const bool used = row < rows_.size();
    form_.SetText(PhraseLabel(row), used ? rows_[row].phrase : std::string());
    const bool history = used && rows_[row].source == SuggestionSource::History;
    form_.SetText(TagLabel(row), history ? history_tag : used ? web_tag : std::string());
  }
  form_.ShowUnder(anchor, box, static_cast<int>(rows_.size()) * kSuggestionRowHeight);
}

void SuggestionList::Close() {
  form_.Hide();
  rows_.clear();
  highlighted_ = -1;
}

void SuggestionList::Highlight(int row) {
  if (row < -1 || row >= static_cast<int>(rows_.size())) row = -1;
  for (std::size_t i = 0; i < kMaxSuggestionRows; ++i) {
    const int value = static_cast<int>(i) == row ? 1 : 0;
    form_.SetValue(PhraseLabel(i), value);
    form_.SetValue(TagLabel(i), value);
  }
  highlighted_ = row;
}

}  // namespace vexmira
