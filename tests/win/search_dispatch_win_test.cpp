#include <gtest/gtest.h>

#include <vector>

#include "support/english_texts.h"
#include "dispatch_fixture.h"
#include "recorder_log.h"
#include "slow_ending.h"

namespace vexmira::test {
namespace {

struct DispatchCase {
  std::string label;
  std::string phrase;
  EngineTicks ticked;
};

void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.label; }

// What the browser must receive after its own path: one argument per ticked engine.
std::vector<std::string> ExpectedArguments(const DispatchCase& c) {
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < kEngineCount; ++i)
    if (c.ticked[i]) expected.push_back(std::string(kSearchEngines[i].prefix) + EncodePhrase(c.phrase));
  return expected;
}

// What the clipboard must hold: each of those arguments as the browser's command
// line carries it, the phrase in double quotes, each followed by one space.
std::string ExpectedClipboard(const std::string& phrase, const EngineTicks& ticked) {
  std::string text;
  for (std::size_t i = 0; i < kEngineCount; ++i)
    if (ticked[i]) text += std::string(kSearchEngines[i].prefix) + "\"" + EncodePhrase(phrase) + "\" ";
  return text;
}

bool EndsWithRecorder(const std::string& argv0) {
  const std::string tail = "recorder.exe";
  if (argv0.size() < tail.size()) return false;
  std::string end = argv0.substr(argv0.size() - tail.size());
  for (char& ch : end) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return end == tail;
}

class DispatchToRecorder : public DispatchFixture,
                           public testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchToRecorder, BrowserGetsOneArgumentPerTickedEngineAndClipboardTheString) {
  const DispatchCase& c = GetParam();
  SearchRequest request;
  request.phrase = c.phrase;
  request.ticked = c.ticked;

  DispatchSearch(request, services);

  EXPECT_EQ(ReadClipboardText(), ExpectedClipboard(c.phrase, c.ticked));
  const auto records = WaitForRecorderRecords(log, 1);
  ASSERT_EQ(records.size(), 1u) << "the browser was not started exactly once";
  const RecorderRecord& started = records.front();
  ASSERT_FALSE(started.argv.empty());
  EXPECT_TRUE(EndsWithRecorder(started.argv.front())) << started.argv.front();
  EXPECT_EQ(std::vector<std::string>(started.argv.begin() + 1, started.argv.end()),
            ExpectedArguments(c))
      << "command line: " << started.cmdline;
}

constexpr EngineTicks kNone{};
constexpr EngineTicks kAll{true, true, true, true, true, true};
constexpr EngineTicks kGoogleAndBing{true, false, true, false, false, false};
constexpr EngineTicks kDogpileOnly{false, false, false, false, false, true};

INSTANTIATE_TEST_SUITE_P(
    Phrases, DispatchToRecorder,
    testing::Values(
        DispatchCase{"Plain", "cheap flights", kGoogleAndBing},
        DispatchCase{"Hostile",
                     // quotes, lone and runs of backslashes before quotes, a trailing run,
                     // URL delimiters, a tab, an environment reference, non-ASCII
                     "say \"hi\" C:\\dir\\ \\\"x\\\\\" 100% #1 a&b c+d\tend %PATH% "
                     "Gr\xC3\xBC\xC3\x9F" "e \xE4\xB8\x96\xE7\x95\x8C \xF0\x9F\x98\x80 tail\\\\",
                     kAll},
        DispatchCase{"PaddedWithSpaces", "  spaced out  ", kDogpileOnly},
        DispatchCase{"EmptyPhrase", "", kAll},
        DispatchCase{"NoEngine", "nothing ticked", kNone}),
    [](const testing::TestParamInfo<DispatchCase>& info) { return info.param.label; });

TEST_F(DispatchFixture, BrowserThatNamesNoFileStillSetsTheClipboard) {
  ASSERT_TRUE(settings.Save("default", "browser", win32::Narrow(temp.File(L"no such browser.exe"))));
  SearchRequest request;
  request.phrase = "still copied";
  request.ticked = kGoogleAndBing;
  reports.expected = {"search: the browser"};

  const SearchOutcome outcome = DispatchSearch(request, services);

  EXPECT_EQ(ReadClipboardText(), ExpectedClipboard(request.phrase, request.ticked));
  EXPECT_FALSE(outcome.browser_started);
  EXPECT_EQ(reports.seen.size(), 1u);
}

TEST_F(DispatchFixture, KillOptionEndsTheBrowsersProcessesBeforeTheStart) {
  const std::wstring browser_name = L"vexmira stand-in browser.exe";
  ASSERT_TRUE(CopyFileW(ToolPath(L"idler.exe").c_str(), temp.File(browser_name).c_str(), FALSE));
  const ChildProcess running_browser(temp.File(browser_name));
  ASSERT_TRUE(running_browser.started());
  ASSERT_TRUE(settings.Save("default", "browserfilename", win32::Narrow(browser_name)));
  SearchRequest request;
  request.phrase = "fresh start";
  request.ticked = kDogpileOnly;
  request.kill_browser = true;

  DispatchSearch(request, services);

  EXPECT_TRUE(running_browser.WaitForExit(10000));
  EXPECT_EQ(WaitForRecorderRecords(log, 1).size(), 1u);
  EXPECT_EQ(ReadClipboardText(), ExpectedClipboard(request.phrase, request.ticked));
}


// The browser's old processes end a while after they are asked to, as they
// may on Windows: the new browser starts only once they are gone, or once the
// wait for them has run out.
class DispatchAfterSlowEnding : public DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    ASSERT_TRUE(settings.Save("default", "browserfilename", win32::Narrow(kBrowserName)));
    request.phrase = "fresh start";
    request.ticked = kDogpileOnly;
    request.kill_browser = true;
  }

  const std::wstring kBrowserName = L"vexmira slow browser.exe";
  win32::Win32ProcessControl slow_processes{AskToEnd};
  SearchServices slow_services{settings, registry, environment, slow_processes,
                               shell,    clipboard, reports, EnglishTexts()};
  SearchRequest request;
};

TEST_F(DispatchAfterSlowEnding, TheBrowserStartsOnlyOnceTheOldProcessesAreGone) {
  const ChildProcess old_browser = StartSlowEnding(temp, kBrowserName, 1000);
  const ChildProcess old_helper = StartSlowEnding(temp, kBrowserName, 1500);

  EXPECT_TRUE(DispatchSearch(request, slow_services).browser_started);

  const auto records = WaitForRecorderRecords(log, 1);
  ASSERT_EQ(records.size(), 1u);
  for (const ChildProcess* old : {&old_browser, &old_helper}) {
    const std::uint64_t ended = ExitTimeNs(old->handle());
    ASSERT_NE(ended, 0u) << "still running after the search: " << old->pid();
    EXPECT_LT(ended, records[0].time_ns) << "the browser started before " << old->pid() << " was gone";
  }
}

TEST_F(DispatchAfterSlowEnding, AnOldProcessThatStaysIsReportedAndTheBrowserStartsAllTheSame) {
  const ChildProcess stays = StartSlowEnding(temp, kBrowserName, 30000);
  reports.expected = {"search: the processes of \"vexmira slow browser.exe\" with the ids " +
                      std::to_string(stays.pid()) + " were still there 3 s"};

  EXPECT_TRUE(DispatchSearch(request, slow_services).browser_started);

  EXPECT_EQ(WaitForRecorderRecords(log, 1).size(), 1u);
  EXPECT_EQ(ReadClipboardText(), ExpectedClipboard(request.phrase, request.ticked));
  EXPECT_TRUE(stays.running());
  EXPECT_EQ(reports.seen.size(), 1u);
}

}  // namespace
}  // namespace vexmira::test
