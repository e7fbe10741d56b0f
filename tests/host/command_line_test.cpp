#include <gtest/gtest.h>

#include <string>

#include "app/command_line.h"
#include "support/windows_arguments.h"
#include "support/english_texts.h"

namespace vexmira {
namespace {

// The raw parameter text as the C runtime splits it, then read as switches.
CommandLine Parse(const std::string& parameters) {
  return ParseCommandLine(EnglishTexts(), testing::SplitWindowsArguments(parameters));
}

TEST(CommandLine, EverySwitchAndItsQuoting) {
  using K = CommandKind;
  const struct {
    std::string parameters;
    bool log;
    std::optional<ProgramCommand> command;
  } cases[] = {
      {"", false, std::nullopt},
      {"--log", true, std::nullopt},
      {"--show", false, ProgramCommand{K::Show, ""}},
      {"--settings", false, ProgramCommand{K::Settings, ""}},
      {"--exit", false, ProgramCommand{K::Exit, ""}},
      {"--log --exit --log", true, ProgramCommand{K::Exit, ""}},
      {"--search \"cheap flights\"", false, ProgramCommand{K::Search, "cheap flights"}},
      // Typed into the Run box without quotes, the phrase still arrives whole.
      {"--search cheap  flights", false, ProgramCommand{K::Search, "cheap flights"}},
      {"--search \"a \\\"b\\\" c\"", false, ProgramCommand{K::Search, "a \"b\" c"}},
      {"--search \"say \"\"hi\"\"\"", false, ProgramCommand{K::Search, "say \"hi\""}},
      {"--search \"C:\\dir\\\\\"", false, ProgramCommand{K::Search, "C:\\dir\\"}},
      {"--search \"x --log\" --log", true, ProgramCommand{K::Search, "x --log"}},
      // Only the program's own switches end the phrase.
      {"--search --help me", false, ProgramCommand{K::Search, "--help me"}},
      {"--search 100% & \"#1\"", false, ProgramCommand{K::Search, "100% & #1"}},
      {"--search \xE6\x97\xA5\xE6\x9C\xAC", false, ProgramCommand{K::Search, "\xE6\x97\xA5\xE6\x9C\xAC"}},
  };
  for (const auto& c : cases) {
    const CommandLine line = Parse(c.parameters);
    EXPECT_EQ(line.error, "") << c.parameters;
    EXPECT_EQ(line.log, c.log) << c.parameters;
    EXPECT_EQ(line.command, c.command) << c.parameters;
  }
}

TEST(CommandLine, WhatItRefusesAndWhy) {
  const struct {
    std::string parameters;
    std::string error;
  } cases[] = {
      {"--bogus", "Unknown switch \"--bogus\"."},
      {"--SHOW", "Unknown switch \"--SHOW\"."},  // switches are written in lower case
      {"/S", "Unknown switch \"/S\"."},
      {"-show", "Unknown switch \"-show\"."},
      {"--show=1", "Unknown switch \"--show=1\"."},
      {"hello", "Unexpected argument \"hello\"."},
      {"--show extra", "Unexpected argument \"extra\"."},
      {"--log --bogus --show", "Unknown switch \"--bogus\"."},
      {"--search", "--search needs a phrase."},
      {"--search \"\"", "--search needs a phrase."},
      {"--search \"  \"", "--search needs a phrase."},
      {"--search --log", "--search needs a phrase."},
      {"--show --show", "Give only one of --search, --show, --settings and --exit."},
      {"--search x --exit", "Give only one of --search, --show, --settings and --exit."},
      {"--search a --log b", "Unexpected argument \"b\"."},
  };
  for (const auto& c : cases) {
    const CommandLine line = Parse(c.parameters);
    EXPECT_EQ(line.error, c.error) << c.parameters;
    EXPECT_EQ(line.command, std::nullopt) << c.parameters;
  }
}

TEST(CommandLine, AnArgumentOfAnyLengthOrEncodingIsQuotedShortAndWhole) {
  // A three-byte character straddles the cut: it is left out, not split.
  const std::string long_switch = "--" + std::string(57, 'x') + "\xE6\x97\xA5" + std::string(40000, 'y');
  const std::string invalid = "--\xFF\xFE\x80";
  for (const std::string& argument : {long_switch, invalid}) {
    const CommandLine line = ParseCommandLine(EnglishTexts(), {argument});
    ASSERT_NE(line.error, "");
    EXPECT_LT(line.error.size(), 100u);
    EXPECT_EQ(line.error.rfind("Unknown switch \"--", 0), 0u);
  }
  EXPECT_EQ(ParseCommandLine(EnglishTexts(), {long_switch}).error,
            "Unknown switch \"--" + std::string(57, 'x') + "...\".");
  // A phrase is never cut: the search gets every character.
  const std::string phrase(40000, 'p');
  EXPECT_EQ(ParseCommandLine(EnglishTexts(), {"--search", phrase}).command->phrase, phrase);
}

TEST(CommandLine, TheHelpNamesTheFaultAndEveryValidSwitch) {
  const std::string help = CommandLineHelp(EnglishTexts(), "Unknown switch \"--x\".");
  EXPECT_EQ(help.rfind("Unknown switch \"--x\".\n\n", 0), 0u);
  for (const char* valid : {"--search \"phrase\"", "--show", "--settings", "--exit", "--log"})
    EXPECT_NE(help.find(std::string("  ") + valid + "   "), std::string::npos) << valid;
}

TEST(CommandLine, CommandsSurviveTheHandoverAndStrangeTextsAreRefused) {
  using K = CommandKind;
  const ProgramCommand commands[] = {
      {K::Show, ""}, {K::Settings, ""}, {K::Exit, ""}, {K::Search, "cheap flights"},
      {K::Search, "two\nlines\n"}, {K::Search, std::string("nul\0inside", 10)}};
  for (const ProgramCommand& command : commands)
    EXPECT_EQ(DecodeCommand(EncodeCommand(command)), command) << EncodeCommand(command);

  for (const char* strange : {"", "--bogus", "--show\nphrase", "--search", "search\nx",
                                     "--log", "--SHOW"})
    EXPECT_EQ(DecodeCommand(strange), std::nullopt) << strange;
}

}  // namespace
}  // namespace vexmira
