#include <gtest/gtest.h>

#include "info/web_links.h"
#include "platform/fake/fake_shell.h"

namespace vexmira {
namespace {

TEST(WebLinks, EachLinkReachesTheShellWithItsExactArguments) {
  struct Case {
    WebLink link;
    WindowId owner;
    ShellRequest expected;
  };
  const Case cases[] = {
      {WebLink::Home, 0x1001,
       {0x1001, "OPEN", "https://www.vexmira.com", "0", "", ShowCommand::ShowNormal}},
      {WebLink::Support, 0x2002,
       {0x2002, "OPEN", "https://www.vexmira.com/support/", "0", "", ShowCommand::ShowNormal}},
      {WebLink::Recommendation, 0x3003,
       {0x3003, "OPEN", "https://www.vexmira.com/support-us", "0", "", ShowCommand::ShowNormal}},
      {WebLink::Donation, 0x4004,
       {0x4004, "OPEN", "https://www.buymeacoffee.com/vexmira", "", "", ShowCommand::Hide}},
  };
  for (const Case& c : cases) {
    fake::FakeShell shell;
    shell.succeed = false;  // a failing shell changes nothing
    OpenWebLink(shell, c.link, c.owner);
    OpenWebLink(shell, c.link, c.owner);
    EXPECT_EQ(shell.requests, (std::vector<ShellRequest>{c.expected, c.expected}))
        << c.expected.file;
  }
}

}  // namespace
}  // namespace vexmira
