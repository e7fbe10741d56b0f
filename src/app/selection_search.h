#pragma once

#include "platform/program_end.h"
#include "search/search_window.h"
#include "search/selection_capture.h"
#include "settings/settings_store.h"

namespace vexmira {

// The selection hotkey's answer: the selected text of the program in front
// becomes the phrase of the search window, or is searched for at once when the
// user chose so. Without a selection the search window opens as usual.
class SelectionSearch {
 public:
  SelectionSearch(SearchWindow& search, SettingsStore& settings, ProgramEnd& program_end,
                  SelectionServices services, SelectionWaits waits = {});

  // Starts taking the selection; the answer comes once it is taken. A press
  // while a selection is being taken is ignored.
  void Run();

 private:
  void Taken(const std::optional<TakenSelection>& taken);

  SearchWindow& search_;
  SettingsStore& settings_;
  ProgramEnd& program_end_;
  SelectionCapture capture_;
};

}  // namespace vexmira
