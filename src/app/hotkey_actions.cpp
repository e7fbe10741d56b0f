#include "app/hotkey_actions.h"

namespace vexmira {

ProgramHotkeyActions::ProgramHotkeyActions(Form& search_window, ProgramWindow& window,
                                           MessageBoxes& message_boxes, Shell& shell,
                                           Module& module, ProgramEnd& program_end,
                                           SelectionSearch& selection, const Texts& texts)
    : search_window_(search_window), window_(window), message_boxes_(message_boxes),
      shell_(shell), module_(module), program_end_(program_end), selection_(selection),
      texts_(texts) {}

void ProgramHotkeyActions::ShowSearchWindow() { search_window_.Show(); }

void ProgramHotkeyActions::RunCompanionProgram() {
  if (companion_box_open_) return;
  companion_box_open_ = true;
  try {
    message_boxes_.Show(0, texts_[TextId::ProgramHotkey2Message]);
  } catch (...) {
    companion_box_open_ = false;
    throw;
  }
  companion_box_open_ = false;
  // Exit chosen while the box waited: the program is going, and starts nothing.
  if (program_end_.requested()) return;
  ShellRequest request;
  request.owner = window_.id();
  request.operation = "open";
  request.file = FolderOf(module_.ExecutablePath()) + "\\plovrin2.exe";
  request.show = ShowCommand::Show;
  shell_.Execute(request);
}

void ProgramHotkeyActions::EndProgram() {
  if (before_end) before_end();
  program_end_.Request();
}

}  // namespace vexmira
