#include <gtest/gtest.h>

#include "app/application.h"
#include "app/program_commands.h"
#include "fake_platform.h"

namespace vexmira {
namespace {

// The started program on the fake platform, taking commands of later starts.
class ProgramCommandsTest : public ::testing::Test, protected testing::FakePlatform {
 protected:
  void SetUp() override {
    app.settings().Save("default", "configured", "true");
    app.settings().Save("default", "browser", "C:\\b\\browser.exe");
    app.settings().Save("default", "browserfilename", "browser.exe");
    app.Start();
    log.events.clear();
  }

  void Hand(const std::string& text) { RunHandedCommand(app, activation, reports, text); }

  Application app{platform};
};

TEST_F(ProgramCommandsTest, ShowAndSettingsBringTheirWindowForward) {
  Hand("--show");
  ASSERT_TRUE(app.search().form().visible());
  EXPECT_EQ(activation.foreground, app.search().form().id());
  Hand("--settings");
  ASSERT_TRUE(app.configuration().form().visible());
  EXPECT_EQ(activation.foreground, app.configuration().form().id());
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

TEST_F(ProgramCommandsTest, SearchUsesTheRememberedEnginesWithoutShowingTheWindow) {
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"remember", "1"}, {"google", "0"}, {"yahoo", "1"}, {"bing", "1"},
           {"search", "old phrase"}})
    app.settings().Save("remember", key, value);
  Hand("--search\nnight trains");
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].file, "C:\\b\\browser.exe");
  EXPECT_EQ(*shell.requests[0].parameters,
            "https://search.yahoo.com/search?p=\"night trains\" "
            "https://www.bing.com/search?q=\"night trains\" ");
  EXPECT_FALSE(app.search().form().visible());
  // As with "Go!": the count advances and the phrase is remembered.
  EXPECT_EQ(app.settings().Read("default", "ran"), "1");
  EXPECT_EQ(app.settings().Read("remember", "search"), "night trains");
}

TEST_F(ProgramCommandsTest, ExitRunsTheTrayMenusExit) {
  const WindowId icon_window = app.tray().window();
  Hand("--exit");
  EXPECT_EQ(log.events.front(), "tray delete " + std::to_string(icon_window));
  EXPECT_EQ(log.events.back(), "end");
  EXPECT_FALSE(app.configuration().form().loaded());
  EXPECT_EQ(hotkeys.registered_count(), 0u);
}

TEST_F(ProgramCommandsTest, ATextThatIsNoCommandIsReportedAndDoesNothing) {
  Hand("--bogus");
  EXPECT_EQ(reports.lines,
            std::vector<std::string>{"session: a later start handed no known command"});
  EXPECT_TRUE(log.events.empty());
  EXPECT_FALSE(app.search().form().loaded());
}

}  // namespace
}  // namespace vexmira
