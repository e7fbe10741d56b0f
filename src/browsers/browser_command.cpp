#include "browsers/browser_command.h"

#include <array>
#include <vector>

#include "platform/text.h"

namespace vexmira {
namespace {

bool IsBlank(char c) { return c == ' '; }

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Arguments that only carry the address or tell the browser how it was started.
bool IsDroppable(const std::string& argument) {
  if (argument.size() == 2 && argument[0] == '%') {
    static constexpr std::string_view kPlaceholders = "0123456789*LlDdIiSsHhVvWwUu";
    return kPlaceholders.find(argument[1]) != std::string_view::npos;
  }
  static constexpr std::array<std::string_view, 6> kSwitches = {
      "--single-argument", "--", "-osint", "-url", "-noautoupdate", "-nohome"};
  for (std::string_view known : kSwitches)
    if (ToUpper(argument) == ToUpper(std::string(known))) return true;
  return false;
}

std::string ExecutableProblem(const std::string& path) {
  if (path.size() < 3 || !((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) ||
      path[1] != ':' || path[2] != '\\')
    return "not an absolute path";
  if (path.find_first_of("<>|*?\"", 2) != std::string::npos) return "a character no path can hold";
  const std::string upper = ToUpper(path);
  if (upper.size() < 5 || upper.compare(upper.size() - 4, 4, ".EXE") != 0 ||
      upper[upper.size() - 5] == '\\')
    return "not an .exe file";
  return {};
}

// Splits what follows the executable into arguments, quotes grouping blanks.
// False when the quotes do not pair up.
bool SplitArguments(std::string_view rest, std::vector<std::string>& arguments) {
  std::string current;
  bool quoted = false;
  bool any = false;
  for (char c : rest) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (IsBlank(c) && !quoted) {
      if (any) arguments.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) arguments.push_back(current);
  return !quoted;
}

ParsedCommand Refused(std::string problem) { return {{}, std::move(problem)}; }

// Where ".exe", in any case, next occurs in `text` from `from` on.
std::size_t FindExe(std::string_view text, std::size_t from) {
  for (std::size_t at = from; at + 4 <= text.size(); ++at)
    if (text[at] == '.' && (text[at + 1] | 0x20) == 'e' && (text[at + 2] | 0x20) == 'x' &&
        (text[at + 3] | 0x20) == 'e')
      return at;
  return std::string_view::npos;
}

}  // namespace

ParsedCommand ParseBrowserCommand(std::string_view command) {
  if (Utf8ToUtf16(std::string(command)).size() > kMaxCommandLength) return Refused("too long");
  for (char c : command)
    if (IsControl(static_cast<unsigned char>(c))) return Refused("a control character");

  std::size_t start = 0;
  while (start < command.size() && IsBlank(command[start])) ++start;
  std::string executable;
  std::string_view rest;
  if (start < command.size() && command[start] == '"') {
    const std::size_t close = command.find('"', start + 1);
    if (close == std::string_view::npos) return Refused("unbalanced quotes");
    executable = command.substr(start + 1, close - start - 1);
    rest = command.substr(close + 1);
    if (!rest.empty() && !IsBlank(rest.front())) return Refused("text glued to the quoted path");
  } else {
    // Searched in the command itself: an upper-cased copy need not keep its offsets.
    std::size_t end = std::string::npos;
    for (std::size_t at = FindExe(command, start); at != std::string_view::npos;
         at = FindExe(command, at + 1)) {
      if (at + 4 == command.size() || IsBlank(command[at + 4])) {
        end = at + 4;
        break;
      }
    }
    if (end == std::string::npos) return Refused("not an .exe file");
    executable = command.substr(start, end - start);
    rest = command.substr(end);
  }
  if (std::string problem = ExecutableProblem(executable); !problem.empty())
    return Refused(std::move(problem));

  std::vector<std::string> arguments;
  if (!SplitArguments(rest, arguments)) return Refused("unbalanced quotes");
  for (const std::string& argument : arguments)
    if (!IsDroppable(argument)) return Refused("an argument of its own: " + argument);
  return {executable, {}};
}

}  // namespace vexmira
