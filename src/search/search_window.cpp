#include "search/search_window.h"

#include <algorithm>
#include <exception>
#include <string>

#include "search/engine_store.h"
#include "search/search_window_layout.h"
#include "search/selection_capture.h"
#include "search/suggestion_sources.h"
#include "search/usage_counter.h"
#include "settings/number_text.h"
#include "settings/settings_keys.h"

namespace vexmira {
namespace {

// A stored tick as a check box value; anything but 0, 1 or 2 leaves the box clear.
int CheckValueOf(const std::string& stored) {
  const std::int64_t value = WholeNumberOf(stored);
  return value >= 0 && value <= 2 ? static_cast<int>(value) : 0;
}

}  // namespace

SearchWindow::SearchWindow(FormBackend& forms, SearchServices& services,
                           const SuggestionServices& suggestion_services,
                           PictureClick on_picture_click,
                           BrowserNotStarted on_browser_not_started)
    : services_(services),
      on_picture_click_(std::move(on_picture_click)),
      on_browser_not_started_(std::move(on_browser_not_started)),
      form_(SearchWindowSpec(services.texts), forms),
      history_(services.settings, services.reports, services.policies.values),
      suggestions_(forms, services.texts, form_, SearchControl::Phrase,
                   SearchWindowSpec(services.texts).controls[static_cast<int>(SearchControl::Phrase)].rect.width,
                   history_, suggestion_services, [this](const std::string& phrase) {
                     form_.SetText(SearchControl::Phrase, phrase);
                     SearchClick();
                   }) {
  form_.OnDeclare([this] { return Declaration(); });
  form_.OnLoad([this] { LoadSteps(); });
  // The list belongs to the box: it goes when the window does or moves away.
  form_.OnUnload([this] { suggestions_.Close(); });
  form_.OnDeactivate([this] { suggestions_.Close(); });
  form_.OnMove([this] { suggestions_.Close(); });
  form_.OnChange(SearchControl::Phrase,
                 [this] { suggestions_.Typed(form_.Text(SearchControl::Phrase)); });
  form_.TakeEscapeWhile(SearchControl::Phrase, [this] { return suggestions_.open(); });
  form_.OnClick(SearchControl::Go, [this] { SearchClick(); });
  form_.OnKeyDown(SearchControl::Phrase,
                  [this](int key_code, int shift_state) { KeyDown(key_code, shift_state); });
  form_.OnClick(SearchControl::Donation, [this] {
    if (on_picture_click_) on_picture_click_(form_.id());
  });
}

FormSpec SearchWindow::Declaration() {
  const ActivePolicies& policies = services_.policies;
  // Not even read while they are not allowed: nothing of theirs is reported.
  user_engines_ = policies.user_engines_allowed()
                      ? UsableUserEngines(LoadStoredEngines(services_.settings, services_.reports),
                                          policies, services_.reports)
                      : StoredEngines{};
  org_engines_ = policies.org_engines;
  std::vector<std::string> names;
  for (const UserEngine& engine : ShownEngines()) names.push_back(engine.name);
  return SearchWindowSpec(services_.texts, names);
}

// The user's engines, then the organisation's: the order of their boxes.
std::vector<UserEngine> SearchWindow::ShownEngines() const {
  std::vector<UserEngine> engines = user_engines_.engines;
  engines.insert(engines.end(), org_engines_.engines.begin(), org_engines_.engines.end());
  return engines;
}

std::vector<bool> SearchWindow::UserTicks() const {
  std::vector<bool> ticks;
  const std::size_t shown = user_engines_.engines.size() + org_engines_.engines.size();
  for (std::size_t i = 0; i < shown; ++i) ticks.push_back(form_.Value(UserEngineBox(i)) == 1);
  return ticks;
}

void SearchWindow::LoadSteps() {
  walk_.Reset();
  suggestions_.HistoryChanged();
  suggestions_.Opened();
  ChooseWebSuggestions();
  SettingsStore& store = services_.settings;
  const std::string remember = store.Read(settings::kRemember, settings::kRememberFlag);
  if (WholeNumberOf(remember) == 1) {
    form_.SetValue(SearchControl::Remember, CheckValueOf(remember));
    for (std::size_t i = 0; i < kEngineCount; ++i)
      form_.SetValue(EngineBox(i), CheckValueOf(store.Read(
                                       settings::kRemember, std::string(kSearchEngines[i].settings_key))));
    form_.SetValue(SearchControl::KillBrowser,
                   CheckValueOf(store.Read(settings::kRemember, settings::kKillBrowser)));
    form_.SetText(SearchControl::Phrase, store.Read(settings::kRemember, settings::kSearch));
    std::vector<bool> ticks = RememberedEngineTicks(store, user_engines_.numbers);
    const std::vector<bool> org_ticks =
        RememberedEngineTicks(store, org_engines_.numbers, settings::kOrgEngineTickPrefix);
    ticks.insert(ticks.end(), org_ticks.begin(), org_ticks.end());
    for (std::size_t i = 0; i < ticks.size(); ++i)
      form_.SetValue(UserEngineBox(i), ticks[i] ? 1 : 0);
  }
  form_.SetText(SearchControl::Counter,
                CounterTextFromStored(store.Read(settings::kDefault, settings::kRan)));
  ShowPolicies();
}

// What the organisation turned off shows clear and greyed.
void SearchWindow::ShowPolicies() {
  const ActivePolicies& policies = services_.policies;
  for (std::size_t i = 0; i < kEngineCount; ++i) {
    if (!policies.disabled[i]) continue;
    form_.SetValue(EngineBox(i), 0);
    form_.SetEnabled(EngineBox(i), false);
  }
  const bool kill_locked = policies.values.allow_kill_browser == false;
  if (kill_locked) {
    form_.SetValue(SearchControl::KillBrowser, 0);
    form_.SetEnabled(SearchControl::KillBrowser, false);
  }
  const bool any = kill_locked || std::find(policies.disabled.begin(), policies.disabled.end(),
                                            true) != policies.disabled.end();
  form_.SetText(SearchControl::PolicyNote,
                any ? services_.texts[TextId::SearchPolicyNote] : std::string());
}

// The engine named by "suggestfrom" (or by the organisation), if it still
// offers suggestions; none at all when the organisation says so, and none
// from a built-in engine it disabled: what is typed goes nowhere it may not.
void SearchWindow::ChooseWebSuggestions() {
  const Policies& policies = services_.policies.values;
  std::optional<SuggestionSourceChoice> source =
      policies.suggestions == false
          ? std::nullopt
          : FindSuggestionSource(policies.suggestions_from.value_or(services_.settings.Read(
                                     settings::kDefault, settings::kSuggestFrom)),
                                 ShownEngines());
  for (std::size_t i = 0; i < kEngineCount && source; ++i)
    if (services_.policies.disabled[i] && SameKeyword(source->keyword, kFixedEngineKeywords[i]))
      source.reset();
  if (!source) {
    suggestions_.SetWebSource("", {});
    return;
  }
  suggestions_.SetWebSource(source->name, [address = source->suggestion_template](
                                              const std::string& phrase) {
    return SuggestionAddress(address, phrase);
  });
}

void SearchWindow::StoreOptions() {
  SettingsStore& store = services_.settings;
  const int remember = form_.Value(SearchControl::Remember);
  if (remember != 1) {
    store.Save(settings::kRemember, settings::kRememberFlag, std::to_string(remember));
    return;
  }
  // A box a policy greys shows the policy's value; the user's remembered tick stays.
  const ActivePolicies& policies = services_.policies;
  for (std::size_t i = 0; i < kEngineCount; ++i)
    if (!policies.disabled[i])
      store.Save(settings::kRemember, std::string(kSearchEngines[i].settings_key),
                 std::to_string(form_.Value(EngineBox(i))));
  const std::vector<bool> ticks = UserTicks();
  const auto org_start = ticks.begin() + static_cast<std::ptrdiff_t>(user_engines_.numbers.size());
  RememberEngineTicks(store, user_engines_.numbers, {ticks.begin(), org_start}, true);
  RememberEngineTicks(store, org_engines_.numbers, {org_start, ticks.end()}, true,
                      settings::kOrgEngineTickPrefix);
  if (policies.values.allow_kill_browser != false)
    store.Save(settings::kRemember, settings::kKillBrowser,
               std::to_string(form_.Value(SearchControl::KillBrowser)));
  store.Save(settings::kRemember, settings::kRememberFlag, std::to_string(remember));
  store.Save(settings::kRemember, settings::kSearch, form_.Text(SearchControl::Phrase));
}

void SearchWindow::SearchClick() {
  suggestions_.Close();
  StoreOptions();

  SearchRequest request;
  request.phrase = form_.Text(SearchControl::Phrase);
  for (std::size_t i = 0; i < kEngineCount; ++i)
    request.ticked[i] = form_.Value(EngineBox(i)) == 1;
  request.user_engines = ShownEngines();
  request.user_ticked = UserTicks();
  request.kill_browser = form_.Value(SearchControl::KillBrowser) == 1;
  request.owner = form_.id();
  try {
    const SearchOutcome outcome = DispatchSearch(request, services_);
    if (!outcome.browser_started && on_browser_not_started_)
      on_browser_not_started_(outcome.browser);
  } catch (const std::exception& error) {
    // The counter advances whatever became of the search.
    services_.reports.Report("search", error.what());
  }

  form_.SetText(SearchControl::Counter, AdvanceCounterText(form_.Text(SearchControl::Counter)));
  services_.settings.Save(settings::kDefault, settings::kRan, form_.Text(SearchControl::Counter));
  // After the browser's start, which the user waits for.
  history_.Add(request.phrase);
  suggestions_.HistoryChanged();
  walk_.Reset();
}

void SearchWindow::ShowWithPhrase(const std::string& phrase, bool cut) {
  form_.Load();
  form_.SetText(SearchControl::Phrase, phrase);
  const std::string caption = services_.texts[TextId::SearchCaption];
  form_.SetCaption(cut ? Fill(services_.texts[TextId::SearchCaptionSelectionCut],
                              {caption, std::to_string(kSelectionLimit)})
                       : caption);
  walk_.Reset();
  form_.Show();
  form_.SelectAllText(SearchControl::Phrase);
}

void SearchWindow::SearchFor(const std::string& phrase) {
  const bool was_loaded = form_.loaded();
  // Loading restores the remembered choices.
  form_.Load();
  form_.SetText(SearchControl::Phrase, phrase);
  SearchClick();
  if (!was_loaded) form_.Unload();
}

void SearchWindow::EnginesChanged() {
  if (!form_.loaded()) return;
  const bool visible = form_.visible();
  form_.Unload();
  if (visible) form_.Show();
}

void SearchWindow::KeyDown(int key_code, int shift_state) {
  const PhraseSuggestions::KeyOutcome listed = suggestions_.KeyDown(key_code, shift_state);
  if (listed.show) form_.SetText(SearchControl::Phrase, *listed.show);
  if (listed.taken) return;
  // Every Enter, with any modifiers, starts one search; the key is not swallowed.
  if (key_code == kKeyReturn) SearchClick();
  std::optional<std::string> recalled;
  if (key_code == kKeyUp) recalled = walk_.Older(form_.Text(SearchControl::Phrase), history_);
  if (key_code == kKeyDown) recalled = walk_.Newer();
  if (recalled) form_.SetText(SearchControl::Phrase, *recalled);
}

}  // namespace vexmira
