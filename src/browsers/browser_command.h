#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexmira {

// Registered commands longer than this are refused outright.
inline constexpr std::size_t kMaxCommandLength = 2048;

// The executable of a registered browser command, or why it was refused.
struct ParsedCommand {
  std::string executable;  // empty when refused
  std::string problem;     // empty when accepted
};

// Reads a command such as a shell\open\command or App Paths value the way
// Windows splits it: a quoted path ends at its closing quote; an unquoted one
// ends after the first ".exe" (any case) that is followed by a blank or the
// end, which is where starting it would end up without looking at the disk.
//
// None of the command's own arguments is kept: the program starts the
// executable with its own arguments only. The arguments that only say where
// the address goes (%1, %L, %*, "%1", --single-argument, --, -osint, -url,
// -noautoupdate, -nohome) are dropped; any other argument refuses the whole
// command, since a registration that needs more than the address (a profile,
// a wrapper program that is given the real one) would not behave as listed.
//
// Also refused: more than kMaxCommandLength characters, control characters,
// unbalanced quotes, text glued to a closing quote, and an executable that is
// not an absolute X:\...\name.exe path or holds characters no file name can.
ParsedCommand ParseBrowserCommand(std::string_view command);

}  // namespace vexmira
