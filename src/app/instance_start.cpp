#include "app/instance_start.h"

namespace vexmira {
namespace {

StartChoice EndWith(int exit_code) {
  StartChoice choice;
  choice.run_here = false;
  choice.exit_code = exit_code;
  return choice;
}

}  // namespace

StartChoice ChooseStart(const Texts& texts, const CommandLine& line, SessionInstance& session,
                        MessageBoxes& message_boxes, Reports& reports) {
  if (!line.error.empty()) {
    message_boxes.Show(0, CommandLineHelp(texts, line.error));
    return EndWith(kExitBadCommandLine);
  }
  const bool exit_asked = line.command && line.command->kind == CommandKind::Exit;
  if (session.Claim()) {
    if (exit_asked) return EndWith(kExitDone);
    StartChoice choice;
    choice.command = line.command;
    return choice;
  }

  const ProgramCommand command = line.command.value_or(ProgramCommand{CommandKind::Show, {}});
  if (!session.Hand(EncodeCommand(command))) {
    // The running copy may have ended meanwhile: then this start takes its place.
    if (session.Claim()) {
      if (exit_asked) return EndWith(kExitDone);
      StartChoice choice;
      choice.command = line.command;
      return choice;
    }
    reports.Report("start", "the running copy took no command");
    // An installer ends the copy silently: its exit code tells, a box would block it.
    if (!exit_asked)
      message_boxes.Show(0, texts[TextId::StartNoAnswer]);
    return EndWith(kExitNoAnswer);
  }
  if (exit_asked && !session.WaitForEnd(kEndWaitMilliseconds)) {
    reports.Report("start", "the running copy did not end in time");
    return EndWith(kExitStillRunning);
  }
  return EndWith(kExitDone);
}

}  // namespace vexmira
