#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/fake/fake_reports.h"
#include "platform/form.h"
#include "platform/win32/forms_win32.h"
#include "win/form_windows.h"
#include "platform/win32/wide.h"
#include "text_extent.h"

namespace vexmira::win32 {
namespace {

using test::ControlWindow;
using test::DispatchPendingMessages;

enum Control { kLabel, kName, kOption, kItems, kGo, kRule, kAuto };
using TestFormOf = FormOf<Control>;

FormSpec TestForm(bool with_default_button = false) {
  using K = ControlKind;
  FormSpec spec{.name = "test window", .caption = "Forms under test", .client_width = 3000,
                .client_height = 2700};
  spec.controls = {
      {.kind = K::Label, .id = kLabel, .text = "Name:", .rect = {120, 120, 900, 255}},
      {.kind = K::TextBox, .id = kName, .text = "abc", .rect = {1080, 120, 1500, 285},
       .tab_index = 0},
      {.kind = K::CheckBox, .id = kOption, .text = "Option", .rect = {120, 600, 1200, 255},
       .tab_index = 1},
      {.kind = K::ListBox, .id = kItems, .rect = {120, 1000, 1500, 900}, .tab_index = 3},
      {.kind = K::Button, .id = kGo, .text = "Go", .rect = {1800, 600, 900, 375},
       .font = FontSpec{.points = 12, .bold = true}, .tab_index = 2,
       .default_button = with_default_button},
      {.kind = K::Line, .id = kRule, .from = {90, 2100}, .to = {2800, 2100}},
      {.kind = K::Label, .id = kAuto, .text = "A label that sizes itself",
       .rect = {120, 2200, 100, 100}, .auto_size = true},
  };
  return spec;
}

struct WinFormFixture : ::testing::Test {
  fake::FakeReports reports;
  Win32FormBackend backend{reports};
  // Only a test that makes a handler fail on purpose may leave reports.
  void TearDown() override { EXPECT_EQ(reports.lines, std::vector<std::string>{}); }
  std::vector<std::string> events;

  static HWND Handle(const Form& form) { return reinterpret_cast<HWND>(form.id()); }
  static HWND Child(const Form& form, ControlId control) { return ControlWindow(form.id(), control); }

  static RECT RectInParent(HWND child) {
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
  static std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
  }
  static std::string TextOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return Narrow(text);
  }
};

TEST_F(WinFormFixture, ControlsHaveTheirClassTextAndPixelGeometryAt96Dpi) {
  TestFormOf form(TestForm(), backend);
  form.Show();
  ASSERT_TRUE(IsWindow(Handle(form)));
  EXPECT_EQ(GetDpiForWindow(Handle(form)), 96u);
  RECT client;
  GetClientRect(Handle(form), &client);
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 180);
  EXPECT_EQ(TextOf(Handle(form)), "Forms under test");

  struct Expected {
    Control control;
    const wchar_t* window_class;
    const char* text;
    RECT rect;  // left, top, right, bottom in client pixels
  };
  const Expected expected[] = {
      {kLabel, L"Static", "Name:", {8, 8, 68, 25}},
      {kName, L"Edit", "abc", {72, 8, 172, 27}},
      {kOption, L"Button", "Option", {8, 40, 88, 57}},
      {kItems, L"ListBox", "", {8, 67, 108, 127}},
      {kGo, L"Button", "Go", {120, 40, 180, 65}},
  };
  for (const Expected& e : expected) {
    const HWND child = Child(form, e.control);
    ASSERT_NE(child, nullptr) << e.text;
    EXPECT_EQ(_wcsicmp(ClassOf(child).c_str(), e.window_class), 0) << e.text;
    EXPECT_EQ(TextOf(child), e.text);
    const RECT rect = RectInParent(child);
    EXPECT_EQ(rect.left, e.rect.left) << e.text;
    EXPECT_EQ(rect.top, e.rect.top) << e.text;
    EXPECT_EQ(rect.right, e.rect.right) << e.text;
    EXPECT_EQ(rect.bottom, e.rect.bottom) << e.text;
  }
  EXPECT_EQ(Child(form, kRule), nullptr);  // lines are painted, not windows
}

TEST_F(WinFormFixture, FontsAreCreatedFromTheTableAtTheWindowsDpi) {
  TestFormOf form(TestForm(), backend);
  form.Show();
  struct Expected {
    Control control;
    LONG height;
    LONG weight;
  };
  const Expected expected[] = {{kGo, -16, FW_BOLD}, {kName, -11, FW_NORMAL}};
  for (const Expected& e : expected) {
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(Child(form, e.control), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW log{};
    GetObjectW(font, sizeof log, &log);
    EXPECT_EQ(log.lfHeight, e.height);
    EXPECT_EQ(log.lfWeight, e.weight);
    EXPECT_STREQ(log.lfFaceName, L"MS Sans Serif");
  }
}

// What a control holds when a new font reaches it: a control draws with its
// font until it has another, so that one must not be freed before.
struct FontArrival {
  int count = 0;
  bool held_font_alive = true;
  HFONT held = nullptr;
};

LRESULT CALLBACK RecordFontArrival(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR, DWORD_PTR data) {
  if (message == WM_SETFONT) {
    auto& arrival = *reinterpret_cast<FontArrival*>(data);
    ++arrival.count;
    arrival.held = reinterpret_cast<HFONT>(DefSubclassProc(control, WM_GETFONT, 0, 0));
    arrival.held_font_alive = arrival.held_font_alive && GetObjectType(arrival.held) == OBJ_FONT;
  }
  return DefSubclassProc(control, message, wparam, lparam);
}

TEST_F(WinFormFixture, ADpiChangeGivesTheControlsTheirNewFontsBeforeFreeingTheOld) {
  TestFormOf form(TestForm(), backend);
  form.Show();
  constexpr UINT_PTR kWatch = 77;
  const struct {
    Control control;
    LONG new_height;
  } watched[] = {{kLabel, -17}, {kName, -17}, {kOption, -17},
                 {kItems, -17}, {kGo, -24},   {kAuto, -17}};  // every control but the line
  FontArrival arrivals[std::size(watched)];
  for (std::size_t i = 0; i < std::size(watched); ++i)
    ASSERT_TRUE(SetWindowSubclass(Child(form, watched[i].control), RecordFontArrival, kWatch,
                                  reinterpret_cast<DWORD_PTR>(&arrivals[i])));

  RECT frame;
  GetWindowRect(Handle(form), &frame);
  frame.right = frame.left + (frame.right - frame.left) * 3 / 2;
  frame.bottom = frame.top + (frame.bottom - frame.top) * 3 / 2;
  SendMessageW(Handle(form), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&frame));

  for (std::size_t i = 0; i < std::size(watched); ++i) {
    const HWND child = Child(form, watched[i].control);
    RemoveWindowSubclass(child, RecordFontArrival, kWatch);
    EXPECT_EQ(arrivals[i].count, 1) << i;
    EXPECT_TRUE(arrivals[i].held_font_alive) << i;
    // The old font is gone afterwards, the new one is for the new DPI.
    EXPECT_EQ(GetObjectType(arrivals[i].held), 0u) << i;
    LOGFONTW log{};
    ASSERT_NE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)),
                         sizeof log, &log), 0) << i;
    EXPECT_EQ(log.lfHeight, watched[i].new_height) << i;
  }
}

TEST_F(WinFormFixture, AutoSizeLabelTakesTheSizeOfItsText) {
  TestFormOf form(TestForm(), backend);
  form.Show();
  const HWND label = Child(form, kAuto);
  const SIZE text = TextExtent(label, L"A label that sizes itself");
  const RECT rect = RectInParent(label);
  EXPECT_EQ(rect.right - rect.left, text.cx);
  EXPECT_EQ(rect.bottom - rect.top, text.cy);
}

// Hidden windows are most of the program's; their controls wait for the first showing,
// which must show everything the form was given while hidden.
TEST_F(WinFormFixture, AHiddenFormMakesItsControlsWhenFirstShownWithWhatItWasGivenMeanwhile) {
  TestFormOf form(TestForm(), backend);
  form.Load();
  ASSERT_NE(Handle(form), nullptr);
  EXPECT_EQ(GetWindow(Handle(form), GW_CHILD), nullptr);

  form.SetText(kName, "given while hidden");
  form.SetText(kAuto, "A longer label given while hidden");
  form.SetValue(kOption, 2);
  form.AddEntry(kItems, "edge");
  form.AddEntry(kItems, "chrome");
  form.SetSelected(kItems, 1);
  form.Show();

  EXPECT_EQ(TextOf(Child(form, kName)), "given while hidden");
  EXPECT_EQ(SendMessageW(Child(form, kOption), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
  EXPECT_EQ(SendMessageW(Child(form, kItems), LB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessageW(Child(form, kItems), LB_GETCURSEL, 0, 0), 1);
  const RECT label = RectInParent(Child(form, kAuto));
  EXPECT_EQ(label.right - label.left, TextExtent(Child(form, kAuto), L"A longer label given while hidden").cx);

  // Hiding and showing again keeps the same controls.
  const HWND box = Child(form, kName);
  form.Hide();
  form.Show();
  EXPECT_EQ(Child(form, kName), box);
}

TEST_F(WinFormFixture, LabelsWrapOnlyTextsThatDoNotFitOnOneLine) {
  TestFormOf form(TestForm(), backend);
  form.Show();
  const HWND label = Child(form, kLabel);
  auto type = [&] { return GetWindowLongPtrW(label, GWL_STYLE) & SS_TYPEMASK; };
  EXPECT_EQ(type(), SS_LEFTNOWORDWRAP);
  form.SetText(kLabel, "A caption far too long for a box sixty pixels wide");
  EXPECT_EQ(TextOf(label), "A caption far too long for a box sixty pixels wide");
  EXPECT_EQ(type(), SS_LEFT);
}

TEST_F(WinFormFixture, TabMovesThroughTheControlsByTabIndex) {
  TestFormOf form(TestForm(), backend);
  form.Show();
  const Control order[] = {kName, kOption, kGo, kItems, kName};
  for (int i = 0; i + 1 < 5; ++i) {
    EXPECT_EQ(GetNextDlgTabItem(Handle(form), Child(form, order[i]), FALSE), Child(form, order[i + 1]))
        << "after control " << order[i];
  }
}

TEST_F(WinFormFixture, CheckBoxValueChangesRunTheClickHandler) {
  TestFormOf form(TestForm(), backend);
  form.OnClick(kOption, [&] { events.push_back(std::to_string(form.Value(kOption))); });
  form.Show();
  const HWND box = Child(form, kOption);

  SendMessageW(box, BM_CLICK, 0, 0);  // as a mouse click does
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  form.SetValue(kOption, 2);
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_INDETERMINATE);
  SendMessageW(box, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(events, (std::vector<std::string>{"1", "2", "0"}));
}

TEST_F(WinFormFixture, TypingAndListSelectionReachTheForm) {
  TestFormOf form(TestForm(), backend);
  form.OnClick(kItems, [&] { events.push_back("list " + std::to_string(form.Selected(kItems))); });
  form.Show();
  form.AddEntry(kItems, "edge");
  form.AddEntry(kItems, "chrome");

  SetWindowTextW(Child(form, kName), L"typed \u00e9");  // an edit change, as typing makes
  EXPECT_EQ(form.Text(kName), "typed \xC3\xA9");

  SetFocus(Child(form, kItems));
  PostMessageW(Child(form, kItems), WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(Child(form, kItems), WM_KEYDOWN, VK_DOWN, 0);
  DispatchPendingMessages();
  EXPECT_EQ(form.Selected(kItems), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"list 0", "list 1"}));
}

TEST_F(WinFormFixture, OnlyTheUsersEditsRunTheChangeHandler) {
  TestFormOf form(TestForm(), backend);
  form.OnChange(kName, [&] { events.push_back("change " + form.Text(kName)); });
  form.Show();
  form.SetText(kName, "by code");
  SetWindowTextW(Child(form, kName), L"typed");  // an edit change, as typing makes
  form.SetText(kName, "again by code");
  EXPECT_EQ(TextOf(Child(form, kName)), "again by code");
  EXPECT_EQ(events, (std::vector<std::string>{"change typed"}));
}

TEST_F(WinFormFixture, EnterInATextBoxReachesItsKeyDownHandlerThroughTheDialogKeys) {
  TestFormOf form(TestForm(), backend);
  form.OnKeyDown(kName, [&](int key, int) { events.push_back("key " + std::to_string(key)); });
  form.OnClick(kGo, [&] { events.push_back("go"); });
  form.Show();
  const HWND edit = Child(form, kName);

  SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
  SetFocus(edit);
  PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
  PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 0x40000000);  // auto-repeat
  DispatchPendingMessages();
  EXPECT_EQ(IsWindow(edit), TRUE);
  EXPECT_EQ(events, (std::vector<std::string>{"key 13", "key 13", "key 13"}));

  // With no default button, Enter on a check box presses nothing.
  events.clear();
  SetFocus(Child(form, kOption));
  PostMessageW(Child(form, kOption), WM_KEYDOWN, VK_RETURN, 0);
  DispatchPendingMessages();
  EXPECT_TRUE(events.empty());
}

// A text box without a key handler leaves Enter to the dialog keys, as a check box does.
TEST_F(WinFormFixture, EnterWhereNoHandlerTakesItPressesTheDefaultButtonOnce) {
  for (Control focus : {kOption, kName}) {
    TestFormOf form(TestForm(/*with_default_button=*/true), backend);
    events.clear();
    form.OnClick(kGo, [&] { events.push_back("go"); });
    form.Show();
    SetFocus(Child(form, focus));
    PostMessageW(Child(form, focus), WM_KEYDOWN, VK_RETURN, 0);
    DispatchPendingMessages();
    EXPECT_EQ(events, std::vector<std::string>{"go"}) << "focus on control " << focus;
  }
}

// What the dialog keys ask a text box before they take Enter from it.
TEST_F(WinFormFixture, OnlyATextBoxWithAKeyHandlerAsksForEnter) {
  TestFormOf form(TestForm(/*with_default_button=*/true), backend);
  form.Show();
  const HWND edit = Child(form, kName);
  auto asks_for = [edit](WPARAM key) {
    MSG pending{edit, WM_KEYDOWN, key, 0, 0, {}};
    return (SendMessageW(edit, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&pending)) &
            DLGC_WANTMESSAGE) != 0;
  };
  EXPECT_FALSE(asks_for(VK_RETURN));
  form.OnKeyDown(kName, [](int, int) {});
  EXPECT_TRUE(asks_for(VK_RETURN));
  EXPECT_FALSE(asks_for(VK_TAB));
  form.OnKeyDown(kName, nullptr);
  EXPECT_FALSE(asks_for(VK_RETURN));
}

TEST_F(WinFormFixture, EscReachesATextBoxOnlyWhileItsFormWantsIt) {
  TestFormOf form(TestForm(), backend);
  form.Show();
  const HWND edit = Child(form, kName);
  MSG pending{edit, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
  auto asks = [&] {
    return (SendMessageW(edit, WM_GETDLGCODE, VK_ESCAPE, reinterpret_cast<LPARAM>(&pending)) &
            DLGC_WANTMESSAGE) != 0;
  };
  bool wanted = true;
  form.TakeEscapeWhile(kName, [&] { return wanted; });
  EXPECT_FALSE(asks());  // no key handler to take it
  form.OnKeyDown(kName, [](int, int) {});
  EXPECT_TRUE(asks());
  wanted = false;
  EXPECT_FALSE(asks());
}

// A list under a box: placed at the box's lower edge, as wide, and never
// taking the focus or the activation from the box's window.
enum Rows { kFirstRow, kSecondRow };
FormSpec RowsForm() {
  using K = ControlKind;
  FormSpec spec{.name = "rows", .caption = "Rows under test", .client_width = 1500,
                .client_height = 600, .border = BorderStyle::Popup, .taskbar_button = false};
  spec.controls = {
      {.kind = K::Label, .id = kFirstRow, .text = "R&D", .rect = {0, 0, 1500, 300},
       .literal_text = true},
      {.kind = K::Label, .id = kSecondRow, .text = "second", .rect = {0, 300, 1500, 300},
       .literal_text = true, .dim_text = true},
  };
  return spec;
}

TEST_F(WinFormFixture, APopupShowsUnderTheBoxWithoutTakingTheFocus) {
  TestFormOf form(TestForm(), backend);
  form.Show();
  SetForegroundWindow(Handle(form));
  form.SelectAllText(kName);
  DispatchPendingMessages();
  ASSERT_EQ(GetFocus(), Child(form, kName));
  FormOf<Rows> rows(RowsForm(), backend);
  rows.ShowUnder(form, kName, 600);
  DispatchPendingMessages();

  const HWND popup = Handle(rows);
  ASSERT_TRUE(IsWindowVisible(popup));
  RECT box, shown, client;
  GetWindowRect(Child(form, kName), &box);
  GetWindowRect(popup, &shown);
  GetClientRect(popup, &client);
  EXPECT_EQ(shown.left, box.left);
  EXPECT_EQ(shown.top, box.bottom);
  EXPECT_EQ(shown.right - shown.left, box.right - box.left);
  EXPECT_EQ(client.bottom, 40);  // 600 twips at 96 DPI
  EXPECT_EQ(GetWindow(popup, GW_OWNER), Handle(form));
  EXPECT_EQ(GetFocus(), Child(form, kName));
  EXPECT_EQ(GetActiveWindow(), Handle(form));
  EXPECT_EQ(SendMessageW(popup, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(popup),
                         MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  // A row shows its text as it is: no underlined letter.
  EXPECT_NE(GetWindowLongPtrW(Child(rows, kFirstRow), GWL_STYLE) & SS_NOPREFIX, 0);
  rows.Hide();
  EXPECT_EQ(GetFocus(), Child(form, kName));
}

TEST_F(WinFormFixture, ADropDownListShowsItsEntriesAndReportsTheUsersChoice) {
  FormSpec spec = TestForm();
  spec.controls[kItems].kind = ControlKind::DropDownList;
  TestFormOf form(spec, backend);
  for (const char* entry : {"(none)", "Google", "Bing"}) form.AddEntry(kItems, entry);
  form.SetSelected(kItems, 1);
  form.Show();
  const HWND list = Child(form, kItems);
  EXPECT_EQ(ClassOf(list), L"ComboBox");
  EXPECT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 1);
  form.OnClick(kItems, [&] { events.push_back(std::to_string(form.Selected(kItems))); });
  // Down in the closed list picks the next entry, as the user's key does.
  SetFocus(list);
  SendMessageW(list, WM_KEYDOWN, VK_DOWN, 0);
  DispatchPendingMessages();
  EXPECT_EQ(events, std::vector<std::string>{"2"});
  EXPECT_EQ(form.Selected(kItems), 2);
}

// Labels are made after the controls that take the focus, and dialog
// navigation alone would send a label's letter to the control after it.
enum Labelled { kBoxLabel, kBox, kOther, kListLabel, kList, kOk };
using LabelledFormOf = FormOf<Labelled>;

FormSpec LabelledForm() {
  using K = ControlKind;
  FormSpec spec{.name = "labelled window", .caption = "Labels under test", .client_width = 4000,
                .client_height = 3000};
  spec.controls = {
      {.kind = K::Label, .id = kBoxLabel, .text = "&Name:", .label_for = kBox,
       .rect = {120, 120, 900, 255}},
      {.kind = K::TextBox, .id = kBox, .text = "abc", .rect = {1080, 120, 1500, 285},
       .tab_index = 0},
      {.kind = K::TextBox, .id = kOther, .text = "xyz", .rect = {1080, 600, 1500, 285},
       .tab_index = 1},
      {.kind = K::Label, .id = kListLabel, .text = "R&&D &items", .label_for = kList,
       .rect = {120, 1000, 900, 255}},
      {.kind = K::ListBox, .id = kList, .rect = {1080, 1000, 1500, 900}, .tab_index = 2},
      {.kind = K::Button, .id = kOk, .text = "OK", .rect = {2700, 2400, 900, 375},
       .tab_index = 3},
  };
  return spec;
}

TEST_F(WinFormFixture, ALabelsLetterGivesTheFocusToTheControlItNames) {
  constexpr LPARAM kAltDown = 1 | (1 << 29);
  const struct {
    const char* what;
    Labelled focus;
    UINT message;
    wchar_t letter;
    Labelled focused;
    bool list_enabled = true;
  } cases[] = {
      {"Alt+N from another box", kOther, WM_SYSCHAR, L'n', kBox},
      {"Alt+I, after a doubled &", kOther, WM_SYSCHAR, L'I', kList},
      {"Alt+N from the list", kList, WM_SYSCHAR, L'N', kBox},
      {"N alone on a button", kOk, WM_CHAR, L'n', kBox},
      {"N alone in a box is typed", kOther, WM_CHAR, L'n', kOther},
      {"D is no label's letter", kOther, WM_SYSCHAR, L'd', kOther},
      {"Alt+I to a disabled list", kOther, WM_SYSCHAR, L'i', kOther, false},
  };
  LabelledFormOf form(LabelledForm(), backend);
  form.Show();
  for (const auto& c : cases) {
    form.SetText(kOther, "xyz");
    form.SetEnabled(kList, c.list_enabled);
    SendMessageW(Child(form, kOther), EM_SETSEL, 3, 3);
    SendMessageW(Child(form, kBox), EM_SETSEL, 0, 0);
    const HWND from = ControlWindow(form.id(), c.focus);
    SetFocus(from);
    PostMessageW(from, c.message, c.letter, c.message == WM_SYSCHAR ? kAltDown : 1);
    DispatchPendingMessages();
    EXPECT_EQ(GetFocus(), ControlWindow(form.id(), c.focused)) << c.what;
    // A box reached so has its whole text selected, as after Tab.
    if (c.focused == kBox) {
      DWORD start = 9, end = 9;
      SendMessageW(Child(form, kBox), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
      EXPECT_EQ(std::make_pair(start, end), std::make_pair(DWORD{0}, DWORD{3})) << c.what;
    }
    const std::string typed = c.message == WM_CHAR && c.focused == kOther ? "xyzn" : "xyz";
    EXPECT_EQ(form.Text(kOther), typed) << c.what;
  }
}

TEST_F(WinFormFixture, UnloadDestroysTheWindowAndALaterLoadMakesANewOne) {
  TestFormOf form(TestForm(), backend);
  form.OnUnload([&] { events.push_back(IsWindow(Handle(form)) ? "unload alive" : "unload gone"); });
  form.Show();
  const HWND first = Handle(form);
  form.Unload();
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(form.id(), 0u);
  form.Load();
  EXPECT_TRUE(IsWindow(Handle(form)));
  EXPECT_NE(Handle(form), first);
  EXPECT_EQ(events, std::vector<std::string>{"unload alive"});
}

TEST_F(WinFormFixture, CloseBoxUnloadsOrHidesAsDeclared) {
  TestFormOf unloading(TestForm(), backend);
  unloading.Show();
  const HWND window = Handle(unloading);
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_FALSE(unloading.loaded());
  DispatchPendingMessages();  // gone once its procedure has returned
  EXPECT_FALSE(IsWindow(window));

  FormSpec spec = TestForm();
  spec.close_action = CloseAction::Hide;
  TestFormOf hiding(spec, backend);
  hiding.Show();
  SendMessageW(Handle(hiding), WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(Handle(hiding)));
  EXPECT_FALSE(IsWindowVisible(Handle(hiding)));
}

// A window declared for reuse keeps its controls across an unload, and the next
// load shows it as a new window would be: design texts, size, caret and undo.
TEST_F(WinFormFixture, AReusedWindowComesBackLikeNewWithTheSameControls) {
  FormSpec spec = TestForm();
  spec.reuse_window = true;
  TestFormOf form(spec, backend);
  form.Show();
  const HWND window = Handle(form);
  const HWND box = Child(form, kName);
  SendMessageW(box, WM_CHAR, L'x', 0);
  SendMessageW(box, EM_SETSEL, 1, 3);
  form.SetValue(kOption, 1);
  form.SetText(kAuto, "A label given a longer text than its design");
  SetWindowPos(window, nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);

  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(form.loaded());
  EXPECT_TRUE(IsWindow(window));
  EXPECT_FALSE(IsWindowVisible(window));

  form.Show();
  ASSERT_EQ(Handle(form), window);
  EXPECT_EQ(Child(form, kName), box);
  EXPECT_EQ(TextOf(box), "abc");
  EXPECT_EQ(SendMessageW(box, EM_CANUNDO, 0, 0), FALSE);
  DWORD start = 9, end = 9;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 0u);
  EXPECT_EQ(SendMessageW(Child(form, kOption), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  const RECT label = RectInParent(Child(form, kAuto));
  EXPECT_EQ(label.right - label.left, TextExtent(Child(form, kAuto), L"A label that sizes itself").cx);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 180);

  // A minimised window cannot be readied without showing it: a new one is made.
  ShowWindow(window, SW_MINIMIZE);
  form.Unload();
  form.Load();
  EXPECT_NE(Handle(form), window);
  EXPECT_FALSE(IsWindow(window));
}

// The window lives on, hidden and deaf, until its procedure has returned: the
// rest of the handler (here a failure that is reported) still has it.
TEST_F(WinFormFixture, AButtonHandlerMayUnloadItsOwnFormAndGoOn) {
  TestFormOf form(TestForm(), backend);
  HWND window = nullptr;
  int clicks = 0;
  form.OnClick(kGo, [&] {
    ++clicks;
    form.Unload();
    events.push_back(IsWindow(window) ? "alive" : "gone");
    events.push_back(IsWindowVisible(window) ? "visible" : "hidden");
    throw std::runtime_error("after the unload");
  });
  form.Show();
  window = Handle(form);
  const HWND go = Child(form, kGo);
  SendMessageW(go, BM_CLICK, 0, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"alive", "hidden"}));
  EXPECT_FALSE(form.loaded());
  // Until the loop comes round, nothing it does reaches the form.
  SendMessageW(go, BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
  DispatchPendingMessages();
  EXPECT_FALSE(IsWindow(window));
  ASSERT_EQ(reports.lines.size(), 1u);
  EXPECT_NE(reports.lines[0].find("after the unload"), std::string::npos) << reports.lines[0];
  reports.lines.clear();
}

// A modal box inside a handler runs the loop while the handler waits: a form
// unloaded meanwhile must outlast the handler, however long the box stays.
TEST_F(WinFormFixture, AFormUnloadedUnderAWaitingHandlerGoesOnlyOnceTheHandlerReturns) {
  TestFormOf form(TestForm(), backend);
  HWND window = nullptr;
  form.OnClick(kGo, [&] {
    form.Unload();
    DispatchPendingMessages();  // what a modal box's loop does
    events.push_back(IsWindow(window) ? "alive after the box" : "gone under the handler");
  });
  form.Show();
  window = Handle(form);
  SendMessageW(Child(form, kGo), BM_CLICK, 0, 0);
  EXPECT_EQ(events, std::vector<std::string>{"alive after the box"});
  DispatchPendingMessages();
  EXPECT_FALSE(IsWindow(window));
}

WNDPROC g_previous = nullptr;
int g_seen = 0;

LRESULT CALLBACK ReplacementProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_USER + 5) {
    ++g_seen;
    return 0;
  }
  return CallWindowProcW(g_previous, window, message, wparam, lparam);
}

TEST_F(WinFormFixture, TheFormProcedureKeepsWorkingAsThePreviousProcedure) {
  TestFormOf form(TestForm(), backend);
  form.OnClick(kGo, [&] { events.push_back("go"); });
  form.Show();
  g_previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(Handle(form), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ReplacementProc)));
  SendMessageW(Handle(form), WM_USER + 5, 0, 0);
  SendMessageW(Child(form, kGo), BM_CLICK, 0, 0);
  SetWindowLongPtrW(Handle(form), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_previous));
  EXPECT_EQ(g_seen, 1);
  EXPECT_EQ(events, std::vector<std::string>{"go"});
}

TEST_F(WinFormFixture, MessageHandlerSeesMessagesFirst) {
  TestFormOf form(TestForm(), backend);
  form.OnMessage([](std::uint32_t message, std::uintptr_t, std::intptr_t lparam)
                     -> std::optional<std::intptr_t> {
    if (message == WM_APP + 1) return lparam * 2;
    return std::nullopt;
  });
  form.Load();
  EXPECT_EQ(SendMessageW(Handle(form), WM_APP + 1, 0, 21), 42);
}

TEST_F(WinFormFixture, AThrowingHandlerDoesNotLeaveTheWindowProcedure) {
  TestFormOf form(TestForm(), backend);
  form.OnClick(kGo, [] { throw std::runtime_error("handler failed"); });
  form.OnKeyDown(kName, [](int, int) { throw std::runtime_error("handler failed"); });
  form.Show();
  SendMessageW(Child(form, kGo), BM_CLICK, 0, 0);
  SendMessageW(Child(form, kName), WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_TRUE(IsWindow(Handle(form)));
  // Each failure leaves a trace naming the window and what it was handling.
  ASSERT_EQ(reports.lines.size(), 2u);
  EXPECT_NE(reports.lines[0].find("test window: handling message 273 failed: handler failed"),
            std::string::npos)
      << reports.lines[0];
  EXPECT_NE(reports.lines[1].find("test window: handling a key in control 1 failed: handler failed"),
            std::string::npos)
      << reports.lines[1];
  reports.lines.clear();
}

}  // namespace
}  // namespace vexmira::win32
