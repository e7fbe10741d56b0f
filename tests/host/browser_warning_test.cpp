#include <gtest/gtest.h>

#include <string>

#include "app/browser_warning.h"
#include "search/user_engine.h"
#include "support/english_texts.h"

namespace vexmira {
namespace {

TEST(BrowserNotStartedWarning, NamesThePathAndFitsTheBalloon) {
  struct Case {
    const char* what;
    std::string browser;
    std::string text;
    bool set_by_organisation = false;
  };
  // 140 bytes of the path are kept, the three dots among them.
  const std::string long_folder = "C:\\" + std::string(200, 'd') + "\\";
  const Case cases[] = {
      {"a path", "C:\\Gone\\web.exe",
       "The browser \"C:\\Gone\\web.exe\" could not be started. The addresses are on the "
       "clipboard. Click here to choose another."},
      {"no path", "",
       "No browser is chosen. The addresses are on the clipboard. Click here to choose one."},
      {"a long path keeps its end",
       long_folder + "web.exe",
       "The browser \"..." + std::string(129, 'd') + "\\web.exe\" could not be started. The "
       "addresses are on the clipboard. Click here to choose another."},
      {"the organisation's",
       "C:\\Org\\web.exe",
       "The browser \"C:\\Org\\web.exe\", set by your organisation, could not be started. The "
       "addresses are on the clipboard.",
       true},
      {"the organisation's, long",
       long_folder + "web.exe",
       "The browser \"..." + std::string(129, 'd') + "\\web.exe\", set by your organisation, could "
       "not be started. The addresses are on the clipboard.",
       true},
  };
  for (const Case& c : cases) {
    const BrowserWarning warning = BrowserNotStartedWarning(EnglishTexts(), c.browser, c.set_by_organisation);
    EXPECT_EQ(warning.title, "Browser not started") << c.what;
    EXPECT_EQ(warning.text, c.text) << c.what;
    EXPECT_LT(warning.text.size(), 256u) << c.what;
  }
}

TEST(BrowserNotStartedWarning, AShortenedPathNeverSplitsACharacter) {
  // Three bytes each: wherever the cut falls, it must move to a character's start.
  std::string folder;
  for (int i = 0; i < 100; ++i) folder += "\xE6\x97\xA5";
  for (const std::string& tail : {std::string("a.exe"), std::string("ab.exe"), std::string("abc.exe")}) {
    const std::string text = BrowserNotStartedWarning(EnglishTexts(), "C:\\" + folder + "\\" + tail).text;
    EXPECT_TRUE(IsValidUtf8(text)) << tail;
    EXPECT_NE(text.find("...\xE6\x97\xA5"), std::string::npos) << tail;
  }
}

}  // namespace
}  // namespace vexmira
