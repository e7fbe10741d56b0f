#include <gtest/gtest.h>

#include "browsers/browser_command.h"
#include "browsers/browser_family.h"

namespace vexmira {
namespace {

TEST(ParseBrowserCommand, KeepsOnlyTheExecutableOfWhatBrowsersRegister) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("C:\Program Files\Google\Chrome\Application\chrome.exe" --single-argument %1)",
       R"(C:\Program Files\Google\Chrome\Application\chrome.exe)"},
      {R"("C:\Chromium\Application\chrome.exe" -- "%1")", R"(C:\Chromium\Application\chrome.exe)"},
      {R"("C:\Program Files\Mozilla Firefox\firefox.exe" -osint -url "%1")",
       R"(C:\Program Files\Mozilla Firefox\firefox.exe)"},
      {R"("C:\Users\u\AppData\Local\Programs\Opera\launcher.exe" -noautoupdate -- "%1")",
       R"(C:\Users\u\AppData\Local\Programs\Opera\launcher.exe)"},
      {R"("C:\windows\system32\winebrowser.exe" -nohome)", R"(C:\windows\system32\winebrowser.exe)"},
      {R"(C:\Program Files\Internet Explorer\iexplore.exe %1)",
       R"(C:\Program Files\Internet Explorer\iexplore.exe)"},
      {R"(C:\Program Files\Internet Explorer\IEXPLORE.EXE)",
       R"(C:\Program Files\Internet Explorer\IEXPLORE.EXE)"},
      // An unquoted path ends at the first ".exe" that ends a word.
      {R"(C:\Tools\my.exe.d\browser.exe %L)", R"(C:\Tools\my.exe.d\browser.exe)"},
      {R"(  "C:\b\msedge.exe"   %*  )", R"(C:\b\msedge.exe)"},
      {"\"C:\\b\\brave.exe\" %1 %U \"%L\"", R"(C:\b\brave.exe)"},
      {"\"C:\\Gr\xC3\xBC\xC3\x9F" "e\\vivaldi.exe\"", "C:\\Gr\xC3\xBC\xC3\x9F" "e\\vivaldi.exe"},
      {"\"C:\\" + std::string(kMaxCommandLength - 9, 'a') + ".exe\"",
       "C:\\" + std::string(kMaxCommandLength - 9, 'a') + ".exe"},
  };
  for (const auto& [command, executable] : cases) {
    const ParsedCommand parsed = ParseBrowserCommand(command);
    EXPECT_EQ(parsed.executable, executable) << command;
    EXPECT_EQ(parsed.problem, "") << command;
  }
}

// Bytes that are not UTF-8 (no registry text holds them) must not move where the
// unquoted path is taken to end.
TEST(ParseBrowserCommand, AnUnquotedPathEndsAtItsExeWhateverBytesComeBefore) {
  for (const std::size_t count : {1, 4, 40}) {
    const std::string path = "C:\\b" + std::string(count, '\xFF') + "\\my.exe.d\\browser.exe";
    const ParsedCommand parsed = ParseBrowserCommand(path + " %L");
    EXPECT_EQ(parsed.executable, path) << count;
    EXPECT_EQ(parsed.problem, "") << count;
  }
}

TEST(ParseBrowserCommand, RefusesWhatCouldStartSomethingElse) {
  const std::string refused[] = {
      "",
      "   ",
      R"("C:\b\chrome.exe --single-argument %1)",            // quote never closed
      R"("C:\b\chrome.exe" --single-argument "%1)",          // argument's quote never closed
      R"(C:\b\chrome.exe" --evil ")",                        // quote inside an unquoted path
      R"("C:\b\chrome.exe"--evil)",                          // glued to the closing quote
      R"("C:\b\chrome.exe" --load-extension=C:\x %1)",        // an argument of its own
      R"("C:\b\chrome.exe" --app=%1)",
      R"(C:\b\chrome.exe --disable-web-security %1)",
      R"("C:\Windows\System32\rundll32.exe" url.dll,FileProtocolHandler %1)",
      R"("C:\b\browser.bat" %1)",                            // not an executable
      R"(C:\b\browser.cmd %1)",
      R"("C:\b\.exe")",
      R"(chrome.exe %1)",                                    // not absolute
      R"("\\server\share\chrome.exe")",
      R"("%ProgramFiles%\chrome.exe")",
      R"("C:\b\chr?me.exe")",
      "\"C:\\b\\chrome.exe\"\t%1",                            // control characters
      std::string("\"C:\\b\\chrome.exe\"\0 %1", 20),
      "\"C:\\b\\chrome.exe\"\n--evil",
      "\"C:\\" + std::string(kMaxCommandLength - 8, 'a') + ".exe\"",  // one too long
  };
  for (const std::string& command : refused) {
    const ParsedCommand parsed = ParseBrowserCommand(command);
    EXPECT_EQ(parsed.executable, "") << command;
    EXPECT_NE(parsed.problem, "") << command;
  }
}

TEST(BrowserFamily, ToldFromTheFileNameAndForSomeTheFolder) {
  struct Case {
    const char* path;
    BrowserFamily family;
    const char* name;
    const char* image;
  };
  using F = BrowserFamily;
  const Case cases[] = {
      {R"(C:\Program Files\Google\Chrome\Application\chrome.exe)", F::Chrome, "Chrome", "chrome.exe"},
      {R"(C:\Users\u\AppData\Local\Chromium\Application\chrome.exe)", F::Chromium, "Chromium",
       "chrome.exe"},
      {R"(C:\Portable\chromium.exe)", F::Chromium, "Chromium", "chromium.exe"},
      {R"(C:\Program Files (x86)\Microsoft\Edge\Application\MSEDGE.EXE)", F::Edge, "Edge",
       "MSEDGE.EXE"},
      {R"(C:\Program Files\Mozilla Firefox\firefox.exe)", F::Firefox, "Firefox", "firefox.exe"},
      {R"(C:\Program Files\BraveSoftware\Brave-Browser\Application\brave.exe)", F::Brave, "Brave",
       "brave.exe"},
      {R"(C:\Users\u\AppData\Local\Vivaldi\Application\vivaldi.exe)", F::Vivaldi, "Vivaldi",
       "vivaldi.exe"},
      {R"(C:\Users\u\AppData\Local\Programs\Opera\launcher.exe)", F::Opera, "Opera", "opera.exe"},
      {R"(C:\Users\u\AppData\Local\Programs\Opera GX\Launcher.exe)", F::Opera, "Opera", "opera.exe"},
      {R"(C:\Users\u\AppData\Local\Programs\Opera\120.0\opera.exe)", F::Opera, "Opera", "opera.exe"},
      {R"(C:\Games\launcher.exe)", F::Unknown, "launcher", "launcher.exe"},
      {R"(C:\Program Files\Internet Explorer\iexplore.exe)", F::InternetExplorer,
       "Internet Explorer", "iexplore.exe"},
      {R"(C:\windows\system32\winebrowser.exe)", F::Unknown, "winebrowser", "winebrowser.exe"},
      {R"(C:\Chromium\notchrome.exe)", F::Unknown, "notchrome", "notchrome.exe"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FamilyOfExecutable(c.path), c.family) << c.path;
    EXPECT_EQ(BrowserNameOf(c.path), c.name) << c.path;
    EXPECT_EQ(BrowserImageName(c.path), c.image) << c.path;
  }
}

}  // namespace
}  // namespace vexmira
