#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "info/about_window.h"
#include "info/about_window_layout.h"
#include "info/support_window.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_forms.h"
#include "platform/fake/fake_launcher.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_shell.h"
#include "platform/registry_text.h"
#include "support/english_texts.h"

namespace vexmira {
namespace {

struct InfoWindowsFixture : ::testing::Test {
  fake::FakeRegistry registry;
  fake::FakeLauncher launcher;
  fake::FakeShell shell;
  fake::FakeMessageBoxes message_boxes;
  fake::FakeFormBackend forms;
  AboutWindow about{forms, {registry, launcher, shell, message_boxes, EnglishTexts()}};
  SupportWindow support{forms, shell, EnglishTexts()};

  fake::FakeFormWindow& Shown(Form& form) { return *forms.Find(form.id()); }
};

TEST_F(InfoWindowsFixture, AboutLoadSetsCaptionTitleAndVersion) {
  about.form().Show();
  fake::FakeFormWindow& window = Shown(about.form());
  EXPECT_EQ(window.caption(), "About Vexmira");
  EXPECT_EQ(window.Shown(AboutControl::Title).text, "Vexmira");
  EXPECT_EQ(window.Shown(AboutControl::Version).text, "Version 1.0.0");
  EXPECT_EQ(window.Shown(AboutControl::HomeLink).text, "https://www.vexmira.com");
}

// A helpdesk reads the policies in force off the about window; without any, it is
// the window as declared.
TEST_F(InfoWindowsFixture, AboutNamesThePoliciesInForce) {
  struct Case {
    const char* what;
    std::function<void(Policies&)> set;
    std::string note;  // "": no such line
  };
  const Case cases[] = {
      {"none", [](Policies&) {}, ""},
      {"one", [](Policies& p) { p.browser = "default"; }, "Set by your organisation: Browser"},
      {"a flag set to 0", [](Policies& p) { p.keep_history = false; },
       "Set by your organisation: KeepHistory"},
      {"several, in the table's order",
       [](Policies& p) {
         p.browser = "C:\\b\\b.exe";
         p.disabled_engines = "y dp";
         p.engines = {{1, "Intranet\thttps://intranet.example/?q={q}"}};
       },
       "Set by your organisation: Engines, DisabledEngines, Browser"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Policies policies;
    c.set(policies);
    fake::FakeFormBackend fresh_forms;
    AboutWindow window{fresh_forms, {registry, launcher, shell, message_boxes, EnglishTexts(), policies}};
    window.form().Show();
    if (c.note.empty()) {
      EXPECT_EQ(window.form().spec(), AboutWindowSpec(EnglishTexts()));
    } else {
      EXPECT_EQ(fresh_forms.Find(window.form().id())->Shown(AboutControl::PoliciesNote).text,
                c.note);
    }
  }
}

TEST_F(InfoWindowsFixture, AnOpenAboutFollowsThePoliciesReadAgain) {
  Policies policies;
  fake::FakeFormBackend fresh_forms;
  AboutWindow window{fresh_forms, {registry, launcher, shell, message_boxes, EnglishTexts(), policies}};
  window.form().Show();
  policies.allow_kill_browser = false;
  window.PoliciesChanged();
  ASSERT_TRUE(window.form().visible());
  EXPECT_EQ(fresh_forms.Find(window.form().id())->Shown(AboutControl::PoliciesNote).text,
            "Set by your organisation: AllowKillBrowser");
  policies = Policies{};
  window.PoliciesChanged();
  EXPECT_TRUE(window.form().visible());
  EXPECT_EQ(window.form().spec(), AboutWindowSpec(EnglishTexts()));
  // A closed window is left closed; it reads them when it is opened.
  window.form().Unload();
  policies.browser = "default";
  window.PoliciesChanged();
  EXPECT_FALSE(window.form().loaded());
}

TEST_F(InfoWindowsFixture, AboutShownTwiceIsOneWindowAndLoadsAgainAfterOk) {
  about.form().Show();
  const WindowId first = about.form().id();
  about.form().Show();
  EXPECT_EQ(about.form().id(), first);
  EXPECT_EQ(forms.created(), 1);

  Shown(about.form()).Click(AboutControl::Ok);
  EXPECT_FALSE(about.form().loaded());
  about.form().Show();
  EXPECT_EQ(forms.created(), 2);
  EXPECT_EQ(Shown(about.form()).caption(), "About Vexmira");
}

TEST_F(InfoWindowsFixture, AboutCloseBoxUnloads) {
  about.form().Show();
  Shown(about.form()).CloseBox();
  EXPECT_FALSE(about.form().loaded());
}

TEST_F(InfoWindowsFixture, AboutLinkOpensTheHomePageOwnedByTheAboutWindow) {
  about.form().Show();
  Shown(about.form()).Click(AboutControl::HomeLink);
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0], (ShellRequest{about.form().id(), "OPEN", "https://www.vexmira.com",
                                             "0", "", ShowCommand::ShowNormal}));
  EXPECT_TRUE(about.form().visible());
}

TEST_F(InfoWindowsFixture, SystemInfoStartsTheToolOrShowsTheMessage) {
  constexpr char kToolKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
  struct Case {
    const char* what;
    bool tool_registered;
    bool start_succeeds;
    std::size_t starts;
    bool message;
  };
  const Case cases[] = {
      {"registered tool starts", true, true, 1, false},
      {"registered tool fails to start", true, false, 1, true},
      {"no tool registered", false, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake::FakeRegistry fresh_registry;
    fake::FakeLauncher fresh_launcher;
    fake::FakeMessageBoxes boxes;
    fake::FakeFormBackend fresh_forms;
    AboutWindow window{fresh_forms, {fresh_registry, fresh_launcher, shell, boxes, EnglishTexts()}};
    if (c.tool_registered)
      fresh_registry.SetString(RegistryRoot::LocalMachine, kToolKey, "PATH",
                               "C:\\Windows\\System32\\msinfo32.exe");
    fresh_launcher.succeed = c.start_succeeds;
    window.form().Show();
    fresh_forms.Find(window.form().id())->Click(AboutControl::SystemInfo);
    EXPECT_EQ(fresh_launcher.starts.size(), c.starts);
    if (c.message) {
      ASSERT_EQ(boxes.shown.size(), 1u);
      EXPECT_EQ(boxes.shown[0],
                (fake::FakeMessageBoxes::Shown{window.form().id(),
                                               "System Information Is Unavailable At This Time",
                                               "Vexmira"}));
    } else {
      EXPECT_TRUE(boxes.shown.empty());
    }
    EXPECT_TRUE(window.form().visible());
  }
}

TEST_F(InfoWindowsFixture, SupportClickHereOpensTheRecommendationPageEachTimeAndStaysOpen) {
  support.form().Show();
  fake::FakeFormWindow& window = Shown(support.form());
  EXPECT_EQ(window.caption(), "Support us");
  window.Click(SupportControl::ClickHere);
  window.Click(SupportControl::ClickHere);
  const ShellRequest expected{support.form().id(), "OPEN", "https://www.vexmira.com/support-us",
                              "0", "", ShowCommand::ShowNormal};
  EXPECT_EQ(shell.requests, (std::vector<ShellRequest>{expected, expected}));
  EXPECT_TRUE(support.form().visible());
}

TEST_F(InfoWindowsFixture, SupportClosedAndReopenedIsAFreshWindowWithTheSameText) {
  support.form().Show();
  const WindowId first = support.form().id();
  const std::string appeal = Shown(support.form()).Shown(SupportControl::Appeal).text;
  Shown(support.form()).CloseBox();
  EXPECT_FALSE(support.form().loaded());
  support.form().Show();
  EXPECT_NE(support.form().id(), first);
  EXPECT_EQ(Shown(support.form()).Shown(SupportControl::Appeal).text, appeal);
  EXPECT_EQ(forms.created(), 2);
}

}  // namespace
}  // namespace vexmira
