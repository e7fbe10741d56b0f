#include "search/search_window.h"

#include <exception>
#include <string>

#include "search/search_window_layout.h"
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
                           PictureClick on_picture_click)
    : services_(services),
      on_picture_click_(std::move(on_picture_click)),
      form_(SearchWindowSpec(), forms) {
  form_.OnLoad([this] { LoadSteps(); });
  form_.OnClick(search_window::kGo, [this] { SearchClick(); });
  form_.OnKeyDown(search_window::kPhrase,
                  [this](int key_code, int shift_state) { KeyDown(key_code, shift_state); });
  form_.OnClick(search_window::kDonation, [this] {
    if (on_picture_click_) on_picture_click_(form_.id());
  });
}

void SearchWindow::LoadSteps() {
  SettingsStore& store = services_.settings;
  const std::string remember = store.Read(settings::kRemember, settings::kRememberFlag);
  if (WholeNumberOf(remember) == 1) {
    form_.SetValue(search_window::kRemember, CheckValueOf(remember));
    for (const SearchEngine& engine : kSearchEngines)
      form_.SetValue(engine.control,
                     CheckValueOf(store.Read(settings::kRemember, std::string(engine.settings_key))));
    form_.SetValue(search_window::kKillBrowser,
                   CheckValueOf(store.Read(settings::kRemember, settings::kKillBrowser)));
    form_.SetText(search_window::kPhrase, store.Read(settings::kRemember, settings::kSearch));
  }
  form_.SetText(search_window::kCounter,
                CounterTextFromStored(store.Read(settings::kDefault, settings::kRan)));
}

void SearchWindow::StoreOptions() {
  SettingsStore& store = services_.settings;
  const int remember = form_.Value(search_window::kRemember);
  if (remember != 1) {
    store.Save(settings::kRemember, settings::kRememberFlag, std::to_string(remember));
    return;
  }
  for (const SearchEngine& engine : kSearchEngines)
    store.Save(settings::kRemember, std::string(engine.settings_key),
               std::to_string(form_.Value(engine.control)));
  store.Save(settings::kRemember, settings::kKillBrowser,
             std::to_string(form_.Value(search_window::kKillBrowser)));
  store.Save(settings::kRemember, settings::kRememberFlag, std::to_string(remember));
  store.Save(settings::kRemember, settings::kSearch, form_.Text(search_window::kPhrase));
}

void SearchWindow::SearchClick() {
  StoreOptions();

  SearchRequest request;
  request.phrase = form_.Text(search_window::kPhrase);
  for (std::size_t i = 0; i < kEngineCount; ++i)
    request.ticked[i] = form_.Value(kSearchEngines[i].control) == 1;
  request.kill_browser = form_.Value(search_window::kKillBrowser) == 1;
  request.owner = form_.id();
  try {
    DispatchSearch(request, services_);
  } catch (const std::exception&) {
    // The counter advances whatever became of the search.
  }

  form_.SetText(search_window::kCounter, AdvanceCounterText(form_.Text(search_window::kCounter)));
  services_.settings.Save(settings::kDefault, settings::kRan, form_.Text(search_window::kCounter));
}

void SearchWindow::KeyDown(int key_code, int) {
  // Every Enter, with any modifiers, starts one search; the key is not swallowed.
  if (key_code == kKeyReturn) SearchClick();
}

}  // namespace vexmira
