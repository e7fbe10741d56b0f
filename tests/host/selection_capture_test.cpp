#include <gtest/gtest.h>

#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_reports.h"
#include "platform/fake/fake_timers.h"
#include "search/selection_capture.h"

namespace vexmira {
namespace {

using namespace std::chrono_literals;

constexpr char kEarlier[] = "earlier text";

// A capture on fake timers; the program in front answers Ctrl+C on a timer of its own.
struct SelectionFixture : ::testing::Test {
  fake::FakeClipboard clipboard;
  fake::FakeKeyboard keyboard;
  fake::FakeClock clock;
  fake::FakeTimers timers{clock};
  fake::FakeReports reports;
  SelectionServices services{clipboard, keyboard, clock, timers, reports};
  SelectionCapture capture{services};
  std::vector<std::optional<std::string>> answers;  // what each capture handed on
  std::unique_ptr<Timer> front_program;

  SelectionFixture() { clipboard.text = kEarlier; }

  bool Start() {
    return capture.Start([this](std::optional<TakenSelection> taken) {
      answers.push_back(taken ? std::optional<std::string>(taken->text) : std::nullopt);
    });
  }
  void RunToTheEnd() { timers.Advance(5s); }

  enum class Answer { Text, Picture, Nothing };
  void FrontProgramCopies(Answer answer, std::string text, std::chrono::milliseconds delay) {
    const auto copy = [=, this] {
      if (answer == Answer::Text) clipboard.CopiedElsewhere(text);
      if (answer == Answer::Picture) clipboard.PictureCopiedElsewhere();
    };
    keyboard.on_copy = [=, this] {
      if (delay == 0ms) return copy();
      front_program = timers.Every(delay, [=, this] {
        copy();
        front_program.reset();
      });
    };
  }
};

TEST_F(SelectionFixture, WhatTheCopyFoundAndWhatTheClipboardHoldsAfterwards) {
  const struct Case {
    const char* label;
    Answer answer;
    const char* copied;
    std::chrono::milliseconds delay;
    std::optional<std::string> phrase;
    bool put_back;      // the copy changed the clipboard, so the earlier text came back
    const char* report;  // "" for none
  } cases[] = {
      {"text, at once", Answer::Text, "cheap flights", 0ms, "cheap flights", true, ""},
      {"text, just within the wait", Answer::Text, "cheap flights", 245ms, "cheap flights", true,
       ""},
      {"no answer within the wait", Answer::Text, "cheap flights", 400ms, std::nullopt, false, ""},
      {"nothing selected", Answer::Nothing, "", 0ms, std::nullopt, false, ""},
      {"blanks only", Answer::Text, " \r\n", 20ms, std::nullopt, true, ""},
      {"a picture", Answer::Picture, "", 0ms, std::nullopt, true,
       "selection: the selection is not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    clipboard.CopiedElsewhere(kEarlier);
    clipboard.restores = 0;
    reports.lines.clear();
    answers.clear();
    FrontProgramCopies(c.answer, c.copied, c.delay);
    ASSERT_TRUE(Start());
    RunToTheEnd();
    EXPECT_EQ(answers, std::vector<std::optional<std::string>>{c.phrase});
    EXPECT_EQ(clipboard.restores, c.put_back ? 1 : 0);
    if (c.put_back) {
      EXPECT_EQ(clipboard.text, std::optional<std::string>(kEarlier));
      EXPECT_FALSE(clipboard.other);
      EXPECT_TRUE(clipboard.marked);
    }
    EXPECT_EQ(reports.lines, c.report[0] ? std::vector<std::string>{c.report}
                                          : std::vector<std::string>{});
    EXPECT_EQ(timers.running(), 0u);
  }
}

// The program's thread goes back to its messages between the steps; time passes only there.
TEST_F(SelectionFixture, TheCaptureWaitsOnTimersWhileTheProgramRunsOn) {
  FrontProgramCopies(Answer::Text, "word", 60ms);
  const std::chrono::milliseconds started = clock.now;
  ASSERT_TRUE(Start());
  EXPECT_EQ(clock.now, started);
  EXPECT_TRUE(capture.running());
  EXPECT_EQ(keyboard.copies, 1);
  EXPECT_TRUE(answers.empty());
  timers.Advance(50ms);
  EXPECT_TRUE(answers.empty());
  timers.Advance(20ms);  // the poll after the copy arrived
  EXPECT_EQ(answers, std::vector<std::optional<std::string>>{"word"});
  EXPECT_FALSE(capture.running());
  EXPECT_EQ(timers.running(), 0u);
  EXPECT_EQ(clipboard.saved_limit, kKeptClipboardLimit);
}

TEST_F(SelectionFixture, ASecondPressWhileOneRunsIsIgnored) {
  FrontProgramCopies(Answer::Text, "word", 30ms);
  ASSERT_TRUE(Start());
  EXPECT_FALSE(Start());
  RunToTheEnd();
  EXPECT_EQ(keyboard.copies, 1);
  EXPECT_EQ(clipboard.saves, 1);
  EXPECT_EQ(answers, std::vector<std::optional<std::string>>{"word"});
  // Once it is over, the next press takes the selection again.
  ASSERT_TRUE(Start());
  RunToTheEnd();
  EXPECT_EQ(keyboard.copies, 2);
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(SelectionFixture, TheCopyWaitsForTheHotkeysKeysToBeLetGo) {
  FrontProgramCopies(Answer::Text, "word", 0ms);
  keyboard.held_checks = 20;  // about 200 ms of polls
  ASSERT_TRUE(Start());
  timers.Advance(150ms);
  EXPECT_EQ(keyboard.copies, 0);
  RunToTheEnd();
  EXPECT_EQ(keyboard.copies, 1);
  EXPECT_EQ(answers, std::vector<std::optional<std::string>>{"word"});

  keyboard.held_checks = 1000;  // never let go within the wait
  ASSERT_TRUE(Start());
  RunToTheEnd();
  EXPECT_EQ(keyboard.copies, 1);  // no Ctrl+Alt+C reached the program
  EXPECT_EQ(clipboard.saves, 1);
  EXPECT_EQ(answers.back(), std::nullopt);
  EXPECT_EQ(reports.lines, std::vector<std::string>{
                               "selection: the hotkey's keys were still held; nothing was copied"});
}

// Another program holding the clipboard is waited for at each poll, for a while.
TEST_F(SelectionFixture, AClipboardHeldByAnotherProgram) {
  const struct Case {
    const char* label;
    bool held_at_keeping;  // else from the copy on
    std::chrono::milliseconds hold;
    std::optional<std::string> phrase;
    int copies;
    const char* clipboard_after;
    std::vector<std::string> reports;
  } cases[] = {
      {"briefly, before the copy", true, 100ms, "word", 1, kEarlier, {}},
      {"throughout, before the copy", true, 5s, std::nullopt, 0, kEarlier,
       {"selection: another program held the clipboard; nothing was copied"}},
      {"briefly, after the copy", false, 100ms, "word", 1, kEarlier, {}},
      {"throughout, after the copy", false, 5s, std::nullopt, 1, "word",
       {"selection: another program held the clipboard; the selection could not be read",
        "selection: another program held the clipboard; its earlier contents could not be put "
        "back"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    clipboard.CopiedElsewhere(kEarlier);
    keyboard.copies = 0;
    reports.lines.clear();
    answers.clear();
    std::unique_ptr<Timer> holder;
    const auto hold = [&] {
      clipboard.held_by_other = true;
      holder = timers.Every(c.hold, [&] {
        clipboard.held_by_other = false;
        holder.reset();
      });
    };
    keyboard.on_copy = [&] {
      clipboard.CopiedElsewhere("word");
      if (!c.held_at_keeping) hold();
    };
    if (c.held_at_keeping) hold();
    ASSERT_TRUE(Start());
    RunToTheEnd();
    EXPECT_EQ(answers, std::vector<std::optional<std::string>>{c.phrase});
    EXPECT_EQ(keyboard.copies, c.copies);
    EXPECT_EQ(reports.lines, c.reports);
    EXPECT_EQ(clipboard.text, std::optional<std::string>(c.clipboard_after));
    keyboard.on_copy = nullptr;
  }
}

TEST_F(SelectionFixture, PuttingBackWaitsForAHeldClipboardAndThenGivesUp) {
  FrontProgramCopies(Answer::Text, "word", 0ms);
  clipboard.held_restores = 5;
  ASSERT_TRUE(Start());
  RunToTheEnd();
  EXPECT_EQ(answers, std::vector<std::optional<std::string>>{"word"});
  EXPECT_EQ(clipboard.text, std::optional<std::string>(kEarlier));
  EXPECT_TRUE(reports.lines.empty());

  clipboard.held_restores = 1000;
  ASSERT_TRUE(Start());
  RunToTheEnd();
  // The selection is searched all the same; what was lost is said.
  EXPECT_EQ(answers.back(), std::optional<std::string>("word"));
  EXPECT_EQ(clipboard.text, std::optional<std::string>("word"));
  EXPECT_EQ(reports.lines,
            std::vector<std::string>{"selection: another program held the clipboard; its earlier "
                                     "contents could not be put back"});
}

TEST_F(SelectionFixture, EarlierContentsComeBackAsTheyWere) {
  const struct Case {
    const char* label;
    std::function<void(fake::FakeClipboard&)> earlier;
    std::vector<std::string> unkeepable;
    const char* report;
  } cases[] = {
      {"a picture", [](fake::FakeClipboard& c) { c.PictureCopiedElsewhere(); }, {}, ""},
      {"nothing", [](fake::FakeClipboard& c) { c.CopiedElsewhere(std::nullopt); }, {}, ""},
      {"text beside formats that cannot be kept",
       [](fake::FakeClipboard& c) { c.CopiedElsewhere(kEarlier); },
       {"CF_PALETTE", "format 0x0201"},
       "selection: the clipboard's earlier contents came back without CF_PALETTE, format 0x0201"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    c.earlier(clipboard);
    const std::optional<std::string> text = clipboard.text;
    const bool picture = clipboard.other;
    clipboard.unkeepable = c.unkeepable;
    reports.lines.clear();
    FrontProgramCopies(Answer::Text, "word", 0ms);
    ASSERT_TRUE(Start());
    RunToTheEnd();
    EXPECT_EQ(answers.back(), std::optional<std::string>("word"));
    EXPECT_EQ(clipboard.text, text);
    EXPECT_EQ(clipboard.other, picture);
    // An empty clipboard is left empty, with no marks on it.
    EXPECT_EQ(clipboard.marked, text.has_value() || picture);
    EXPECT_EQ(reports.lines, c.report[0] ? std::vector<std::string>{c.report}
                                          : std::vector<std::string>{});
  }
}

TEST_F(SelectionFixture, AFailedSendLeavesTheClipboardAlone) {
  keyboard.send_succeeds = false;
  ASSERT_TRUE(Start());
  EXPECT_EQ(answers, std::vector<std::optional<std::string>>{std::nullopt});
  EXPECT_EQ(clipboard.restores, 0);
  EXPECT_EQ(clipboard.text, std::optional<std::string>(kEarlier));
  EXPECT_EQ(reports.lines, std::vector<std::string>{"selection: Ctrl+C could not be sent"});
  EXPECT_FALSE(capture.running());
}

TEST_F(SelectionFixture, WithoutATimerNothingIsCopied) {
  timers.fail = true;
  FrontProgramCopies(Answer::Text, "word", 0ms);
  ASSERT_TRUE(Start());
  EXPECT_EQ(answers, std::vector<std::optional<std::string>>{std::nullopt});
  EXPECT_EQ(keyboard.copies, 0);
  EXPECT_FALSE(capture.running());
  EXPECT_EQ(reports.lines,
            std::vector<std::string>{"selection: no timer could be set; nothing was copied"});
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
  std::optional<TakenSelection> taken;
  ASSERT_TRUE(capture.Start([&](std::optional<TakenSelection> t) { taken = std::move(t); }));
  RunToTheEnd();
  ASSERT_TRUE(taken.has_value());
  EXPECT_TRUE(taken->cut);
  EXPECT_EQ(taken->text.size(), kSelectionLimit);
}

}  // namespace
}  // namespace vexmira
