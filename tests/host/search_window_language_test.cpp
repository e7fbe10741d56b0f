#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_environment_strings.h"
#include "platform/fake/fake_forms.h"
#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_timers.h"
#include "platform/form_accessibility.h"
#include "platform/registry_text.h"
#include "search/engine_store.h"
#include "search/search_window.h"
#include "support/english_texts.h"
#include "support/table_texts.h"
#include "texts/language_choice.h"

namespace vexmira {
namespace {

// A search window and everything it reaches, speaking the language of `texts`.
struct Rig {
  explicit Rig(const Texts& texts)
      : services{store, registry, environment, processes, shell, clipboard, reports, texts,
                 policies} {}

  fake::FakeRegistry registry;
  SettingsStore store{registry, "vexmira"};
  fake::FakeProcessControl processes;
  fake::FakeShell shell;
  fake::FakeClipboard clipboard;
  fake::FakeReports reports;
  fake::FakeEnvironmentStrings environment;
  ActivePolicies policies;
  SearchServices services;
  fake::FakeFormBackend forms;
  fake::FakeClock clock;
  fake::FakeTimers timers{clock};
  SuggestionServices suggestion_services{timers, reports, {}};
  SearchWindow window{forms, services, suggestion_services};

  FormOf<SearchControl>& form() { return window.form(); }
  fake::FakeFormWindow& shown() { return *forms.Find(form().id()); }
  fake::FakeFormWindow* list() { return forms.Find(window.suggestions().list().form().id()); }
  // "section\name=value" for each settings write, in order.
  std::vector<std::string> Writes() const {
    std::vector<std::string> writes;
    for (const fake::FakeRegistry::Write& write : registry.writes)
      writes.push_back(write.path + "\\" + write.name + "=" +
                       StringFromRegistryData(write.value.data));
    return writes;
  }
};

struct GermanTexts {
  TableTextSource source;
  fake::FakeReports reports;
  Texts texts{source, reports};
  GermanTexts() { texts.Use(*FindLanguage("de")); }
};

struct SearchWindowLanguages : ::testing::Test {
  GermanTexts german;
  Rig english_rig{EnglishTexts()};
  Rig german_rig{german.texts};
};

TEST_F(SearchWindowLanguages, TheGermanWindowSaysInGermanWhatTheEnglishOneSaysInEnglish) {
  using S = SearchControl;
  for (Rig* rig : {&english_rig, &german_rig}) {
    // A greyed engine brings the policy note, a past phrase the suggestion list.
    rig->policies.disabled[1] = true;
    rig->store.Save("history", "1", "weather Rome");
    rig->form().Show();
    rig->shown().Type(S::Phrase, "weather");
    ASSERT_NE(rig->list(), nullptr);
  }
  const FormSpec& english_spec = english_rig.form().spec();
  const FormSpec& german_spec = german_rig.form().spec();
  const struct {
    std::string what;
    std::string english_shown;
    std::string german_shown;
    std::string english;
    TextId german;
  } cases[] = {
      {"caption", english_rig.shown().caption(), german_rig.shown().caption(),
       "Vexmira search form", TextId::SearchCaption},
      {"heading", english_rig.shown().Shown(S::Heading).text,
       german_rig.shown().Shown(S::Heading).text, "Search for : ", TextId::SearchHeading},
      {"Go!", english_rig.shown().Shown(S::Go).text, german_rig.shown().Shown(S::Go).text, "Go!",
       TextId::SearchGo},
      {"kill box", english_rig.shown().Shown(S::KillBrowser).text,
       german_rig.shown().Shown(S::KillBrowser).text,
       "Kill all existing browser instances before new search", TextId::SearchKillBrowser},
      {"remember box", english_rig.shown().Shown(S::Remember).text,
       german_rig.shown().Shown(S::Remember).text, "Remember these settings for next time",
       TextId::SearchRemember},
      {"counter label", english_rig.shown().Shown(S::CounterLabel).text,
       german_rig.shown().Shown(S::CounterLabel).text, "You have used this software : ",
       TextId::SearchCounterLabel},
      {"times", english_rig.shown().Shown(S::TimesLabel).text,
       german_rig.shown().Shown(S::TimesLabel).text, "times", TextId::SearchTimesLabel},
      {"donation label", english_rig.shown().Shown(S::DonationLabel).text,
       german_rig.shown().Shown(S::DonationLabel).text, "Please consider buying me a coffee : ",
       TextId::SearchDonationLabel},
      {"policy note", english_rig.shown().Shown(S::PolicyNote).text,
       german_rig.shown().Shown(S::PolicyNote).text, "Greyed choices: Set by your organisation",
       TextId::SearchPolicyNote},
      {"phrase box's name", AccessibleName(english_spec, ControlId(S::Phrase).index),
       AccessibleName(german_spec, ControlId(S::Phrase).index), "Search for", TextId::SearchPhraseName},
      {"counter box's name", AccessibleName(english_spec, ControlId(S::Counter).index),
       AccessibleName(german_spec, ControlId(S::Counter).index), "You have used this software",
       TextId::SearchCounterName},
      {"suggestion list's caption", english_rig.list()->caption(), german_rig.list()->caption(),
       "Suggestions", TextId::SuggestionListCaption},
      {"history tag", english_rig.list()->Shown(TagLabel(0)).text,
       german_rig.list()->Shown(TagLabel(0)).text, "History", TextId::SuggestionHistoryTag},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.english_shown, c.english) << c.what;
    EXPECT_EQ(c.german_shown, german.texts[c.german]) << c.what;
    EXPECT_NE(c.german_shown, c.english) << c.what;
  }

  // What the boxes hold, and the names of products, are the same in both.
  for (ControlId same : {ControlId(S::Phrase), ControlId(S::Counter), ControlId(S::Google),
                         ControlId(S::Dogpile)})
    EXPECT_EQ(german_rig.shown().Shown(same).text, english_rig.shown().Shown(same).text)
        << same.index;
  EXPECT_EQ(german_rig.list()->Shown(PhraseLabel(0)).text, "weather Rome");
}

TEST_F(SearchWindowLanguages, AGermanSearchSendsAndStoresExactlyWhatAnEnglishOneDoes) {
  for (Rig* rig : {&english_rig, &german_rig}) {
    rig->store.Save("default", "browser", "C:\\Web\\browser.exe");
    ASSERT_EQ(SaveUserEngines(rig->store, {{"Wiki", "https://wiki.example/?s={q}", "w", ""}}),
              std::nullopt);
    rig->registry.writes.clear();
    rig->form().Show();
    rig->shown().Click(SearchControl::Yahoo);
    rig->shown().Click(UserEngineBox(0));
    rig->shown().Click(SearchControl::KillBrowser);
    rig->shown().Click(SearchControl::Remember);
    rig->shown().Type(SearchControl::Phrase, "Käse & \"Brot\"");
    rig->shown().Click(SearchControl::Go);
    rig->shown().Type(SearchControl::Phrase, "!w Zürich");
    rig->shown().PressKey(SearchControl::Phrase, kKeyReturn);
  }
  ASSERT_EQ(english_rig.shell.requests.size(), 2u);
  ASSERT_EQ(german_rig.shell.requests.size(), english_rig.shell.requests.size());
  for (std::size_t i = 0; i < english_rig.shell.requests.size(); ++i) {
    ShellRequest german_request = german_rig.shell.requests[i];
    german_request.owner = english_rig.shell.requests[i].owner;  // each window its own
    EXPECT_EQ(german_request, english_rig.shell.requests[i]) << i;
  }
  EXPECT_EQ(german_rig.clipboard.text, english_rig.clipboard.text);
  ASSERT_FALSE(english_rig.Writes().empty());
  EXPECT_EQ(german_rig.Writes(), english_rig.Writes());
}

}  // namespace
}  // namespace vexmira
