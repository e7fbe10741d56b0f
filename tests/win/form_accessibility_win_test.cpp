#include <gtest/gtest.h>
#include <windows.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "support/english_texts.h"
#include "configuration/configuration_window_layout.h"
#include "platform/fake/fake_reports.h"
#include "platform/form.h"
#include "platform/form_accessibility.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/forms_win32.h"
#include "platform/win32/system_library.h"
#include "platform/win32/wide.h"
#include "search/engine_edit_window_layout.h"
#include "search/engines_window_layout.h"
#include "search/search_window_layout.h"
#include "win/form_windows.h"

namespace vexmira::win32 {
namespace {

// Between them every kind of control that takes the focus, named every way:
// by its own text, by the label before it, by the label that names it, explicitly.
// (Each window shown costs this Wine about 2 s at its end, so not every form.)
std::vector<FormSpec> FormsToAsk() {
  return {SearchWindowSpec(EnglishTexts()), ConfigurationWindowSpec(EnglishTexts()),
          EnginesWindowSpec(EnglishTexts()), EngineEditWindowSpec(EnglishTexts())};
}

// What the system's accessibility interface says a control is called, as a
// screen reader asks it.
std::string SystemName(HWND control) {
  // As a reader does: the program itself never links the accessibility library.
  const UniqueLibrary oleacc = LoadSystemLibrary(L"oleacc.dll");
  const auto object_from_window =
      LibraryEntry<decltype(AccessibleObjectFromWindow)>(oleacc.get(), "AccessibleObjectFromWindow");
  if (object_from_window == nullptr) return "(no accessibility library)";
  ComPtr<IAccessible> object;
  const HRESULT made = object_from_window(control, static_cast<DWORD>(OBJID_CLIENT),
                                                  IID_IAccessible, object.put_void());
  if (FAILED(made)) return "(no object: " + std::to_string(made) + ")";
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  if (object->get_accName(self, &name) != S_OK) return "(no name)";
  const std::string text = Narrow(name);
  SysFreeString(name);
  return text;
}

HWND Control(const Form& form, int row) {
  ControlId id;
  id.index = row;
  return test::ControlWindow(form.id(), id);
}

struct FormAccessibilityOnScreen : ::testing::Test {
  fake::FakeReports reports;
  Win32FormBackend backend{reports};
  void TearDown() override { EXPECT_EQ(reports.lines, std::vector<std::string>{}); }
};

// Boxes and lists are named by the window (their labels lie under them in the
// z-order, so the system finds none); buttons and check boxes by the system
// from their text. Either way a screen reader hears the declared name. Wine
// answers for every kind here.
TEST_F(FormAccessibilityOnScreen, ControlsSayTheirDeclaredNamesAndTabFollowsTheirSequence) {
  for (const FormSpec& spec : FormsToAsk()) {
    Form form(spec, backend);
    form.Show();
    for (std::size_t i = 0; i < spec.controls.size(); ++i) {
      if (!TakesFocus(spec.controls[i].kind)) continue;
      const HWND control = Control(form, static_cast<int>(i));
      ASSERT_NE(control, nullptr) << spec.name << ", row " << i;
      EXPECT_EQ(SystemName(control), AccessibleName(spec, static_cast<int>(i)))
          << spec.name << ", row " << i;
    }

    const HWND window = reinterpret_cast<HWND>(form.id());
    const std::vector<int> sequence = TabSequence(spec);
    HWND current = Control(form, sequence.front());
    for (std::size_t i = 1; i <= sequence.size(); ++i) {
      current = GetNextDlgTabItem(window, current, FALSE);
      const int expected = sequence[i % sequence.size()];  // round to the first again
      EXPECT_EQ(current, Control(form, expected)) << spec.name << ", step " << i;
    }
    // Whether the focus shows from the start (UISF_HIDEFOCUS cleared) cannot be
    // seen here: this Wine hides it never, whatever a window is told.
  }
}

}  // namespace
}  // namespace vexmira::win32
