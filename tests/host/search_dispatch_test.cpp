#include <gtest/gtest.h>

#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_environment_strings.h"
#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "platform/fake/fake_shell.h"
#include "search/search_dispatch.h"
#include "support/english_texts.h"

namespace vexmira {
namespace {

class SearchDispatchTest : public ::testing::Test {
 protected:
  SearchDispatchTest() {
    settings.Save("default", "browser", "C:\\Browsers\\browser.exe");
    settings.Save("default", "browserfilename", "browser.exe");
    processes.processes = {{10, "browser.exe"}, {11, "browser.exe"}};
    request.phrase = "cheap flights";
    request.ticked = {true, false, false, false, false, false};
    request.owner = 0x1234;
  }

  fake::EventLog log;
  fake::FakeRegistry registry;
  SettingsStore settings{registry, "vexmira"};
  fake::FakeProcessControl processes{&log};
  fake::FakeShell shell{&log};
  fake::FakeClipboard clipboard{&log};
  fake::FakeReports reports;
  fake::FakeEnvironmentStrings environment;
  ActivePolicies policies;
  SearchServices services{settings, registry, environment, processes,
                          shell,    clipboard, reports,   EnglishTexts(), policies};
  SearchRequest request;
};

TEST_F(SearchDispatchTest, StartsTheBrowserOnceWithExactlyTheseArguments) {
  DispatchSearch(request, services);
  ASSERT_EQ(shell.requests.size(), 1u);
  ShellRequest expected;
  expected.owner = 0x1234;
  expected.operation = "open";
  expected.file = "C:\\Browsers\\browser.exe";
  expected.parameters = "https://www.google.com/search?q=\"cheap flights\" ";
  expected.directory = "";
  expected.show = ShowCommand::Show;
  EXPECT_EQ(shell.requests[0], expected);
  EXPECT_EQ(clipboard.text, expected.parameters);
}

TEST_F(SearchDispatchTest, KillsFirstOnlyWhenAsked) {
  DispatchSearch(request, services);
  EXPECT_TRUE(processes.queries.empty());

  log.events.clear();
  request.kill_browser = true;
  DispatchSearch(request, services);
  const std::vector<std::string> expected = {
      "query Select * from Win32_Process Where Name = \"browser.exe\"",
      "terminate 10",
      "terminate 11",
      "wait 10 11",
      "shell C:\\Browsers\\browser.exe",
      "clipboard https://www.google.com/search?q=\"cheap flights\" ",
  };
  EXPECT_EQ(log.events, expected);
}

TEST_F(SearchDispatchTest, EachStepRunsWhateverTheOneBeforeDid) {
  request.kill_browser = true;
  processes.fail_wmi = true;
  shell.succeed = false;
  clipboard.succeed = false;
  const SearchOutcome outcome = DispatchSearch(request, services);
  EXPECT_EQ(processes.queries.size(), 1u);
  EXPECT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(log.events.back().rfind("clipboard ", 0), 0u);
  // A browser that did not start is said, for the program to tell the user.
  EXPECT_FALSE(outcome.browser_started);
  EXPECT_EQ(outcome.browser, "C:\\Browsers\\browser.exe");
  EXPECT_EQ(reports.lines,
            (std::vector<std::string>{
                "search: the processes of \"browser.exe\" could not all be listed (WMI failed or "
                "did not answer within 3 s)",
                "search: the browser \"C:\\Browsers\\browser.exe\" did not start"}));
}

// A browser process that will not go is waited for, then the search goes on.
TEST_F(SearchDispatchTest, ABrowserProcessThatStaysDoesNotStopTheSearch) {
  request.kill_browser = true;
  processes.processes[1].ending_time = std::chrono::minutes(1);
  const SearchOutcome outcome = DispatchSearch(request, services);
  EXPECT_TRUE(outcome.browser_started);
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(clipboard.text, "https://www.google.com/search?q=\"cheap flights\" ");
  EXPECT_EQ(reports.lines.size(), 1u);
}

TEST_F(SearchDispatchTest, MissingBrowserSettingStillSetsTheClipboard) {
  fake::FakeRegistry empty_registry;
  SettingsStore empty{empty_registry, "vexmira"};
  SearchServices bare{empty, empty_registry, environment, processes, shell, clipboard, reports,
                      EnglishTexts()};
  request.kill_browser = true;
  DispatchSearch(request, bare);
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].file, "");
  EXPECT_EQ(processes.queries[0], "Select * from Win32_Process Where Name = \"\"");
  EXPECT_TRUE(processes.processes[0].running);
  EXPECT_EQ(clipboard.sets, 1);
}

TEST_F(SearchDispatchTest, NoEngineStartsTheBrowserWithEmptyParametersAndEmptiesTheClipboard) {
  request.ticked = {};
  DispatchSearch(request, services);
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].parameters, "");
  EXPECT_EQ(clipboard.text, "");
}

TEST_F(SearchDispatchTest, UserEnginesFollowTheSixAndAKeywordReachesOnlyItsEngine) {
  request.user_engines = {{"Wiki", "https://en.wikipedia.org/w/index.php?search={q}", "w"},
                          {"Maps", "https://maps.example.com/?q={q}", ""}};
  request.ticked = {true, false, true, false, false, false};
  request.user_ticked = {false, true};
  DispatchSearch(request, services);
  const std::string expected =
      "https://www.google.com/search?q=\"cheap flights\" "
      "https://www.bing.com/search?q=\"cheap flights\" "
      "https://maps.example.com/?q=cheap%20flights ";
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].parameters, expected);
  EXPECT_EQ(clipboard.text, expected);

  request.phrase = "!W cheap flights";
  DispatchSearch(request, services);
  ASSERT_EQ(shell.requests.size(), 2u);
  EXPECT_EQ(shell.requests[1].parameters,
            "https://en.wikipedia.org/w/index.php?search=cheap%20flights ");
}

TEST_F(SearchDispatchTest, WindowOptionsBringTheFamilysFlags) {
  const struct {
    const char* browser;
    const char* private_window;
    const char* new_window;
    const char* parameters;
  } cases[] = {
      {"C:\\Chrome\\chrome.exe", "1", "0",
       "--incognito https://www.google.com/search?q=\"cheap flights\""},
      {"C:\\Edge\\msedge.exe", "1", "1",
       "--inprivate --new-window https://www.google.com/search?q=\"cheap flights\""},
      {"C:\\Firefox\\firefox.exe", "1", "0",
       "-private-window https://www.google.com/search?q=\"cheap flights\""},
      // A browser of unknown family honours no option: the addresses as always.
      {"C:\\Browsers\\browser.exe", "1", "1",
       "https://www.google.com/search?q=\"cheap flights\" "},
  };
  for (const auto& c : cases) {
    shell.requests.clear();
    settings.Save("default", "browser", c.browser);
    settings.Save("default", "privatewindow", c.private_window);
    settings.Save("default", "newwindow", c.new_window);
    DispatchSearch(request, services);
    ASSERT_EQ(shell.requests.size(), 1u) << c.browser;
    EXPECT_EQ(shell.requests[0].parameters, c.parameters) << c.browser;
    // The clipboard has the addresses alone.
    EXPECT_EQ(clipboard.text, "https://www.google.com/search?q=\"cheap flights\" ") << c.browser;
  }
}

TEST_F(SearchDispatchTest, AddressesPastTheCommandLineLimitGoToFurtherStartsWhole) {
  // 64 user engines whose addresses together pass Windows' 32,767 characters.
  const std::string long_path(900, 'a');
  for (int i = 1; i <= 64; ++i)
    request.user_engines.push_back({"E" + std::to_string(i),
                                    "https://e" + std::to_string(i) + ".example.com/" +
                                        long_path + "?q={q}",
                                    ""});
  request.ticked = {};
  request.user_ticked.assign(64, true);
  DispatchSearch(request, services);
  ASSERT_GT(shell.requests.size(), 1u);
  std::string all;
  for (const ShellRequest& start : shell.requests) {
    ASSERT_TRUE(start.parameters.has_value());
    EXPECT_LT(start.parameters->size() + start.file.size() + 3, 32767u);
    all += *start.parameters;
  }
  EXPECT_EQ(all, clipboard.text);  // every address once, in order, none cut
  EXPECT_NE(clipboard.text.value_or("").find("https://e64.example.com/"), std::string::npos);
}

// What an organisation sets holds over the request and the stored choices,
// and the user's choices are back once it is gone.
TEST_F(SearchDispatchTest, PoliciesHoldOverTheChoicesOfTheSearch) {
  const std::string google = "https://www.google.com/search?q=\"cheap flights\"";
  const std::string yahoo = "https://search.yahoo.com/search?p=\"cheap flights\"";
  settings.Save("default", "browser", "C:\\Chrome\\chrome.exe");
  settings.Save("default", "browserfilename", "chrome.exe");
  settings.Save("default", "privatewindow", "1");
  processes.processes = {{10, "chrome.exe"}, {11, "firefox.exe"}};
  struct Case {
    const char* what;
    void (*set)(Policies&);
    const char* phrase;
    const char* file;
    std::string parameters;
    std::vector<std::string> queries;  // the processes looked for, to end them
  };
  const std::string query = "Select * from Win32_Process Where Name = ";
  const std::vector<Case> cases = {
      {"nothing set", [](Policies&) {}, "cheap flights", "C:\\Chrome\\chrome.exe",
       "--incognito " + google + " " + yahoo, {query + "\"chrome.exe\""}},
      {"Yahoo disabled", [](Policies& p) { p.disabled_engines = "Y"; }, "cheap flights",
       "C:\\Chrome\\chrome.exe", "--incognito " + google, {query + "\"chrome.exe\""}},
      {"Yahoo disabled, its keyword", [](Policies& p) { p.disabled_engines = "y"; },
       "!y cheap flights", "C:\\Chrome\\chrome.exe",
       "--incognito https://www.google.com/search?q=\"!y cheap flights\"",
       {query + "\"chrome.exe\""}},
      {"the organisation's browser",
       [](Policies& p) { p.browser = "C:\\Org\\firefox.exe"; }, "cheap flights",
       "C:\\Org\\firefox.exe", "-private-window " + google + " -private-window " + yahoo,
       {query + "\"firefox.exe\""}},
      {"no private window", [](Policies& p) { p.private_window = false; }, "cheap flights",
       "C:\\Chrome\\chrome.exe", google + " " + yahoo + " ", {query + "\"chrome.exe\""}},
      {"a new window", [](Policies& p) { p.new_window = true; }, "cheap flights",
       "C:\\Chrome\\chrome.exe", "--incognito --new-window " + google + " " + yahoo,
       {query + "\"chrome.exe\""}},
      {"no kill", [](Policies& p) { p.allow_kill_browser = false; }, "cheap flights",
       "C:\\Chrome\\chrome.exe", "--incognito " + google + " " + yahoo, {}},
      {"kill allowed", [](Policies& p) { p.allow_kill_browser = true; }, "cheap flights",
       "C:\\Chrome\\chrome.exe", "--incognito " + google + " " + yahoo,
       {query + "\"chrome.exe\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Policies values;
    c.set(values);
    policies = InterpretPolicies(values, reports);
    shell.requests.clear();
    processes.queries.clear();
    request.phrase = c.phrase;
    request.ticked = {true, true, false, false, false, false};
    request.kill_browser = true;
    DispatchSearch(request, services);
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].file, c.file);
    EXPECT_EQ(shell.requests[0].parameters, c.parameters);
    EXPECT_EQ(processes.queries, c.queries);
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
  }
  EXPECT_EQ(settings.Read("default", "browser"), "C:\\Chrome\\chrome.exe");
  EXPECT_EQ(settings.Read("default", "privatewindow"), "1");
}

}  // namespace
}  // namespace vexmira
