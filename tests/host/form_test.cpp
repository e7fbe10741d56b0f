#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fake/fake_forms.h"
#include "platform/form.h"

namespace vexmira {
namespace {

FormSpec SmallForm(CloseAction close = CloseAction::Unload) {
  using K = ControlKind;
  FormSpec spec{.name = "frmSmall", .caption = "Small", .client_width = 3000,
                .client_height = 2000, .close_action = close};
  spec.controls = {
      {.kind = K::TextBox, .name = "txtName", .text = "design", .rect = {0, 0, 900, 300},
       .tab_index = 0},
      {.kind = K::CheckBox, .name = "chkOption", .text = "Option", .rect = {0, 400, 900, 300},
       .tab_index = 1},
      {.kind = K::ListBox, .name = "lstItems", .rect = {0, 800, 900, 900}, .tab_index = 2},
      {.kind = K::Button, .name = "cmdGo", .text = "Go", .rect = {1000, 0, 900, 300},
       .tab_index = 3},
  };
  return spec;
}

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
  Form form(SmallForm(), backend);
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
  Form quiet(SmallForm(), backend);
  quiet.Load();
  EXPECT_TRUE(quiet.loaded());
  EXPECT_FALSE(quiet.visible());

  Form eager(SmallForm(), backend);
  eager.OnLoad([&] { eager.Show(); });
  eager.Load();
  EXPECT_TRUE(eager.visible());
}

TEST_F(FormFixture, HideKeepsTheWindowAndItsState) {
  Form form(SmallForm(), backend);
  form.Show();
  const WindowId id = form.id();
  form.SetText("txtName", "typed");
  form.Hide();
  EXPECT_TRUE(form.loaded());
  EXPECT_FALSE(form.visible());
  form.Show();
  EXPECT_EQ(form.id(), id);
  EXPECT_EQ(form.Text("txtName"), "typed");
}

TEST_F(FormFixture, UnloadRunsItsHandlerDestroysTheWindowAndResetsTheControls) {
  Form form(SmallForm(), backend);
  form.OnLoad([&] { events.push_back("load"); });
  form.OnUnload([&] {
    // The handler still sees the window and the state it is about to lose.
    events.push_back("unload " + form.Text("txtName") + (form.loaded() ? " loaded" : ""));
  });
  form.Show();
  const WindowId first = form.id();
  WindowOf(form).Type("txtName", "typed");
  WindowOf(form).Click("chkOption");
  form.AddEntry("lstItems", "x");

  form.Unload();
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(form.id(), 0u);
  EXPECT_EQ(backend.live(), 0u);
  EXPECT_EQ(form.Text("txtName"), "design");
  EXPECT_EQ(form.Value("chkOption"), 0);
  EXPECT_TRUE(form.Entries("lstItems").empty());

  form.Unload();  // nothing left to unload: no second handler run
  form.Load();
  EXPECT_NE(form.id(), first);
  EXPECT_NE(form.id(), 0u);
  EXPECT_EQ(events, (std::vector<std::string>{"load", "unload typed loaded", "load"}));
}

TEST_F(FormFixture, StateSetWhileUnloadedIsWhatTheNextLoadShows) {
  Form form(SmallForm(), backend);
  form.SetText("txtName", "early");
  form.Load();
  EXPECT_EQ(WindowOf(form).Shown("txtName").text, "early");
}

TEST_F(FormFixture, CodeChangesReachTheWindow) {
  Form form(SmallForm(), backend);
  form.Show();
  form.SetCaption("Renamed");
  form.SetText("txtName", "abc");
  form.SetValue("chkOption", 2);
  form.AddEntry("lstItems", "b");
  form.AddEntry("lstItems", "a");
  form.SetSelected("lstItems", 1);
  const fake::FakeFormWindow& window = WindowOf(form);
  EXPECT_EQ(window.caption(), "Renamed");
  EXPECT_EQ(window.Shown("txtName").text, "abc");
  EXPECT_EQ(window.Shown("chkOption").value, 2);
  EXPECT_EQ(window.Shown("lstItems").entries, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(window.Shown("lstItems").selected, 1);
}

TEST_F(FormFixture, CheckBoxClickHandlerRunsOnEveryChangeOfValue) {
  Form form(SmallForm(), backend);
  form.OnClick("chkOption", [&] { events.push_back(std::to_string(form.Value("chkOption"))); });
  form.Show();

  form.SetValue("chkOption", 1);    // code: 0 -> 1
  form.SetValue("chkOption", 1);    // no change, no click
  WindowOf(form).Click("chkOption");  // user: 1 -> 0
  WindowOf(form).Click("chkOption");  // user: 0 -> 1
  form.SetValue("chkOption", 2);    // code: grey
  WindowOf(form).Click("chkOption");  // user on a grey box: clear
  EXPECT_EQ(events, (std::vector<std::string>{"1", "0", "1", "2", "0"}));
  EXPECT_THROW(form.SetValue("chkOption", 3), std::out_of_range);
}

TEST_F(FormFixture, ListBoxKeepsInsertionOrderAndRunsItsClickOnSelection) {
  Form form(SmallForm(), backend);
  form.OnClick("lstItems", [&] { events.push_back(std::to_string(form.Selected("lstItems"))); });
  form.Show();
  for (const char* entry : {"edge", "chrome", "firefox"}) form.AddEntry("lstItems", entry);
  EXPECT_EQ(form.Entries("lstItems"), (std::vector<std::string>{"edge", "chrome", "firefox"}));
  EXPECT_EQ(form.Selected("lstItems"), -1);

  WindowOf(form).Select("lstItems", 2);
  form.SetSelected("lstItems", 0);
  form.SetSelected("lstItems", 0);
  EXPECT_EQ(events, (std::vector<std::string>{"2", "0"}));
  EXPECT_THROW(form.SetSelected("lstItems", 3), std::out_of_range);

  form.ClearEntries("lstItems");
  EXPECT_EQ(form.Selected("lstItems"), -1);
  EXPECT_TRUE(WindowOf(form).Shown("lstItems").entries.empty());
}

TEST_F(FormFixture, KeyDownReachesTheTextBoxHandlerWithTheShiftState) {
  Form form(SmallForm(), backend);
  form.OnKeyDown("txtName", [&](int key, int shift_state) {
    events.push_back(std::to_string(key) + "/" + std::to_string(shift_state));
  });
  form.Show();
  WindowOf(form).PressKey("txtName", kKeyReturn, shift::kCtrl | shift::kAlt);
  WindowOf(form).PressKey("chkOption", kKeyReturn);  // no handler there
  EXPECT_EQ(events, std::vector<std::string>{"13/6"});
}

TEST_F(FormFixture, CloseBoxUnloadsOrHidesAsDeclared) {
  Form unloading(SmallForm(CloseAction::Unload), backend);
  unloading.Show();
  WindowOf(unloading).CloseBox();
  EXPECT_FALSE(unloading.loaded());

  Form hiding(SmallForm(CloseAction::Hide), backend);
  hiding.Show();
  const WindowId id = hiding.id();
  WindowOf(hiding).CloseBox();
  EXPECT_TRUE(hiding.loaded());
  EXPECT_FALSE(hiding.visible());
  EXPECT_EQ(hiding.id(), id);
}

TEST_F(FormFixture, AClickHandlerMayUnloadItsOwnForm) {
  Form form(SmallForm(), backend);
  form.OnClick("cmdGo", [&] { form.Unload(); });
  form.Show();
  WindowOf(form).Click("cmdGo");
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(backend.live(), 0u);
}

TEST_F(FormFixture, MessagesReachTheMessageHandler) {
  Form form(SmallForm(), backend);
  form.OnMessage([](std::uint32_t message, std::uintptr_t, std::intptr_t lparam)
                     -> std::optional<std::intptr_t> {
    if (message == 0x8001) return lparam + 1;
    return std::nullopt;
  });
  form.Load();
  EXPECT_EQ(WindowOf(form).Send(0x8001, 0, 41), std::optional<std::intptr_t>(42));
  EXPECT_EQ(WindowOf(form).Send(0x0200), std::nullopt);
}

TEST_F(FormFixture, UnknownControlsAndWrongKindsAreRejected) {
  Form form(SmallForm(), backend);
  EXPECT_THROW(form.Text("txtMissing"), std::invalid_argument);
  EXPECT_THROW(form.Value("txtName"), std::invalid_argument);
  EXPECT_THROW(form.AddEntry("chkOption", "x"), std::invalid_argument);
  EXPECT_THROW(form.OnKeyDown("cmdGo", [](int, int) {}), std::invalid_argument);
}

}  // namespace
}  // namespace vexmira
