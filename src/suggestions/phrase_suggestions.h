#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/form_backend.h"
#include "settings/phrase_history.h"
#include "suggestions/suggestion_list.h"
#include "suggestions/web_suggestions.h"
#include "texts/texts.h"

namespace vexmira {

// Suggestions for a phrase box while the user types: the list under the box,
// its rows (past phrases at once, a search engine's suggestions when the user
// chose one and they come), and the keys that move through it. The box's window passes on what
// the user types and the keys pressed in the box; what the box must show comes
// back from KeyDown.
class PhraseSuggestions {
 public:
  // A click on a row: search for its phrase.
  using Pick = std::function<void(const std::string& phrase)>;

  PhraseSuggestions(FormBackend& forms, const Texts& texts, const Form& window, ControlId box,
                    int box_width, PhraseHistory& history, const SuggestionServices& services,
                    Pick on_pick);

  // The engine whose suggestions join the rows, by the name its rows show;
  // an empty `address_for` turns them off.
  void SetWebSource(std::string name, WebSuggestions::AddressFor address_for);
  // A new showing of the window.
  void Opened() { web_.ForgetFailures(); }

  // The user changed the box's text.
  void Typed(const std::string& text);

  struct KeyOutcome {
    bool taken = false;               // the key was the list's: nothing else acts on it
    std::optional<std::string> show;  // the text the box shows now
  };
  KeyOutcome KeyDown(int key_code, int shift_state);

  bool open() const { return list_.open(); }
  void Close();
  // The history changed elsewhere (a search added a phrase): read it again when needed.
  void HistoryChanged() { phrases_.reset(); }

  SuggestionList& list() { return list_; }

 private:
  void ShowRowsFor(const std::string& text);
  std::optional<std::string> Move(int by);
  KeyOutcome RemoveHighlighted();
  void WebAnswered(const std::vector<std::string>& suggestions);
  void ShowRows(std::vector<SuggestionRow> rows);

  const Form& window_;
  ControlId box_;
  PhraseHistory& history_;
  Pick on_pick_;
  SuggestionList list_;
  std::string typed_;
  std::optional<std::vector<std::string>> phrases_;  // the history, read once per change
  std::vector<SuggestionRow> history_rows_;          // for what was typed
  std::vector<std::string> web_suggestions_;         // for what was typed
  std::string web_name_;
  WebSuggestions web_;
};

}  // namespace vexmira
