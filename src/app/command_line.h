#pragma once

#include <optional>
#include <string>
#include <vector>

#include "texts/texts.h"

namespace vexmira {

// What a start asks of the program besides starting it.
enum class CommandKind { Search, Show, Settings, Exit };

struct ProgramCommand {
  CommandKind kind = CommandKind::Show;
  std::string phrase;  // only for Search

  bool operator==(const ProgramCommand&) const = default;
};

// The program's arguments read as switches. `error` is empty when they make sense;
// otherwise it says what is wrong and nothing else may happen.
struct CommandLine {
  bool log = false;
  std::optional<ProgramCommand> command;
  std::string error;
};

// Reads the arguments after the program's name, as the C runtime split them.
// Switches are lower case. After --search, every argument up to the next switch
// of the program is the phrase, joined by single blanks, so an unquoted phrase
// typed into the Run box arrives whole. The error is in the language in use.
CommandLine ParseCommandLine(const Texts& texts, const std::vector<std::string>& arguments);

// The words of the message box that answers a bad command line: the fault, then
// every valid switch with what it does.
std::string CommandLineHelp(const Texts& texts, const std::string& error);

// A command as one text for another copy of the program, and back; nullopt for
// a text no copy of the program would send.
std::string EncodeCommand(const ProgramCommand& command);
std::optional<ProgramCommand> DecodeCommand(const std::string& text);

}  // namespace vexmira
