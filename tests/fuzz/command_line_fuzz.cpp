// libFuzzer target for the program's command line and for the text a later
// start hands to the running copy. The input is the parameter part of a
// command line, split into arguments as the C runtime does; the same bytes are
// also read as a handed-over command.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/log_choice.h"
#include "fuzz/fuzz_failure.h"
#include "platform/text.h"
#include "support/english_texts.h"
#include "support/windows_arguments.h"

namespace vexmira {
namespace {

[[noreturn]] void Fail(const std::string& what, std::string_view input, std::string_view detail) {
  fuzz::Fail("command_line_fuzz", what, input, detail);
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();)
    if (NextCodePoint(text, i) == kIllFormedUtf8) return false;
  return true;
}

// Longest refusal: "Unexpected argument " and 60 bytes of the argument, cut.
constexpr std::size_t kLongestError = 100;

// A refused command line does nothing and says why in a few words, quoting
// the argument without breaking a character; an accepted one means the same
// when written out plainly, and its command survives the handover.
void CheckCommandLine(std::string_view parameters) {
  const std::vector<std::string> arguments = testing::SplitWindowsArguments(std::string(parameters));
  const CommandLine line = ParseCommandLine(EnglishTexts(), arguments);
  if (!line.error.empty()) {
    if (line.command) Fail("a refused command line still has a command", parameters, line.error);
    if (line.error.size() > kLongestError) Fail("the error is too long for a message", parameters, line.error);
    bool all_utf8 = true;
    for (const std::string& argument : arguments) all_utf8 = all_utf8 && IsUtf8(argument);
    if (all_utf8 && !IsUtf8(line.error)) Fail("the error cuts a character", parameters, line.error);
    return;
  }

  std::vector<std::string> plain;
  if (line.log) plain.push_back(kLogSwitch);
  if (line.command) {
    const std::string text = EncodeCommand(*line.command);
    plain.push_back(text.substr(0, text.find('\n')));
    if (line.command->kind == CommandKind::Search) {
      if (line.command->phrase.find_first_not_of(" \t") == std::string::npos)
        Fail("--search was accepted with a blank phrase", parameters, line.command->phrase);
      plain.push_back(line.command->phrase);
    }
    if (DecodeCommand(text) != line.command) Fail("the command does not survive the handover", parameters, text);
  }
  const CommandLine again = ParseCommandLine(EnglishTexts(), plain);
  if (!again.error.empty() || again.log != line.log || again.command != line.command)
    Fail("the command written out plainly reads differently", parameters, again.error);
}

// A handed-over text is either refused or exactly the text its command encodes to.
void CheckHandover(std::string_view text) {
  const auto command = DecodeCommand(std::string(text));
  if (command && EncodeCommand(*command) != text)
    Fail("a handed-over text was read as a command that encodes differently", text,
         EncodeCommand(*command));
}

}  // namespace
}  // namespace vexmira

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  vexmira::CheckCommandLine(input);
  vexmira::CheckHandover(input);
  return 0;
}
