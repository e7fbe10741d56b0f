#pragma once

#include <functional>
#include <vector>

#include "platform/form.h"
#include "platform/form_backend.h"
#include "suggestions/suggestion_list_layout.h"
#include "suggestions/suggestion_rows.h"
#include "texts/texts.h"

namespace vexmira {

// The popup under a text box that shows suggestion rows, one of them maybe
// highlighted. It never takes the focus: the keys stay with the box.
class SuggestionList {
 public:
  // A click on a row, with its place in the rows shown.
  using RowClick = std::function<void(std::size_t row)>;

  // `width`: the box's width in twips, which the rows are laid out for.
  SuggestionList(FormBackend& forms, const Texts& texts, int width, RowClick on_row_click);

  // Shows the rows under the box (nothing highlighted), a web row tagged with
  // the name of the engine it came from; no rows closes the list.
  void Show(const Form& anchor, ControlId box, std::vector<SuggestionRow> rows,
            const std::string& web_tag = "");
  void Close();
  bool open() const { return form_.visible(); }
  const std::vector<SuggestionRow>& rows() const { return rows_; }
  // The highlighted row; -1: none.
  int highlighted() const { return highlighted_; }
  void Highlight(int row);

  FormOf<SuggestionControl>& form() { return form_; }

 private:
  const Texts& texts_;
  FormOf<SuggestionControl> form_;
  RowClick on_row_click_;
  std::vector<SuggestionRow> rows_;
  int highlighted_ = -1;
};

}  // namespace vexmira
