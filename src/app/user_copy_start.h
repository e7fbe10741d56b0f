#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "platform/environment_strings.h"
#include "platform/launcher.h"
#include "platform/registry.h"

namespace vexmira {

// Where each install registers itself, under HKLM (for every user) or HKCU (one user).
inline constexpr char kUninstallKeyPath[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vexmira";
// The per-user setup's folder when its Uninstall entry names none.
inline constexpr char kDefaultUserCopy[] = "%LOCALAPPDATA%\\Programs\\Vexmira\\vexmira.exe";

// A copy the user installed for themselves wins over the machine-wide one: a start
// of the machine's copy (its start-with-Windows value, its Start menu entry, a
// script) is the user's copy's to make. Answers that copy's path when this start
// is from the folder the machine's Uninstall entry names and the user has a copy
// of their own (the folder of their Uninstall entry, else the per-user setup's
// default) whose file exists and lies elsewhere, so its start never hands back.
// Never for --exit (the setup ends a running copy through it and reads its exit
// code) or a command line in error (this copy says what is wrong).
std::optional<std::string> UserCopyToStart(const CommandLine& line, const std::string& own_path,
                                           Registry& registry,
                                           const EnvironmentStrings& environment,
                                           Launcher& files);

// The arguments of a command line: what follows the program's name as Windows
// reads it (a quoted name ends at its closing quote, an unquoted one at a blank),
// without the blanks before them.
std::string ArgumentsAfterProgramName(std::string_view command_line);

// The command line that starts the user's copy with this start's arguments
// (`command_line` is this start's whole one), when UserCopyToStart names a copy.
std::optional<std::string> UserCopyCommand(const CommandLine& line, const std::string& own_path,
                                           std::string_view command_line, Registry& registry,
                                           const EnvironmentStrings& environment,
                                           Launcher& files);

}  // namespace vexmira
