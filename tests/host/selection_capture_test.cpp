#include <gtest/gtest.h>

#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_reports.h"
#include "search/selection_capture.h"

namespace vexmira {
namespace {

using namespace std::chrono_literals;

// The program in front answers Ctrl+C after `delay`, with `answer`.
struct SelectionFixture : ::testing::Test {
  fake::FakeClipboard clipboard;
  fake::FakeKeyboard keyboard;
  fake::FakeClock clock;
  fake::FakeReports reports;
  SelectionServices services{clipboard, keyboard, clock, reports};

  enum class Answer { Text, Picture, Nothing };
  void FrontProgramCopies(Answer answer, std::string text, std::chrono::milliseconds delay) {
    keyboard.on_copy = [=, this] {
      const std::chrono::milliseconds due = clock.now + delay;
      clock.after_sleep = [=, this](std::chrono::milliseconds now) {
        if (now < due || answer == Answer::Nothing) return;
        if (answer == Answer::Text) clipboard.CopiedElsewhere(text);
        if (answer == Answer::Picture) clipboard.PictureCopiedElsewhere();
        clock.after_sleep = nullptr;
      };
    };
  }
};

TEST_F(SelectionFixture, WhatTheCopyFoundAndWhatTheClipboardHoldsAfterwards) {
  const struct Case {
    const char* label;
    Answer answer;
    std::chrono::milliseconds delay;
    bool held_while_reading;
    std::optional<std::string> phrase;
    const char* report;  // "" for none
  } cases[] = {
      {"text, at once", Answer::Text, 0ms, false, "cheap flights", ""},
      {"text, just within the wait", Answer::Text, 245ms, false, "cheap flights", ""},
      {"no answer within the wait", Answer::Text, 400ms, false, std::nullopt, ""},
      {"nothing selected", Answer::Nothing, 0ms, false, std::nullopt, ""},
      {"blanks only", Answer::Text, 0ms, false, std::nullopt, ""},
      {"a picture", Answer::Picture, 0ms, false, std::nullopt, "selection: the selection is not text"},
      {"the clipboard held elsewhere", Answer::Text, 0ms, true, std::nullopt,
       "selection: another program held the clipboard; the selection could not be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    clipboard.text = "earlier text";
    clipboard.held_by_other = false;
    reports.lines.clear();
    FrontProgramCopies(c.answer, std::string(c.label) == "blanks only" ? " \r\n" : "cheap flights",
                       c.delay);
    if (c.held_while_reading)
      keyboard.on_copy = [this] {
        clipboard.CopiedElsewhere("cheap flights");
        clipboard.held_by_other = true;
      };
    const std::optional<TakenSelection> taken = TakeSelection(services);
    EXPECT_EQ(taken ? std::optional<std::string>(taken->text) : std::nullopt, c.phrase);
    clipboard.held_by_other = false;
    // Whatever the copy found, the earlier text is back (the held clipboard aside,
    // where nothing can be written).
    if (!c.held_while_reading) {
      EXPECT_EQ(clipboard.text, std::optional<std::string>("earlier text"));
    }
    EXPECT_EQ(reports.lines, c.report[0] ? std::vector<std::string>{c.report}
                                          : std::vector<std::string>{});
  }
}

TEST_F(SelectionFixture, TheCopyWaitsForTheHotkeysKeysToBeLetGo) {
  FrontProgramCopies(Answer::Text, "word", 0ms);
  keyboard.held_checks = 20;  // 100 ms of polling
  ASSERT_TRUE(TakeSelection(services).has_value());
  EXPECT_EQ(keyboard.copies, 1);
  EXPECT_EQ(keyboard.held_checks, 0);

  keyboard.held_checks = 1000;  // never let go within the wait
  EXPECT_FALSE(TakeSelection(services).has_value());
  EXPECT_EQ(keyboard.copies, 1);  // no Ctrl+Alt+C reached the program
  EXPECT_EQ(reports.lines,
            std::vector<std::string>{"selection: the hotkey's keys were still held; nothing was copied"});
}

TEST_F(SelectionFixture, EarlierContentsThatAreNotTextCannotBePutBackAndThatIsReported) {
  clipboard.PictureCopiedElsewhere();
  FrontProgramCopies(Answer::Text, "word", 0ms);
  const std::optional<TakenSelection> taken = TakeSelection(services);
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->text, "word");
  EXPECT_EQ(reports.lines, std::vector<std::string>{
                               "selection: the clipboard held something other than text, which "
                               "the copied selection replaced"});
}

TEST_F(SelectionFixture, AFailedSendLeavesTheClipboardAlone) {
  clipboard.text = "earlier";
  keyboard.send_succeeds = false;
  EXPECT_FALSE(TakeSelection(services).has_value());
  EXPECT_EQ(clipboard.sets, 0);
  EXPECT_EQ(reports.lines, std::vector<std::string>{"selection: Ctrl+C could not be sent"});
}

TEST(PhraseFromCopiedText, OneLineOfAtMostTheLimit) {
  const struct {
    const char* copied;
    std::size_t limit;
    const char* phrase;
    bool cut;
  } cases[] = {
      {"plain", 10, "plain", false},
      {"  two\r\nlines\t and a tab \r\n", 50, "two lines and a tab", false},
      {"exactly10!", 10, "exactly10!", false},
      {"eleven char", 10, "eleven cha", true},
      {"word word", 5, "word", true},                          // a cut blank is not kept
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9", true},  // whole characters only
      {"\xE2\x82\xAC x", 3, "\xE2\x82\xAC x", false},
  };
  for (const auto& c : cases) {
    const TakenSelection phrase = PhraseFromCopiedText(c.copied, c.limit);
    EXPECT_EQ(phrase.text, c.phrase) << c.copied;
    EXPECT_EQ(phrase.cut, c.cut) << c.copied;
  }
}

TEST_F(SelectionFixture, AMegabyteSelectionIsCutToTheLimit) {
  FrontProgramCopies(Answer::Text, std::string(4 << 20, 'x'), 0ms);
  const std::optional<TakenSelection> taken = TakeSelection(services);
  ASSERT_TRUE(taken.has_value());
  EXPECT_TRUE(taken->cut);
  EXPECT_EQ(taken->text.size(), kSelectionLimit);
}

}  // namespace
}  // namespace vexmira
