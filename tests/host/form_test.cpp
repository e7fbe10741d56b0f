#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fake/fake_forms.h"
#include "platform/form.h"

namespace vexmira {
namespace {

enum class Small { Name, Option, Items, Go };

FormSpec SmallForm(CloseAction close = CloseAction::Unload) {
  using K = ControlKind;
  FormSpec spec{.name = "small window", .caption = "Small", .client_width = 3000,
                .client_height = 2000, .close_action = close};
  spec.controls = {
      {.kind = K::TextBox, .id = Small::Name, .text = "design", .rect = {0, 0, 900, 300},
       .tab_index = 0},
      {.kind = K::CheckBox, .id = Small::Option, .text = "Option", .rect = {0, 400, 900, 300},
       .tab_index = 1},
      {.kind = K::ListBox, .id = Small::Items, .rect = {0, 800, 900, 900}, .tab_index = 2},
      {.kind = K::Button, .id = Small::Go, .text = "Go", .rect = {1000, 0, 900, 300},
       .tab_index = 3},
  };
  return spec;
}

using SmallForm_ = FormOf<Small>;

struct FormFixture : ::testing::Test {
  fake::FakeFormBackend backend;
  std::vector<std::string> events;

  fake::FakeFormWindow& WindowOf(const Form& form) {
    fake::FakeFormWindow* window = backend.Find(form.id());
    if (window == nullptr) throw std::logic_error("form has no window");
    return *window;
  }
};

TEST_F(FormFixture, LoadCreatesOneHiddenWindowAndRunsTheLoadHandlerOnce) {
  SmallForm_ form(SmallForm(), backend);
  form.OnLoad([&] { events.push_back("load"); });
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(form.id(), 0u);

  form.Load();
  form.Load();
  form.Show();
  form.Show();
  EXPECT_EQ(events, std::vector<std::string>{"load"});
  EXPECT_EQ(backend.live(), 1u);
  EXPECT_EQ(backend.created(), 1);
  EXPECT_TRUE(form.visible());
}

TEST_F(FormFixture, LoadLeavesTheWindowHiddenUnlessTheHandlerShowsIt) {
  SmallForm_ quiet(SmallForm(), backend);
  quiet.Load();
  EXPECT_TRUE(quiet.loaded());
  EXPECT_FALSE(quiet.visible());

  SmallForm_ eager(SmallForm(), backend);
  eager.OnLoad([&] { eager.Show(); });
  eager.Load();
  EXPECT_TRUE(eager.visible());
}

TEST_F(FormFixture, HideKeepsTheWindowAndItsState) {
  SmallForm_ form(SmallForm(), backend);
  form.Show();
  const WindowId id = form.id();
  form.SetText(Small::Name, "typed");
  form.Hide();
  EXPECT_TRUE(form.loaded());
  EXPECT_FALSE(form.visible());
  form.Show();
  EXPECT_EQ(form.id(), id);
  EXPECT_EQ(form.Text(Small::Name), "typed");
}

TEST_F(FormFixture, UnloadRunsItsHandlerDestroysTheWindowAndResetsTheControls) {
  SmallForm_ form(SmallForm(), backend);
  form.OnLoad([&] { events.push_back("load"); });
  form.OnUnload([&] {
    // The handler still sees the window and the state it is about to lose.
    events.push_back("unload " + form.Text(Small::Name) + (form.loaded() ? " loaded" : ""));
  });
  form.Show();
  const WindowId first = form.id();
  WindowOf(form).Type(Small::Name, "typed");
  WindowOf(form).Click(Small::Option);
  form.AddEntry(Small::Items, "x");

  form.Unload();
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(form.id(), 0u);
  EXPECT_EQ(backend.live(), 0u);
  EXPECT_EQ(form.Text(Small::Name), "design");
  EXPECT_EQ(form.Value(Small::Option), 0);
  EXPECT_TRUE(form.Entries(Small::Items).empty());

  form.Unload();  // nothing left to unload: no second handler run
  form.Load();
  EXPECT_NE(form.id(), first);
  EXPECT_NE(form.id(), 0u);
  EXPECT_EQ(events, (std::vector<std::string>{"load", "unload typed loaded", "load"}));
}

TEST_F(FormFixture, StateSetWhileUnloadedIsWhatTheNextLoadShows) {
  SmallForm_ form(SmallForm(), backend);
  form.SetText(Small::Name, "early");
  form.Load();
  EXPECT_EQ(WindowOf(form).Shown(Small::Name).text, "early");
}

TEST_F(FormFixture, CodeChangesReachTheWindow) {
  SmallForm_ form(SmallForm(), backend);
  form.Show();
  form.SetCaption("Renamed");
  form.SetText(Small::Name, "abc");
  form.SetValue(Small::Option, 2);
  form.AddEntry(Small::Items, "b");
  form.AddEntry(Small::Items, "a");
  form.SetSelected(Small::Items, 1);
  const fake::FakeFormWindow& window = WindowOf(form);
  EXPECT_EQ(window.caption(), "Renamed");
  EXPECT_EQ(window.Shown(Small::Name).text, "abc");
  EXPECT_EQ(window.Shown(Small::Option).value, 2);
  EXPECT_EQ(window.Shown(Small::Items).entries, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(window.Shown(Small::Items).selected, 1);
}

TEST_F(FormFixture, CheckBoxClickHandlerRunsOnEveryChangeOfValue) {
  SmallForm_ form(SmallForm(), backend);
  form.OnClick(Small::Option, [&] { events.push_back(std::to_string(form.Value(Small::Option))); });
  form.Show();

  form.SetValue(Small::Option, 1);    // code: 0 -> 1
  form.SetValue(Small::Option, 1);    // no change, no click
  WindowOf(form).Click(Small::Option);  // user: 1 -> 0
  WindowOf(form).Click(Small::Option);  // user: 0 -> 1
  form.SetValue(Small::Option, 2);    // code: grey
  WindowOf(form).Click(Small::Option);  // user on a grey box: clear
  EXPECT_EQ(events, (std::vector<std::string>{"1", "0", "1", "2", "0"}));
  EXPECT_THROW(form.SetValue(Small::Option, 3), std::out_of_range);
}

// A drop-down list keeps its entries and selection as a list box does.
TEST_F(FormFixture, ListsKeepInsertionOrderAndRunTheirClickOnSelection) {
  for (const ControlKind kind : {ControlKind::ListBox, ControlKind::DropDownList}) {
    SCOPED_TRACE(static_cast<int>(kind));
    events.clear();
    FormSpec spec = SmallForm();
    spec.controls[static_cast<int>(Small::Items)].kind = kind;
    SmallForm_ form(spec, backend);
    form.OnClick(Small::Items,
                 [&] { events.push_back(std::to_string(form.Selected(Small::Items))); });
    form.Show();
    for (const char* entry : {"edge", "chrome", "firefox"}) form.AddEntry(Small::Items, entry);
    EXPECT_EQ(form.Entries(Small::Items), (std::vector<std::string>{"edge", "chrome", "firefox"}));
    EXPECT_EQ(form.Selected(Small::Items), -1);

    WindowOf(form).Select(Small::Items, 2);
    form.SetSelected(Small::Items, 0);
    form.SetSelected(Small::Items, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"2", "0"}));
    EXPECT_THROW(form.SetSelected(Small::Items, 3), std::out_of_range);

    form.ClearEntries(Small::Items);
    EXPECT_EQ(form.Selected(Small::Items), -1);
    EXPECT_TRUE(WindowOf(form).Shown(Small::Items).entries.empty());
  }
}

TEST_F(FormFixture, KeyDownReachesTheTextBoxHandlerWithTheShiftState) {
  SmallForm_ form(SmallForm(), backend);
  form.OnKeyDown(Small::Name, [&](int key, int shift_state) {
    events.push_back(std::to_string(key) + "/" + std::to_string(shift_state));
  });
  form.Show();
  WindowOf(form).PressKey(Small::Name, kKeyReturn, shift::kCtrl | shift::kAlt);
  WindowOf(form).PressKey(Small::Option, kKeyReturn);  // no handler there
  EXPECT_EQ(events, std::vector<std::string>{"13/6"});
}

// Esc is a dialog key (the cancel button) unless the box takes it at that moment.
TEST_F(FormFixture, EscReachesATextBoxOnlyWhileItTakesIt) {
  FormSpec spec = SmallForm();
  spec.controls[static_cast<int>(Small::Go)].cancel_button = true;
  SmallForm_ form(spec, backend);
  bool taking = false;
  form.OnKeyDown(Small::Name, [&](int key, int) { events.push_back("key " + std::to_string(key)); });
  form.OnClick(Small::Go, [&] { events.push_back("cancel"); });
  form.TakeEscapeWhile(Small::Name, [&] { return taking; });
  form.Show();
  WindowOf(form).PressKey(Small::Name, kKeyEscape);
  taking = true;
  WindowOf(form).PressKey(Small::Name, kKeyEscape);
  EXPECT_EQ(events, (std::vector<std::string>{"cancel", "key 27"}));
  EXPECT_THROW(form.TakeEscapeWhile(Small::Go, [] { return true; }), std::invalid_argument);
}

TEST_F(FormFixture, ChangeHandlerSeesEachUserEditWithTheNewText) {
  SmallForm_ form(SmallForm(), backend);
  form.OnChange(Small::Name, [&] { events.push_back(form.Text(Small::Name)); });
  form.Show();
  WindowOf(form).Type(Small::Name, "typed");
  form.SetText(Small::Name, "by code");  // the program's own change is not the user's
  WindowOf(form).Type(Small::Name, "");
  EXPECT_EQ(events, (std::vector<std::string>{"typed", ""}));
}

TEST_F(FormFixture, CloseBoxUnloadsOrHidesAsDeclared) {
  SmallForm_ unloading(SmallForm(CloseAction::Unload), backend);
  unloading.Show();
  WindowOf(unloading).CloseBox();
  EXPECT_FALSE(unloading.loaded());

  SmallForm_ hiding(SmallForm(CloseAction::Hide), backend);
  hiding.Show();
  const WindowId id = hiding.id();
  WindowOf(hiding).CloseBox();
  EXPECT_TRUE(hiding.loaded());
  EXPECT_FALSE(hiding.visible());
  EXPECT_EQ(hiding.id(), id);
}

TEST_F(FormFixture, AClickHandlerMayUnloadItsOwnForm) {
  SmallForm_ form(SmallForm(), backend);
  form.OnClick(Small::Go, [&] { form.Unload(); });
  form.Show();
  WindowOf(form).Click(Small::Go);
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(backend.live(), 0u);
}

TEST_F(FormFixture, MessagesReachTheMessageHandler) {
  SmallForm_ form(SmallForm(), backend);
  form.OnMessage([](std::uint32_t message, std::uintptr_t, std::intptr_t lparam)
                     -> std::optional<std::intptr_t> {
    if (message == 0x8001) return lparam + 1;
    return std::nullopt;
  });
  form.Load();
  EXPECT_EQ(WindowOf(form).Send(0x8001, 0, 41), std::optional<std::intptr_t>(42));
  EXPECT_EQ(WindowOf(form).Send(0x0200), std::nullopt);
}

TEST_F(FormFixture, ControlsOfTheWrongKindAreRejected) {
  SmallForm_ form(SmallForm(), backend);
  EXPECT_THROW(form.Value(Small::Name), std::invalid_argument);
  EXPECT_THROW(form.AddEntry(Small::Option, "x"), std::invalid_argument);
  EXPECT_THROW(form.OnKeyDown(Small::Go, [](int, int) {}), std::invalid_argument);
  EXPECT_THROW(form.OnChange(Small::Option, [] {}), std::invalid_argument);
}

TEST_F(FormFixture, ADisabledControlTakesNoInputAndStaysDisabledUntilUnload) {
  SmallForm_ form(SmallForm(), backend);
  form.SetEnabled(Small::Option, false);  // before the window exists
  form.Show();
  EXPECT_FALSE(WindowOf(form).Shown(Small::Option).enabled);
  EXPECT_THROW(WindowOf(form).Click(Small::Option), std::logic_error);
  form.SetEnabled(Small::Option, true);
  WindowOf(form).Click(Small::Option);
  EXPECT_EQ(form.Value(Small::Option), 1);
  form.SetEnabled(Small::Go, false);
  form.Unload();
  EXPECT_TRUE(form.Enabled(Small::Go));  // back to its design state
}

// The enum names a control by its row, so a table whose rows are out of that
// order, or that leaves a row's id unset, would act on the wrong controls.
TEST_F(FormFixture, ADeclarationOutOfItsEnumsOrderIsRefused) {
  FormSpec swapped = SmallForm();
  std::swap(swapped.controls[1], swapped.controls[2]);
  EXPECT_THROW(SmallForm_(swapped, backend), std::logic_error);
  FormSpec unnamed = SmallForm();
  unnamed.controls[3].id = ControlId();
  EXPECT_THROW(SmallForm_(unnamed, backend), std::logic_error);
}

// A label's underlined letter gives the focus to the control the label names;
// one that names none, or a control that cannot have the focus, is a slip in
// the table that would leave Alt and the letter doing nothing.
enum class Captioned { Caption, Box, Logo, Go };

TEST_F(FormFixture, ALabelWithAnUnderlinedLetterMustNameAControlThatTakesTheFocus) {
  using K = ControlKind;
  const ControlId none;
  ControlId out_of_range;
  out_of_range.index = 9;
  const struct {
    const char* text;
    ControlId label_for;
    bool accepted;
    bool literal = false;  // shown as it is: no letter at all
  } cases[] = {
      {"&Name:", Captioned::Box, true},
      {"R&D", none, true, true},
      {"&Name:", Captioned::Go, true},
      {"&Name:", none, false},
      {"&Name:", Captioned::Logo, false},     // a picture takes no focus
      {"&Name:", Captioned::Caption, false},  // nor does the label itself
      {"&Name:", out_of_range, false},
      {"&&&Name:", none, false},  // an ampersand, then N underlined
      {"Name:", none, true},
      {"R&&D", none, true},    // a doubled & shows one and underlines nothing
      {"Name&", none, true},   // nor does a lone & at the end
      {"Name:", Captioned::Box, true},
  };
  for (const auto& c : cases) {
    FormSpec spec{.name = "captioned window", .caption = "Captioned"};
    spec.controls = {
        {.kind = K::Label, .id = Captioned::Caption, .text = c.text, .label_for = c.label_for,
         .literal_text = c.literal},
        {.kind = K::TextBox, .id = Captioned::Box, .tab_index = 0},
        {.kind = K::Picture, .id = Captioned::Logo},
        {.kind = K::Button, .id = Captioned::Go, .text = "Go", .tab_index = 1},
    };
    if (c.accepted) {
      EXPECT_NO_THROW(FormOf<Captioned>(spec, backend)) << c.text << " " << c.label_for.index;
    } else {
      EXPECT_THROW(FormOf<Captioned>(spec, backend), std::logic_error)
          << c.text << " " << c.label_for.index;
    }
  }
}

TEST_F(FormFixture, OnlyALabelNamesAControl) {
  FormSpec spec = SmallForm();
  spec.controls[0].label_for = Small::Items;
  EXPECT_THROW(SmallForm_(spec, backend), std::logic_error);
}

// A form whose rows follow data (the search window's user engine boxes) is
// declared again at every load; what was set on the shared rows survives.
FormSpec ReusedForm() {
  FormSpec spec = SmallForm();
  spec.reuse_window = true;
  return spec;
}

// To its callers a reused window's form unloads and loads as any other; the window
// behind it is the same one, showing what a new window would.
TEST_F(FormFixture, AReusedWindowIsUnloadedToItsCallersAndComesBackLikeNew) {
  SmallForm_ form(ReusedForm(), backend);
  form.OnLoad([&] {
    events.push_back("load");
    form.AddEntry(Small::Items, "from load");
  });
  form.OnUnload([&] { events.push_back("unload"); });
  form.Show();
  const WindowId id = form.id();
  fake::FakeFormWindow& window = WindowOf(form);
  window.Type(Small::Name, "typed");
  window.Click(Small::Option);
  form.SetEnabled(Small::Go, false);
  form.SetCaption("Changed");
  window.SelectAllText(0);

  window.CloseBox();
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(form.id(), 0u);
  EXPECT_FALSE(window.visible());
  EXPECT_EQ(form.Text(Small::Name), "design");

  form.SetValue(Small::Option, 2);  // while unloaded: the next load shows it
  form.Show();
  EXPECT_EQ(form.id(), id);
  EXPECT_EQ(backend.created(), 1);
  EXPECT_EQ(window.renewed(), 1);
  EXPECT_TRUE(window.visible());
  EXPECT_EQ(window.caption(), "Small");
  EXPECT_EQ(window.Shown(Small::Name).text, "design");
  EXPECT_EQ(window.Shown(Small::Option).value, 2);
  EXPECT_TRUE(window.Shown(Small::Go).enabled);
  EXPECT_EQ(window.Shown(Small::Items).entries, std::vector<std::string>{"from load"});
  EXPECT_EQ(window.all_selected(), -1);
  EXPECT_EQ(events, (std::vector<std::string>{"load", "unload", "load"}));
}

TEST_F(FormFixture, AReusedWindowIsMadeAgainWhenItsDeclarationChangedOrItCannotBeRenewed) {
  std::string caption = "Small";
  SmallForm_ form(ReusedForm(), backend);
  form.OnDeclare([&] {
    FormSpec spec = ReusedForm();
    spec.controls[1].text = caption;
    return spec;
  });
  form.Load();
  const WindowId first = form.id();
  form.Unload();
  caption = "Another option";
  form.Load();
  EXPECT_NE(form.id(), first);
  EXPECT_EQ(backend.live(), 1u);
  EXPECT_EQ(WindowOf(form).Shown(Small::Option).text, "Another option");

  const WindowId second = form.id();
  fake::FakeFormWindow& window = WindowOf(form);
  form.Unload();
  window.SetRenewable(false);
  form.Load();
  EXPECT_NE(form.id(), second);
  EXPECT_EQ(backend.live(), 1u);
  EXPECT_EQ(backend.created(), 3);
}

TEST_F(FormFixture, ADeclarationAskedForAtLoadAddsRowsAndKeepsTheSharedState) {
  int extra = 1;
  SmallForm_ form(SmallForm(), backend);
  form.OnDeclare([&] {
    FormSpec spec = SmallForm();
    for (int i = 0; i < extra; ++i)
      spec.controls.push_back({.kind = ControlKind::CheckBox, .id = ControlId(static_cast<Small>(4 + i)),
                               .text = "Extra " + std::to_string(i), .value = 1});
    return spec;
  });
  form.SetValue(Small::Option, 1);
  form.Load();
  EXPECT_EQ(form.spec().controls.size(), 5u);
  EXPECT_EQ(form.Value(Small::Option), 1);
  EXPECT_EQ(WindowOf(form).Shown(static_cast<Small>(4)).value, 1);
  EXPECT_EQ(form.Text(static_cast<Small>(4)), "Extra 0");

  form.Unload();
  extra = 0;
  form.Load();
  EXPECT_EQ(form.spec().controls.size(), 4u);
  EXPECT_THROW(form.Value(static_cast<Small>(4)), std::invalid_argument);

  form.Unload();
  form.OnDeclare([] {
    FormSpec spec = SmallForm();
    std::swap(spec.controls[0], spec.controls[1]);
    return spec;
  });
  EXPECT_THROW(form.Load(), std::logic_error);
  EXPECT_FALSE(form.loaded());
}

// The search window's engine rows are declared from the stored list: a renamed
// engine must show its new name, not the one its row had before.
TEST_F(FormFixture, ARowANewDeclarationRenamesShowsItsNewTextUnlessCodeChangedIt) {
  std::string name = "Option";
  SmallForm_ form(SmallForm(), backend);
  form.OnDeclare([&] {
    FormSpec spec = SmallForm();
    spec.controls[1].text = name;
    return spec;
  });
  form.Load();
  form.Unload();
  name = "Renamed";
  form.Load();
  EXPECT_EQ(form.Text(Small::Option), "Renamed");
  EXPECT_EQ(WindowOf(form).Shown(Small::Option).text, "Renamed");

  form.Unload();
  form.SetText(Small::Option, "set by code");
  name = "Renamed again";
  form.Load();
  EXPECT_EQ(form.Text(Small::Option), "set by code");
}

}  // namespace
}  // namespace vexmira
