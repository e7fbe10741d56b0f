#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "configuration/configuration_window_layout.h"
#include "info/about_window_layout.h"
#include "info/support_window_layout.h"
#include "platform/form.h"
#include "platform/form_layout.h"
#include "platform/win32/form_controls.h"
#include "platform/win32/forms_win32.h"
#include "platform/win32/wide.h"
#include "search/engine_edit_window_layout.h"
#include "search/engines_window_layout.h"
#include "search/search_window_layout.h"
#include "support/table_texts.h"
#include "texts/language_choice.h"
#include "failing_reports.h"

// Every window's texts, laid out by the real backend at each scale a user may
// choose, measured the way their controls draw them.
namespace vexmira::win32 {
namespace {

struct Shown {
  HWND window = nullptr;
  int index = -1;  // in the form's declaration
  std::wstring text;
  std::wstring kind;  // "label", "check box", "button", "box"
  RECT rect{};        // in the form's client area
  RECT text_rect{};   // where its text (or, for a box, its body) is drawn
  bool fits = true;
  std::string measured;  // for a failure to say
};

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// DrawText's DT_CALCRECT in the control's own font.
SIZE Measure(HWND control, const std::wstring& text, UINT format, int wrap_width) {
  const HDC dc = GetDC(control);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  RECT needed{0, 0, wrap_width, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, format | DT_CALCRECT);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return {needed.right - needed.left, needed.bottom - needed.top};
}

Shown Describe(HWND form, HWND control, int dpi) {
  Shown shown{.window = control, .index = GetDlgCtrlID(control) - kFirstControlId,
              .text = TextOf(control)};
  GetWindowRect(control, &shown.rect);
  MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&shown.rect), 2);
  shown.text_rect = shown.rect;
  const RECT& r = shown.rect;
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  const std::wstring window_class = ClassOf(control);
  const bool is_static = _wcsicmp(window_class.c_str(), L"Static") == 0;
  const bool is_button = _wcsicmp(window_class.c_str(), L"Button") == 0;
  const UINT prefix = (is_static && (style & SS_NOPREFIX) != 0) ? DT_NOPREFIX : 0;
  if (is_static && (style & SS_TYPEMASK) != SS_OWNERDRAW && !shown.text.empty()) {
    shown.kind = L"label";
    // A label cut short with "..." is meant to be; it is never wider than its box.
    const bool ends_short = (style & SS_ENDELLIPSIS) != 0;
    const bool wraps = (style & SS_TYPEMASK) == SS_LEFT;
    // A blank at the end of a line paints nothing.
    std::wstring text = shown.text;
    if (!wraps)
      while (!text.empty() && text.back() == L' ') text.pop_back();
    const SIZE size = Measure(control, text, DT_EXPANDTABS | prefix | (wraps ? DT_WORDBREAK : DT_SINGLELINE), width);
    const int drawn_width = ends_short ? std::min<int>(size.cx, width) : size.cx;
    shown.text_rect = {r.left, r.top, r.left + drawn_width, r.top + size.cy};
    shown.fits = drawn_width <= width && size.cy <= height;
    shown.measured = std::to_string(size.cx) + " x " + std::to_string(size.cy) +
                     (wraps ? " wrapped" : " on one line");
  } else if (is_button && ((style & BS_TYPEMASK) == BS_3STATE || (style & BS_TYPEMASK) == BS_CHECKBOX ||
                           (style & BS_TYPEMASK) == BS_AUTOCHECKBOX)) {
    shown.kind = L"check box";
    const int mark = CheckMarkWidth(dpi);
    const bool wraps = (style & BS_MULTILINE) != 0;
    const SIZE size = Measure(control, shown.text, wraps ? DT_WORDBREAK : DT_SINGLELINE, width - mark);
    const int top = r.top + (height - size.cy) / 2;
    shown.text_rect = {r.left, top, r.left + mark + size.cx, top + size.cy};
    // A box lower than its line cuts the line (the configuration window's
    // "Load with windows", 9 pixels at 96 DPI by design, lost the foot of its
    // text at 144).
    shown.fits = mark + size.cx <= width && size.cy <= height;
    shown.measured = std::to_string(mark) + " + " + std::to_string(size.cx) + " x " + std::to_string(size.cy);
  } else if (is_button && !shown.text.empty()) {
    shown.kind = L"button";
    // Its edge takes two pixels at each side.
    const int frame = MulDiv(2, dpi, USER_DEFAULT_SCREEN_DPI);
    const bool wraps = (style & BS_MULTILINE) != 0;
    const SIZE size =
        Measure(control, shown.text, wraps ? DT_WORDBREAK : DT_SINGLELINE, width - 2 * frame);
    shown.fits = size.cx + 2 * frame <= width && size.cy <= height;
    shown.measured = std::to_string(size.cx) + " x " + std::to_string(size.cy);
  } else {
    shown.kind = L"box";
  }
  return shown;
}

bool Intersect(const RECT& a, const RECT& b) {
  RECT both;
  return IntersectRect(&both, &a, &b) != FALSE;
}

// What a text control paints: its text, within its box.
RECT Painted(const Shown& shown) {
  RECT painted;
  if (!IntersectRect(&painted, &shown.text_rect, &shown.rect)) return RECT{};
  return painted;
}

struct FormCase {
  const char* name;
  std::function<FormSpec(const Texts&)> spec;
  // Texts the window sets before it shows, where the design has none, in the language.
  std::function<std::vector<std::pair<ControlId, std::string>>(const Texts&)> texts;
  // Pairs of controls that the design lets touch.
  std::vector<std::pair<ControlId, ControlId>> touching;
};

const std::vector<FormCase>& Forms() {
  static const std::vector<FormCase> forms = {
      {"search window", [](const Texts& texts) { return SearchWindowSpec(texts, {}); },
       [](const Texts& texts) {
         return std::vector<std::pair<ControlId, std::string>>{
             {SearchControl::PolicyNote, texts[TextId::SearchPolicyNote]}};
       },
       {}},
      {"search window with user engines",
       [](const Texts& texts) {
         return SearchWindowSpec(texts, {"Site 1", "Site 2", "Site 3", "Site 4", "Site 5", "Site 6", "Site 7"});
       },
       {},
       {}},
      {"configuration window", [](const Texts& texts) { return ConfigurationWindowSpec(texts); },
       [](const Texts& texts) {
         return std::vector<std::pair<ControlId, std::string>>{
             {ConfigurationControl::PolicyNote, texts[TextId::ConfigPolicyNote]},
             {ConfigurationControl::WindowOptionsReason, texts[TextId::ConfigSetByOrganisation]}};
       },
       // Each letter box lies over the S of its sentence, which it replaces.
       {{ConfigurationControl::SearchLetter, ConfigurationControl::SearchHotkeySentence},
        {ConfigurationControl::SecondLetter, ConfigurationControl::SecondHotkeySentence},
        {ConfigurationControl::SelectionLetter, ConfigurationControl::SelectionHotkeySentence}}},
      {"about window",
       [](const Texts& texts) { return AboutWindowSpec(texts, Fill(texts[TextId::PolicyAboutNote], {"Browser"})); },
       [](const Texts& texts) {
         return std::vector<std::pair<ControlId, std::string>>{
             {AboutControl::Title, "Vexmira"},
             {AboutControl::Version, Fill(texts[TextId::AboutVersion], {"1.0.0"})}};
       },
       {}},
      {"support window", [](const Texts& texts) { return SupportWindowSpec(texts); }, {}, {}},
      {"engines window",
       [](const Texts& texts) { return EnginesWindowSpec(texts, texts[TextId::EnginesOrgNote]); }, {}, {}},
      {"engine edit window", [](const Texts& texts) { return EngineEditWindowSpec(texts); }, {}, {}},
  };
  return forms;
}

// The form's window at `dpi`, as a window moved to a screen of that DPI has it.
std::vector<Shown> ShownAt(Form& form, int dpi) {
  const HWND window = reinterpret_cast<HWND>(form.id());
  if (dpi != static_cast<int>(GetDpiForWindow(window))) {
    RECT frame;
    GetWindowRect(window, &frame);
    frame.right = frame.left + MulDiv(frame.right - frame.left, dpi, USER_DEFAULT_SCREEN_DPI);
    frame.bottom = frame.top + MulDiv(frame.bottom - frame.top, dpi, USER_DEFAULT_SCREEN_DPI);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
  }
  std::vector<Shown> shown;
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    if (IsWindowVisible(child)) shown.push_back(Describe(window, child, dpi));
  return shown;
}

void ExpectFitting(const FormCase& form_case, Form& form, int dpi) {
  const std::vector<Shown> shown = ShownAt(form, dpi);
  const HWND window = reinterpret_cast<HWND>(form.id());
  RECT client, frame;
  GetClientRect(window, &client);
  GetWindowRect(window, &frame);
  // The system keeps a window within the screen: one taller than the test's
  // screen is cut short, as it would be on a user's.
  const bool whole = frame.bottom - frame.top < GetSystemMetrics(SM_CYMAXTRACK) &&
                     frame.right - frame.left < GetSystemMetrics(SM_CXMAXTRACK);
  for (const Shown& s : shown) {
    EXPECT_TRUE(s.fits) << Narrow(s.kind) << " \"" << Narrow(s.text) << "\" needs " << s.measured
                        << " in its " << s.rect.right - s.rect.left << " x "
                        << s.rect.bottom - s.rect.top;
    RECT inside;
    if (whole) {
      EXPECT_TRUE(IntersectRect(&inside, &s.rect, &client) && EqualRect(&inside, &s.rect))
          << "\"" << Narrow(s.text) << "\" at " << s.rect.top << ".." << s.rect.bottom
          << " lies outside the window's " << client.right << " x " << client.bottom;
    }
  }
  for (std::size_t a = 0; a < shown.size(); ++a) {
    for (std::size_t b = a + 1; b < shown.size(); ++b) {
      const Shown& one = shown[a];
      const Shown& other = shown[b];
      if (one.kind == L"box" && other.kind == L"box") continue;  // no text: nothing to hide
      const bool may_touch = std::any_of(
          form_case.touching.begin(), form_case.touching.end(), [&](const auto& pair) {
            return (pair.first.index == one.index && pair.second.index == other.index) ||
                   (pair.first.index == other.index && pair.second.index == one.index);
          });
      if (may_touch) continue;
      EXPECT_FALSE(Intersect(Painted(one), Painted(other)))
          << "\"" << Narrow(one.text) << "\" and \"" << Narrow(other.text) << "\" overlap";
    }
  }
}

// Each window is shown once per language (a showing takes Wine a while) and
// moved through the scales, its texts fitted again at each. English at every
// scale a user may choose; German, the longest translation, and the
// pseudo-locale, longer still, at the two most common.
TEST(TextFit, EveryTextFitsItsControlAndNoTextRunsIntoAnotherControlAtEveryScale) {
  struct LanguageCase {
    const char* tag;
    std::vector<int> dpis;
  };
  const std::vector<LanguageCase> languages = {
      {"en", {96, 120, 144, 192}}, {"de", {96, 144}}, {"qps-ploc", {96, 144}}};
  FailingReports reports;
  Win32FormBackend backend{reports};
  const TableTextSource source;
  for (const LanguageCase& language : languages) {
    SCOPED_TRACE(language.tag);
    Texts texts(source, reports);
    texts.Use(*FindLanguage(language.tag));
    for (const FormCase& form_case : Forms()) {
      SCOPED_TRACE(form_case.name);
      FormSpec spec = form_case.spec(texts);
      if (form_case.texts)
        for (const auto& [control, text] : form_case.texts(texts)) spec.controls[control.index].text = text;
      Form form(spec, backend);
      form.Show();
      for (int dpi : language.dpis) {
        SCOPED_TRACE(dpi);
        ExpectFitting(form_case, form, dpi);
      }
    }
  }
}

// Each letter box of the configuration window hides its sentence's letter and
// shows its own: in another language the letter falls elsewhere, and the box
// must follow it; in English it keeps the place the design gave it.
TEST(TextFit, EachLetterBoxLiesOverItsSentencesLetterInEveryLanguage) {
  using C = ConfigurationControl;
  const std::vector<std::tuple<ControlId, ControlId, TextId>> letters = {
      {C::SearchLetter, C::SearchHotkeySentence, TextId::ConfigSearchHotkeySentence},
      {C::SecondLetter, C::SecondHotkeySentence, TextId::ConfigSecondHotkeySentence},
      {C::SelectionLetter, C::SelectionHotkeySentence, TextId::ConfigSelectionHotkeySentence}};
  FailingReports reports;
  Win32FormBackend backend{reports};
  const TableTextSource source;
  for (const Language& language : Languages()) {
    SCOPED_TRACE(std::string(language.tag));
    Texts texts(source, reports);
    texts.Use(language);
    Form form(ConfigurationWindowSpec(texts), backend);
    form.Show();
    for (int dpi : {96, 144}) {
      SCOPED_TRACE(dpi);
      const std::vector<Shown> shown = ShownAt(form, dpi);
      auto find = [&](ControlId id) {
        return *std::find_if(shown.begin(), shown.end(),
                             [&](const Shown& s) { return s.index == id.index; });
      };
      for (const auto& [box_id, sentence_id, pattern] : letters) {
        const Shown box = find(box_id);
        const Shown sentence = find(sentence_id);
        const std::wstring pattern_text = Wide(texts[pattern]);
        const std::wstring before = pattern_text.substr(0, pattern_text.find(L"{1}"));
        const int letter_start = sentence.rect.left +
                                 (before.empty() ? 0 : Measure(sentence.window, before, DT_SINGLELINE, 0).cx);
        const int letter_width = Measure(sentence.window, L"S", DT_SINGLELINE, 0).cx;
        const int middle = letter_start + letter_width / 2;
        EXPECT_LE(box.rect.left, middle) << Narrow(sentence.text);
        EXPECT_GT(box.rect.right, middle) << Narrow(sentence.text);
        if (language.tag == "en") EXPECT_EQ(box.rect.left, MulDiv(2040, dpi, 1440));
      }
    }
  }
}

}  // namespace
}  // namespace vexmira::win32
