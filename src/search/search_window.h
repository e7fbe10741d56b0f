#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/form_backend.h"
#include "settings/phrase_history.h"
#include "search/engine_store.h"
#include "search/search_dispatch.h"
#include "search/search_window_layout.h"
#include "search/user_engine.h"
#include "suggestions/phrase_suggestions.h"

namespace vexmira {

// The search window: a phrase, six engine ticks, one tick per user engine
// (the list as stored when the window loads, as far as the policies let it be
// used) and per organisation's engine after them, two options and the usage
// counter. Loading restores the remembered choices; "Go!" or Enter in the
// phrase box stores them, runs one search and advances the counter.
class SearchWindow {
 public:
  // Runs on a click on the donation picture, with the window's handle.
  using PictureClick = std::function<void(WindowId owner)>;
  // Runs after a search whose browser did not start, with the browser's path,
  // so that the program can tell the user.
  using BrowserNotStarted = std::function<void(const std::string& browser)>;

  SearchWindow(FormBackend& forms, SearchServices& services,
               const SuggestionServices& suggestion_services, PictureClick on_picture_click = {},
               BrowserNotStarted on_browser_not_started = {});

  // The list of suggestions under the phrase box.
  PhraseSuggestions& suggestions() { return suggestions_; }

  // Show, Hide, Unload, id() and the controls. Closing the window unloads it;
  // its window is kept hidden and serves the next showing.
  FormOf<SearchControl>& form() { return form_; }

  // The stored list of user engines changed: a loaded window is made again
  // from it (shown again when it was visible).
  void EnginesChanged();

  // The click handler of "Go!"; Enter in the phrase box runs it too.
  void SearchClick();

  // Shows the window with the phrase selected, so that typing replaces it; a
  // phrase that was cut is said in the caption.
  void ShowWithPhrase(const std::string& phrase, bool cut);
  // The search "Go!" would run with `phrase` in the box and the other choices as
  // they stand (the remembered ones, when the window was not loaded yet); the
  // window stays as it was, shown or hidden.
  void SearchFor(const std::string& phrase);

 private:
  void LoadSteps();
  void ChooseWebSuggestions();
  void ShowPolicies();
  void KeyDown(int key_code, int shift_state);
  void StoreOptions();
  FormSpec Declaration();
  std::vector<bool> UserTicks() const;
  std::vector<UserEngine> ShownEngines() const;

  SearchServices& services_;
  PictureClick on_picture_click_;
  BrowserNotStarted on_browser_not_started_;
  FormOf<SearchControl> form_;
  StoredEngines user_engines_;
  StoredEngines org_engines_;
  PhraseHistory history_;
  HistoryWalk walk_;
  PhraseSuggestions suggestions_;
};

}  // namespace vexmira
