#include "support/english_texts.h"
#include "platform/form_accessibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "configuration/configuration_window_layout.h"
#include "info/about_window_layout.h"
#include "info/support_window_layout.h"
#include "platform/mnemonic.h"
#include "search/engine_edit_window_layout.h"
#include "search/engines_window_layout.h"
#include "search/search_window_layout.h"
#include "support/table_texts.h"
#include "platform/fake/fake_reports.h"
#include "suggestions/suggestion_list_layout.h"

namespace vexmira {
namespace {

using K = ControlKind;

// Every form of the program, in each of its shapes. A new form belongs here.
struct DeclaredForm {
  std::string shape;
  FormSpec spec;
  bool new_window = false;  // a window of our own, with letters on its labels and buttons
};

std::vector<DeclaredForm> AllForms(const Texts& texts = EnglishTexts()) {
  return {
      {"search window", SearchWindowSpec(texts)},
      {"search window with user engines", SearchWindowSpec(texts, {"Wiki", "Maps", "Code", "News",
                                                            "Docs", "Shop", "Pics"})},
      {"configuration window", ConfigurationWindowSpec(texts)},
      {"about window", AboutWindowSpec(texts)},
      {"about window with policies", AboutWindowSpec(texts, "Set by your organisation: hotkeys")},
      {"support window", SupportWindowSpec(texts)},
      {"engines window", EnginesWindowSpec(texts), true},
      {"engines window with a note", EnginesWindowSpec(texts, "Set by your organisation"), true},
      {"engine edit window", EngineEditWindowSpec(texts), true},
      {"suggestion list", SuggestionListSpec(texts, 4695), true},
  };
}

bool SaysSomething(const std::string& name) {
  return std::any_of(name.begin(), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0 || c >= 0x80; });
}

TEST(FormAccessibility, EveryControlThatTakesTheFocusHasAName) {
  for (const DeclaredForm& form : AllForms()) {
    for (std::size_t i = 0; i < form.spec.controls.size(); ++i) {
      if (!TakesFocus(form.spec.controls[i].kind)) continue;
      const std::string name = AccessibleName(form.spec, static_cast<int>(i));
      EXPECT_TRUE(SaysSomething(name))
          << form.shape << ", row " << i << ": \"" << name << "\"";
    }
  }
}

// What a screen reader says, control by control, where a label or an explicit
// name gives it.
TEST(FormAccessibility, BoxesAndListsAreNamedByTheirLabels) {
  const FormSpec search = SearchWindowSpec(EnglishTexts());
  const FormSpec configuration = ConfigurationWindowSpec(EnglishTexts());
  const FormSpec engines = EnginesWindowSpec(EnglishTexts());
  const FormSpec edit = EngineEditWindowSpec(EnglishTexts());
  using S = SearchControl;
  using C = ConfigurationControl;
  const struct {
    const FormSpec& spec;
    ControlId control;
    std::string name;
  } cases[] = {
      {search, S::Phrase, "Search for"},
      {search, S::Counter, "You have used this software"},
      {search, S::Bing, "Bing"},
      {configuration, C::BrowserPath, "Selected browser"},  // its label comes after it
      {configuration, C::BrowserList, "Detected installed browsers"},
      {configuration, C::SuggestionSource, "Suggestions from"},
      {configuration, C::SearchLetter, "Letter of the hotkey that opens the search window"},
      {configuration, C::SecondLetter, "Letter of the hotkey that kills the browser"},
      {configuration, C::SelectionLetter, "Letter of the hotkey that searches the selected text"},
      {configuration, C::Ok, "OK"},
      {engines, EnginesControl::List, "Your search engines, in the order they search"},
      {engines, EnginesControl::MoveUp, "Move up"},
      {edit, EngineEditControl::Template, "Address"},
      {edit, EngineEditControl::Suggestion, "Suggestions"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AccessibleName(c.spec, c.control.index), c.name) << c.name;
}

TEST(FormAccessibility, NameRules) {
  enum class R { Before, Box, Named, Literal, Box2, Check, Button, Label, Box3, Box4, Wide, Box5 };
  FormSpec spec{.name = "test form"};
  spec.controls = {
      {.kind = K::Label, .id = R::Before, .text = "  &Phrase : "},
      {.kind = K::TextBox, .id = R::Box},
      {.kind = K::Label, .id = R::Named, .text = "Given by the label", .label_for = R::Box4},
      {.kind = K::Label, .id = R::Literal, .text = "what the user typed", .literal_text = true},
      {.kind = K::TextBox, .id = R::Box2},
      {.kind = K::CheckBox, .id = R::Check, .text = "Salt && &pepper"},
      {.kind = K::Button, .id = R::Button, .text = "&Go", .accessible_name = "Search now"},
      {.kind = K::Label, .id = R::Label, .text = "Just a label"},
      {.kind = K::ListBox, .id = R::Box3, .accessible_name = "Explicit"},
      {.kind = K::DropDownList, .id = R::Box4},
      {.kind = K::Label, .id = R::Wide, .text = "\u691C\u7D22\u8A9E\uFF1A "},
      {.kind = K::TextBox, .id = R::Box5},
  };
  const std::map<R, std::string> expected = {
      {R::Box, "Phrase"},           // the label declared before it, without & and colon
      {R::Box2, ""},                // a literal text names nothing
      {R::Check, "Salt & pepper"},  // its own text as shown
      {R::Button, "Search now"},    // an explicit name wins
      {R::Label, ""},
      {R::Box3, "Explicit"},
      {R::Box4, "Given by the label"},  // label_for wins over the row before
      {R::Box5, "\u691C\u7D22\u8A9E"},  // Japanese ends its label in a full-width colon
  };
  for (const auto& [row, name] : expected)
    EXPECT_EQ(AccessibleName(spec, static_cast<int>(row)), name) << static_cast<int>(row);
  EXPECT_TRUE(NeedsGivenName(spec, static_cast<int>(R::Box)));
  EXPECT_TRUE(NeedsGivenName(spec, static_cast<int>(R::Button)));
  EXPECT_FALSE(NeedsGivenName(spec, static_cast<int>(R::Check)));
}

// Tab visits the controls of the new windows as they are read: top to bottom,
// a step up only into a column further right, and the closing buttons last.
// The search and configuration windows keep the order their users have always
// known (the configuration window's focus starts on OK, so Enter saves).
TEST(FormAccessibility, TabVisitsTheControlsInTheirOrder) {
  using S = SearchControl;
  using C = ConfigurationControl;
  using E = EnginesControl;
  using D = EngineEditControl;
  const struct {
    FormSpec spec;
    std::vector<ControlId> order;
    bool reading_order;
    std::size_t closing;  // the buttons at the end, outside the reading order
  } cases[] = {
      {SearchWindowSpec(EnglishTexts()),
       {S::Phrase, S::Go, S::Google, S::Yahoo, S::Bing, S::DuckDuckGo, S::Brave, S::Dogpile,
        S::KillBrowser, S::Remember, S::Counter},
       false, 0},
      {SearchWindowSpec(EnglishTexts(), {"Wiki"}),
       {S::Phrase, S::Go, S::Google, S::Yahoo, S::Bing, S::DuckDuckGo, S::Brave, S::Dogpile,
        UserEngineBox(0), S::KillBrowser, S::Remember, S::Counter},
       false, 0},
      {ConfigurationWindowSpec(EnglishTexts()),
       {C::Ok, C::LoadWithWindows, C::SearchLetter, C::SecondLetter, C::Cancel, C::BrowserPath,
        C::SelectManually, C::BrowserList, C::PrivateWindow, C::NewWindow, C::Engines,
        C::SelectionLetter, C::SelectionAtOnce, C::RememberPhrases, C::SuggestionSource,
        C::Appearance, C::Language},
       false, 0},
      {AboutWindowSpec(EnglishTexts()), {AboutControl::Ok, AboutControl::SystemInfo}, false, 0},
      {SupportWindowSpec(EnglishTexts()), {SupportControl::ClickHere}, false, 0},
      {EnginesWindowSpec(EnglishTexts()),
       {E::List, E::Add, E::Edit, E::Remove, E::MoveUp, E::MoveDown, E::Try, E::Import, E::Export,
        E::Close},
       true, 1},
      {EngineEditWindowSpec(EnglishTexts()),
       {D::Name, D::Template, D::Keyword, D::Suggestion, D::Ok, D::Cancel},
       true, 2},
      {SuggestionListSpec(EnglishTexts(), 4695), {}, true, 0},
  };
  for (const auto& c : cases) {
    const std::vector<int> sequence = TabSequence(c.spec);
    std::vector<int> expected;
    for (ControlId id : c.order) expected.push_back(id.index);
    EXPECT_EQ(sequence, expected) << c.spec.name;
    if (!c.reading_order) continue;
    // Within a row the tops of controls differ a little; a step up further
    // than that must go right, past the control before.
    constexpr int kSameRow = 240;
    for (std::size_t i = 1; i + c.closing < sequence.size(); ++i) {
      const TwipRect& before = c.spec.controls[static_cast<std::size_t>(sequence[i - 1])].rect;
      const TwipRect& next = c.spec.controls[static_cast<std::size_t>(sequence[i])].rect;
      EXPECT_TRUE(next.top >= before.top - kSameRow || next.left >= before.left + before.width)
          << c.spec.name << ": Tab goes up from row " << sequence[i - 1] << " to row "
          << sequence[i];
    }
  }
}

TEST(FormAccessibility, EveryFormCoversItsFocusableControlsOnceInTheTabSequence) {
  for (const DeclaredForm& form : AllForms()) {
    const std::vector<int> sequence = TabSequence(form.spec);
    std::vector<int> tab_indexes;
    for (int row : sequence) tab_indexes.push_back(form.spec.controls[static_cast<std::size_t>(row)].tab_index);
    // Equal indexes would leave the order to the rows' order, which nobody chose.
    EXPECT_EQ(std::adjacent_find(tab_indexes.begin(), tab_indexes.end()), tab_indexes.end())
        << form.shape;
    EXPECT_TRUE(std::all_of(tab_indexes.begin(), tab_indexes.end(), [](int t) { return t >= 0; }))
        << form.shape;
  }
}

// The letter of every label and button of a form, upper-cased.
std::vector<char> LettersOf(const FormSpec& spec) {
  std::vector<char> letters;
  for (const ControlSpec& control : spec.controls) {
    if (control.literal_text) continue;
    const auto at = MnemonicOffset(std::string_view(control.text));
    if (at) letters.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(control.text[*at]))));
  }
  return letters;
}

// The forms in each language the program speaks, its shape naming the language.
std::vector<DeclaredForm> AllFormsInEveryLanguage() {
  static const TableTextSource source;
  static fake::FakeReports reports;
  std::vector<DeclaredForm> forms;
  for (const Language& language : Languages()) {
    Texts texts(source, reports);
    texts.Use(language);
    for (DeclaredForm& form : AllForms(texts)) {
      form.shape = std::string(language.tag) + " " + form.shape;
      forms.push_back(std::move(form));
    }
  }
  return forms;
}

TEST(FormAccessibility, NoTwoControlsOfAFormShareALetter) {
  for (const DeclaredForm& form : AllFormsInEveryLanguage()) {
    std::vector<char> letters = LettersOf(form.spec);
    std::sort(letters.begin(), letters.end());
    const auto twice = std::adjacent_find(letters.begin(), letters.end());
    EXPECT_EQ(twice, letters.end()) << form.shape << ": Alt+" << (twice != letters.end() ? *twice : ' ');
  }
}

// In our own windows a label that names a box and every button but the
// closing ones (Enter and Esc press those) have a letter.
TEST(FormAccessibility, NewWindowsHaveLettersOnTheirLabelsAndButtons) {
  for (const DeclaredForm& form : AllFormsInEveryLanguage()) {
    if (!form.new_window) continue;
    for (const ControlSpec& control : form.spec.controls) {
      const bool names_a_box = control.kind == K::Label && control.label_for.index >= 0;
      const bool plain_button =
          control.kind == K::Button && !control.default_button && !control.cancel_button;
      if (!names_a_box && !plain_button) continue;
      EXPECT_TRUE(MnemonicOffset(std::string_view(control.text)).has_value())
          << form.shape << ": \"" << control.text << "\"";
    }
  }
}

}  // namespace
}  // namespace vexmira
