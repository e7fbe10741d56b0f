#include <gtest/gtest.h>

#include "app/instance_start.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_reports.h"
#include "platform/fake/fake_session_instance.h"
#include "support/english_texts.h"

namespace vexmira {
namespace {

TEST(InstanceStart, FirstOrSecondStartAndWhatTheRunningCopyIsHanded) {
  using K = CommandKind;
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    bool other_running, other_answers, other_ends;
    bool run_here;
    int exit_code;
    std::vector<std::string> handed;
    std::optional<ProgramCommand> command_here;
    bool message;
  } cases[] = {
      {"first start", {}, false, true, true, true, 0, {}, std::nullopt, false},
      {"first with --log", {"--log"}, false, true, true, true, 0, {}, std::nullopt, false},
      {"first --search", {"--search", "a b"}, false, true, true, true, 0, {},
       ProgramCommand{K::Search, "a b"}, false},
      {"first --show", {"--show"}, false, true, true, true, 0, {}, ProgramCommand{K::Show, ""},
       false},
      {"first --settings", {"--settings"}, false, true, true, true, 0, {},
       ProgramCommand{K::Settings, ""}, false},
      {"--exit with none running", {"--exit"}, false, true, true, false, 0, {}, std::nullopt,
       false},
      {"second start shows the search window", {}, true, true, true, false, 0, {"--show"},
       std::nullopt, false},
      {"second with --log alone", {"--log"}, true, true, true, false, 0, {"--show"},
       std::nullopt, false},
      {"second --search", {"--search", "a b"}, true, true, true, false, 0, {"--search\na b"},
       std::nullopt, false},
      {"second --settings", {"--settings"}, true, true, true, false, 0, {"--settings"},
       std::nullopt, false},
      {"second --exit waits for the end", {"--exit"}, true, true, true, false, 0, {"--exit"},
       std::nullopt, false},
      {"--exit and the copy stays", {"--exit"}, true, true, false, false, 4, {"--exit"},
       std::nullopt, false},
      {"copy does not answer", {"--show"}, true, false, true, false, 3, {}, std::nullopt, true},
      // Silent: an installer reads the exit code, a box would stop it.
      {"--exit and no answer", {"--exit"}, true, false, true, false, 3, {}, std::nullopt, false},
      {"bad switch, none running", {"--bogus"}, false, true, true, false, 2, {}, std::nullopt,
       true},
      {"bad switch hands nothing", {"--show", "--bogus"}, true, true, true, false, 2, {},
       std::nullopt, true},
  };
  for (const auto& c : cases) {
    fake::FakeSessionInstance session;
    session.other_running = c.other_running;
    session.other_answers = c.other_answers;
    session.other_ends = c.other_ends;
    fake::FakeMessageBoxes boxes;
    fake::FakeReports reports;
    const StartChoice choice = ChooseStart(EnglishTexts(), ParseCommandLine(EnglishTexts(), c.arguments), session, boxes, reports);
    EXPECT_EQ(choice.run_here, c.run_here) << c.name;
    if (!c.run_here) {
      EXPECT_EQ(choice.exit_code, c.exit_code) << c.name;
    }
    EXPECT_EQ(choice.command, c.command_here) << c.name;
    EXPECT_EQ(session.handed, c.handed) << c.name;
    EXPECT_EQ(boxes.shown.size(), c.message ? 1u : 0u) << c.name;
  }
}

TEST(InstanceStart, ABadCommandLineIsAnsweredWithTheValidSwitches) {
  fake::FakeSessionInstance session;
  fake::FakeMessageBoxes boxes;
  fake::FakeReports reports;
  ChooseStart(EnglishTexts(), ParseCommandLine(EnglishTexts(), {"--nonsense"}), session, boxes, reports);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, CommandLineHelp(EnglishTexts(), "Unknown switch \"--nonsense\"."));
  EXPECT_EQ(boxes.shown[0].caption, "Vexmira");
}

TEST(InstanceStart, AnUnansweredCopyIsReported) {
  fake::FakeSessionInstance session;
  session.other_running = true;
  session.other_answers = false;
  fake::FakeMessageBoxes boxes;
  fake::FakeReports reports;
  ChooseStart(EnglishTexts(), ParseCommandLine(EnglishTexts(), {"--show"}), session, boxes, reports);
  EXPECT_EQ(reports.lines, std::vector<std::string>{"start: the running copy took no command"});
}

}  // namespace
}  // namespace vexmira
