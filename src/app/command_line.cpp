#include "app/command_line.h"

#include <array>

#include "app/log_choice.h"

namespace vexmira {
namespace {

struct CommandSwitch {
  const char* text;
  CommandKind kind;
  TextId help;
};

constexpr std::array<CommandSwitch, 4> kCommandSwitches{{
    {"--search", CommandKind::Search, TextId::CommandLineSearch},
    {"--show", CommandKind::Show, TextId::CommandLineShow},
    {"--settings", CommandKind::Settings, TextId::CommandLineSettings},
    {"--exit", CommandKind::Exit, TextId::CommandLineExit},
}};

const CommandSwitch* CommandSwitchOf(const std::string& argument) {
  for (const CommandSwitch& entry : kCommandSwitches)
    if (argument == entry.text) return &entry;
  return nullptr;
}

bool IsSwitch(const std::string& argument) {
  return argument == kLogSwitch || CommandSwitchOf(argument) != nullptr;
}

bool IsBlankOnly(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

// An argument as it may appear in a message: a whole argument of any length
// would make a box larger than the screen. Cut between UTF-8 sequences only.
std::string Shortened(const std::string& argument) {
  constexpr std::size_t kShown = 60;
  if (argument.size() <= kShown) return argument;
  std::size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(argument[cut]) & 0xC0) == 0x80) --cut;
  return argument.substr(0, cut) + "...";
}

CommandLine Refused(std::string error) {
  CommandLine line;
  line.error = std::move(error);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const Texts& texts, const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == kLogSwitch) {
      line.log = true;
      continue;
    }
    const CommandSwitch* command = CommandSwitchOf(argument);
    if (command == nullptr) {
      const bool looks_like_switch = argument.rfind("-", 0) == 0 || argument.rfind("/", 0) == 0;
      return Refused(Fill(texts[looks_like_switch ? TextId::CommandLineUnknownSwitch
                                                  : TextId::CommandLineUnexpectedArgument],
                          {Shortened(argument)}));
    }
    if (line.command) {
      return Refused(Fill(texts[TextId::CommandLineOneCommand],
                          {kCommandSwitches[0].text, kCommandSwitches[1].text,
                           kCommandSwitches[2].text, kCommandSwitches[3].text}));
    }
    ProgramCommand found{command->kind, {}};
    if (command->kind == CommandKind::Search) {
      for (; i + 1 < arguments.size() && !IsSwitch(arguments[i + 1]); ++i) {
        if (!found.phrase.empty()) found.phrase += ' ';
        found.phrase += arguments[i + 1];
      }
      if (IsBlankOnly(found.phrase))
        return Refused(Fill(texts[TextId::CommandLineNoPhrase], {command->text}));
    }
    line.command = std::move(found);
  }
  return line;
}

std::string CommandLineHelp(const Texts& texts, const std::string& error) {
  std::string help = error + "\n\n" + texts[TextId::CommandLineUnderstands] + "\n";
  for (const CommandSwitch& entry : kCommandSwitches) {
    help += "  ";
    help += entry.text;
    if (entry.kind == CommandKind::Search) help += " \"" + texts[TextId::CommandLinePhrase] + "\"";
    help += "   ";
    help += texts[entry.help];
    help += '\n';
  }
  help += "  ";
  help += kLogSwitch;
  help += "   " + texts[TextId::CommandLineLog] + "\n";
  return help;
}

std::string EncodeCommand(const ProgramCommand& command) {
  for (const CommandSwitch& entry : kCommandSwitches) {
    if (entry.kind != command.kind) continue;
    std::string text = entry.text;
    if (command.kind == CommandKind::Search) text += '\n' + command.phrase;
    return text;
  }
  return {};
}

std::optional<ProgramCommand> DecodeCommand(const std::string& text) {
  const std::size_t end = text.find('\n');
  const CommandSwitch* command = CommandSwitchOf(text.substr(0, end));
  if (command == nullptr) return std::nullopt;
  const bool has_phrase = end != std::string::npos;
  if ((command->kind == CommandKind::Search) != has_phrase) return std::nullopt;
  ProgramCommand decoded{command->kind, {}};
  if (has_phrase) decoded.phrase = text.substr(end + 1);
  return decoded;
}

}  // namespace vexmira
