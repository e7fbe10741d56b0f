#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/fake/fake_reports.h"
#include "platform/form.h"
#include "platform/win32/forms_win32.h"
#include "win/form_windows.h"

namespace vexmira::win32 {
namespace {

enum Control { kPlain, kChosen };

FormSpec FaceForm() {
  FormSpec spec{.name = "face window", .caption = "Faces under test", .client_width = 3000,
                .client_height = 900};
  FontSpec chosen;
  chosen.face = "Courier New";
  spec.controls = {
      {.kind = ControlKind::Label, .id = kPlain, .text = "Plain", .rect = {120, 120, 2000, 255}},
      {.kind = ControlKind::Label, .id = kChosen, .text = "Chosen", .rect = {120, 480, 2000, 255},
       .font = chosen},
  };
  return spec;
}

std::wstring FaceOf(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfFaceName;
}

// The face a language asks for reaches the fonts the controls are given; a
// face a control chose stays, and without a language face nothing changes.
TEST(FormFaceWinTest, ControlsTakeTheOverridingFaceInPlaceOfTheDeclaredOne) {
  const struct {
    std::string override_face;
    std::wstring plain;
  } cases[] = {{"", L"MS Sans Serif"}, {"Yu Gothic UI", L"Yu Gothic UI"}};
  for (const auto& c : cases) {
    fake::FakeReports reports;
    Win32FormBackend backend{reports};
    backend.SetFace(c.override_face);
    FormOf<Control> form{FaceForm(), backend};
    form.Show();
    test::DispatchPendingMessages();
    EXPECT_EQ(FaceOf(test::ControlWindow(form.id(), kPlain)), c.plain) << c.override_face;
    EXPECT_EQ(FaceOf(test::ControlWindow(form.id(), kChosen)), L"Courier New") << c.override_face;
    form.Unload();
    EXPECT_EQ(reports.lines, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace vexmira::win32
