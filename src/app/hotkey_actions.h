#pragma once

#include <functional>

#include "app/program_hotkeys.h"
#include "app/program_window.h"
#include "app/selection_search.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/module.h"
#include "platform/program_end.h"
#include "platform/shell.h"
#include "texts/texts.h"

namespace vexmira {

// The program's answers to its hotkeys.
class ProgramHotkeyActions : public HotkeyActions {
 public:
  ProgramHotkeyActions(Form& search_window, ProgramWindow& window, MessageBoxes& message_boxes,
                       Shell& shell, Module& module, ProgramEnd& program_end,
                       SelectionSearch& selection, const Texts& texts);

  void ShowSearchWindow() override;
  // The "hotkey 2" box, then the companion program. The box lets the keys in
  // while it waits: pressed again meanwhile, the hotkey does nothing, so one
  // box is open at a time.
  void RunCompanionProgram() override;
  void EndProgram() override;
  void SearchSelection() override { selection_.Run(); }

  // Runs just before the program ends on its hotkey (the tray icon goes away there).
  std::function<void()> before_end;

 private:
  Form& search_window_;
  ProgramWindow& window_;
  MessageBoxes& message_boxes_;
  Shell& shell_;
  Module& module_;
  ProgramEnd& program_end_;
  SelectionSearch& selection_;
  const Texts& texts_;
  bool companion_box_open_ = false;
};

}  // namespace vexmira
