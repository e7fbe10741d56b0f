#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/form.h"
#include "platform/form_backend.h"
#include "search/engine_edit_window_layout.h"
#include "search/engine_reason.h"
#include "search/user_engine.h"
#include "texts/texts.h"

namespace vexmira {

// The form that adds or edits one user engine. OK checks the name, the
// address, the keyword and the suggestion address (when one is given), then
// asks the caller whether the engine fits its list; the form closes only when
// both agree, and otherwise says what is wrong.
class EngineEditWindow {
 public:
  // Nothing when the engine was taken, otherwise why not.
  using Accept = std::function<std::optional<EngineReason>(const UserEngine&)>;

  EngineEditWindow(FormBackend& forms, const Texts& texts);

  FormOf<EngineEditControl>& form() { return form_; }

  // Shows the form holding `engine` (blank fields to add one).
  void Open(const UserEngine& engine, Accept accept);

  void OkClick();

 private:
  const Texts& texts_;
  FormOf<EngineEditControl> form_;
  Accept accept_;
};

// The reason as a sentence in the user's language: a capital first letter
// (where the language has capitals) and its full stop.
std::string AsSentence(const Texts& texts, const EngineReason& reason);

}  // namespace vexmira
