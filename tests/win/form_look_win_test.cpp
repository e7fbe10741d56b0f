#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/fake/fake_reports.h"
#include "platform/form.h"
#include "platform/win32/forms_win32.h"
#include "platform/win32/gdi_handles.h"
#include "win/form_windows.h"
#include "win/gdi_objects.h"

namespace vexmira::win32 {
namespace {

using test::ControlWindow;
using test::DispatchPendingMessages;

enum Control { kName, kOption, kItems, kGo, kLabel, kGreyLabel };

FormSpec LookForm() {
  using K = ControlKind;
  FormSpec spec{.name = "look window", .caption = "Looks under test", .client_width = 4000,
                .client_height = 2700};
  spec.controls = {
      {.kind = K::TextBox, .id = kName, .text = "abc", .rect = {1080, 120, 1500, 285},
       .tab_index = 0},
      {.kind = K::CheckBox, .id = kOption, .text = "Option with a long text", .rect = {120, 600, 2400, 255},
       .tab_index = 1, .value = 1},
      {.kind = K::ListBox, .id = kItems, .rect = {120, 1000, 1500, 900}, .tab_index = 3},
      {.kind = K::Button, .id = kGo, .text = "Go somewhere", .rect = {2600, 600, 1300, 375},
       .tab_index = 2},
      {.kind = K::Label, .id = kLabel, .text = "Name:", .rect = {120, 120, 900, 255}},
      {.kind = K::Label, .id = kGreyLabel, .text = "Note", .rect = {120, 2000, 900, 255},
       .dim_text = true},
  };
  return spec;
}

struct Painted {
  COLORREF text;
  COLORREF back;
  COLORREF brush;
};

// What the form answers a control that asks for its colours.
Painted AskColours(HWND form, UINT message, HWND child) {
  const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
      form, message, reinterpret_cast<WPARAM>(dc.get()), reinterpret_cast<LPARAM>(child)));
  LOGBRUSH logical{};
  GetObjectW(brush, sizeof logical, &logical);
  return {GetTextColor(dc.get()), GetBkColor(dc.get()), logical.lbColor};
}

int Brightness(COLORREF colour) {
  return (GetRValue(colour) * 299 + GetGValue(colour) * 587 + GetBValue(colour) * 114) / 1000;
}

// The control as drawn now: the share of its pixels brighter than `above`.
double BrightShare(HWND control, int above) {
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  RECT area{};
  GetClientRect(control, &area);
  const WindowDc dc(control);
  int bright = 0;
  int all = 0;
  for (int y = 0; y < area.bottom; ++y)
    for (int x = 0; x < area.right; ++x, ++all)
      if (Brightness(GetPixel(dc.get(), x, y)) > above) ++bright;
  return all == 0 ? 0 : static_cast<double>(bright) / all;
}

// Dark takes no system colour.
class NoColours : public SystemColours {
 public:
  Rgb Colour(SystemColour) const override { return 0; }
};

struct FormLookFixture : ::testing::Test {
  fake::FakeReports reports;
  Win32FormBackend backend{reports};
  FormOf<Control> form{LookForm(), backend};
  void SetUp() override {
    form.AddEntry(kItems, "first");
    form.Show();
    DispatchPendingMessages();
  }
  // The dark title bar and themes the system may not have never stop anything.
  void TearDown() override { EXPECT_EQ(reports.lines, std::vector<std::string>{}); }
  HWND Handle() const { return reinterpret_cast<HWND>(form.id()); }
  HWND Child(Control control) const { return ControlWindow(form.id(), control); }
};

// Light is the system's colours, as before there were looks; dark is light text
// on dark for every kind; back to light gives the system's colours again.
TEST_F(FormLookFixture, EveryKindAsksForItsColoursInEachLook) {
  const Palette dark = PaletteFor(Look::Dark, NoColours());
  for (const Look look : {Look::Light, Look::Dark, Look::Light}) {
    SCOPED_TRACE(static_cast<int>(look));
    backend.SetLook(look);
    DispatchPendingMessages();
    const Painted label = AskColours(Handle(), WM_CTLCOLORSTATIC, Child(kLabel));
    const Painted grey = AskColours(Handle(), WM_CTLCOLORSTATIC, Child(kGreyLabel));
    const Painted edit = AskColours(Handle(), WM_CTLCOLOREDIT, Child(kName));
    const Painted list = AskColours(Handle(), WM_CTLCOLORLISTBOX, Child(kItems));
    if (look == Look::Light) {
      EXPECT_EQ(label.text, GetSysColor(COLOR_BTNTEXT));
      EXPECT_EQ(label.brush, GetSysColor(COLOR_BTNFACE));
      EXPECT_EQ(grey.text, GetSysColor(COLOR_GRAYTEXT));
      EXPECT_EQ(edit.brush, GetSysColor(COLOR_WINDOW));  // the system's own answer
      EXPECT_EQ(list.brush, GetSysColor(COLOR_WINDOW));
      continue;
    }
    EXPECT_EQ(label.text, dark.text);
    EXPECT_EQ(label.back, dark.face);
    EXPECT_EQ(label.brush, dark.face);
    EXPECT_EQ(grey.text, dark.grey_text);
    EXPECT_EQ(grey.brush, dark.face);
    for (const Painted& field : {edit, list}) {
      EXPECT_EQ(field.text, dark.field_text);
      EXPECT_EQ(field.brush, dark.field);
    }
  }
}

// The controls the system would draw with dark text are drawn light on dark.
TEST_F(FormLookFixture, ButtonsAndCheckBoxesDrawLightTextOnDark) {
  backend.SetLook(Look::Dark);
  DispatchPendingMessages();
  for (const Control control : {kGo, kOption}) {
    SCOPED_TRACE(control);
    const double bright = BrightShare(Child(control), 160);
    EXPECT_GT(bright, 0.01);  // the text
    EXPECT_LT(bright, 0.5);   // on a dark face
  }
  backend.SetLook(Look::Light);
  DispatchPendingMessages();
  EXPECT_GT(BrightShare(Child(kOption), 160), 0.5);
}

// A broadcast that changes nothing repaints nothing; one that changes the look
// repaints at once.
TEST_F(FormLookFixture, OnlyAChangedLookRepaints) {
  const auto waiting_for_paint = [this] {
    return GetUpdateRect(Handle(), nullptr, FALSE) != FALSE ||
           GetUpdateRect(Child(kName), nullptr, FALSE) != FALSE;
  };
  for (const Look look : {Look::Dark, Look::Light}) {
    SCOPED_TRACE(static_cast<int>(look));
    backend.SetLook(look);
    EXPECT_TRUE(waiting_for_paint());
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ASSERT_FALSE(waiting_for_paint());
    backend.SetLook(look);
    EXPECT_FALSE(waiting_for_paint());
  }
}

// A storm of theme changes: every switch repaints, nothing is left behind.
TEST_F(FormLookFixture, TwoHundredSwitchesLeaveNoGdiObjectBehind) {
  FormOf<Control> second{LookForm(), backend};
  second.Show();
  backend.SetLook(Look::Dark);
  DispatchPendingMessages();
  backend.SetLook(Look::Light);
  DispatchPendingMessages();
  const int before = test::GdiObjectsOfThisProcess();
  for (int i = 0; i < 200; ++i) {
    backend.SetLook(i % 2 == 0 ? Look::Dark : Look::Light);
    for (const HWND window : {Handle(), reinterpret_cast<HWND>(second.id())})
      RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    DispatchPendingMessages();
  }
  EXPECT_EQ(test::GdiObjectsOfThisProcess(), before);
  EXPECT_GT(before, 0) << "no count of GDI objects here";
}

}  // namespace
}  // namespace vexmira::win32
