#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/form_accessibility.h"
#include "search/engine_store.h"
#include "search_window_fixture.h"
#include "support/table_texts.h"
#include "texts/language_choice.h"

namespace vexmira {
namespace {

// "section\name=value" for each settings write, in order.
std::vector<std::string> WritesWithSections(const SearchWindowRig& rig) {
  std::vector<std::string> writes;
  for (const fake::FakeRegistry::Write& write : rig.registry.writes)
    writes.push_back(write.path + "\\" + write.name + "=" + StringFromRegistryData(write.value.data));
  return writes;
}

struct GermanTexts {
  TableTextSource source;
  fake::FakeReports reports;
  Texts texts{source, reports};
  GermanTexts() { texts.Use(*FindLanguage("de")); }
};

struct SearchWindowLanguages : ::testing::Test {
  GermanTexts german;
  SearchWindowRig english_rig{EnglishTexts()};
  SearchWindowRig german_rig{german.texts};
};

TEST_F(SearchWindowLanguages, TheGermanWindowSaysInGermanWhatTheEnglishOneSaysInEnglish) {
  using S = SearchControl;
  for (SearchWindowRig* rig : {&english_rig, &german_rig}) {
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
  for (SearchWindowRig* rig : {&english_rig, &german_rig}) {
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
  ASSERT_FALSE(WritesWithSections(english_rig).empty());
  EXPECT_EQ(WritesWithSections(german_rig), WritesWithSections(english_rig));
}

}  // namespace
}  // namespace vexmira
