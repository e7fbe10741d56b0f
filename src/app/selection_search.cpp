#include "app/selection_search.h"

#include "settings/settings_keys.h"

namespace vexmira {

SelectionSearch::SelectionSearch(SearchWindow& search, SettingsStore& settings,
                                 ProgramEnd& program_end, SelectionServices services,
                                 SelectionWaits waits)
    : search_(search), settings_(settings), program_end_(program_end), capture_(services, waits) {}

void SelectionSearch::Run() {
  capture_.Start([this](std::optional<TakenSelection> taken) { Taken(taken); });
}

void SelectionSearch::Taken(const std::optional<TakenSelection>& taken) {
  // The program was asked to end while the selection was being taken.
  if (program_end_.requested()) return;
  if (!taken) {
    search_.form().Show();
    return;
  }
  if (settings_.Read(settings::kDefault, settings::kSelectionAtOnce) == "1")
    search_.SearchFor(taken->text);
  else
    search_.ShowWithPhrase(taken->text, taken->cut);
}

}  // namespace vexmira
