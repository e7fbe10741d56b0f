#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/form.h"
#include "platform/form_backend.h"
#include "search/engine_edit_window_layout.h"
#include "search/user_engine.h"

namespace vexmira {

// The form that adds or edits one user engine. OK checks the name, the
// address, the keyword and the suggestion address (when one is given), then
// asks the caller whether the engine fits its list; the form closes only when
// both agree, and otherwise says what is wrong.
class EngineEditWindow {
 public:
  // Nothing when the engine was taken, otherwise why not, as a sentence.
  using Accept = std::function<std::optional<std::string>(const UserEngine&)>;

  explicit EngineEditWindow(FormBackend& forms);

  FormOf<EngineEditControl>& form() { return form_; }

  // Shows the form holding `engine` (blank fields to add one).
  void Open(const UserEngine& engine, Accept accept);

  void OkClick();

 private:
  FormOf<EngineEditControl> form_;
  Accept accept_;
};

// The reason as a sentence: a capital first letter and a full stop.
std::string AsSentence(const std::string& reason);

}  // namespace vexmira
