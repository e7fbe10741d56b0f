#pragma once

#include <optional>

#include "app/command_line.h"
#include "platform/message_box.h"
#include "platform/report.h"
#include "platform/session_instance.h"
#include "texts/texts.h"

namespace vexmira {

// Exit codes a script can rely on (see README).
inline constexpr int kExitDone = 0;
inline constexpr int kExitBadCommandLine = 2;
inline constexpr int kExitNoAnswer = 3;
inline constexpr int kExitStillRunning = 4;

// How long --exit waits for the running copy to end.
inline constexpr int kEndWaitMilliseconds = 5000;

// Whether this start becomes the running copy, and what it then does first.
struct StartChoice {
  bool run_here = true;
  int exit_code = kExitDone;  // when not run_here
  std::optional<ProgramCommand> command;
};

// Decides a start: a bad command line is answered with the valid switches and
// nothing else; a second start hands its command (showing the search window
// when it has none) to the running copy and ends; --exit with no copy running
// ends at once, as there is nothing to end.
StartChoice ChooseStart(const Texts& texts, const CommandLine& line, SessionInstance& session,
                        MessageBoxes& message_boxes, Reports& reports);

}  // namespace vexmira
