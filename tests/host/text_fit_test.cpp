#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/english_texts.h"
#include "platform/text_fit.h"
#include "search/search_window_layout.h"

namespace vexmira {
namespace {

// Every character but "&" is 6 pixels wide, a line 10 high; lines break at blanks.
class FixedWidthMeasure : public TextMeasure {
 public:
  TextSize Measure(const FontSpec&, const std::string& text, int wrap_width) override {
    std::vector<int> lines{0};
    int word = 0;
    auto end_word = [&] {
      int& line = lines.back();
      const int gap = line > 0 ? kChar : 0;
      if (wrap_width > 0 && line > 0 && line + gap + word > wrap_width)
        lines.push_back(word);
      else
        line += gap + word;
      word = 0;
    };
    for (char c : text) {
      if (c == '&') continue;
      if (c == ' ') {
        end_word();
      } else if (c == '\n') {
        end_word();
        lines.push_back(0);
      } else {
        word += kChar;
      }
    }
    end_word();
    int widest = 0;
    for (int line : lines) widest = std::max(widest, line);
    return {widest, static_cast<int>(lines.size()) * kLine};
  }
  static constexpr int kChar = 6;
  static constexpr int kLine = 10;
};

// At 96 DPI a pixel is 15 twips: the rects below read as pixels times 15.
FormSpec Form(std::vector<ControlSpec> controls) {
  FormSpec spec{.name = "test", .client_width = 300 * 15, .client_height = 200 * 15};
  spec.controls = std::move(controls);
  for (std::size_t i = 0; i < spec.controls.size(); ++i)
    spec.controls[i].id.index = static_cast<int>(i);
  return spec;
}

TwipRect Px(int left, int top, int width, int height) {
  return {left * 15, top * 15, width * 15, height * 15};
}

std::vector<std::string> TextsOf(const FormSpec& spec) {
  std::vector<std::string> texts;
  for (const ControlSpec& control : spec.controls) texts.push_back(control.text);
  return texts;
}

TEST(TextFit, ATextThatDoesNotFitGetsRoomWithoutRunningIntoItsNeighbours) {
  using K = ControlKind;
  const std::string ten = "aaaa bbbbb";  // 60 pixels on one line, 30 and 30 when wrapped
  struct Case {
    const char* what;
    std::vector<ControlSpec> controls;
    std::vector<PixelRect> expected;
    int client_height;
  };
  const Case cases[] = {
      {"a label that fits keeps its box",
       {{.kind = K::Label, .text = ten, .rect = Px(10, 10, 60, 20)}},
       {{10, 10, 60, 20}},
       200},
      {"a blank at its end may lie beyond the box",
       {{.kind = K::Label, .text = ten + " ", .rect = Px(10, 10, 60, 20)},
        {.kind = K::TextBox, .rect = Px(70, 10, 20, 20)}},
       {{10, 10, 60, 20}, {70, 10, 20, 20}},
       200},
      {"a label with free space to its right is widened",
       {{.kind = K::Label, .text = ten, .rect = Px(10, 10, 40, 20)},
        {.kind = K::TextBox, .rect = Px(80, 10, 20, 20)}},
       {{10, 10, 60, 20}, {80, 10, 20, 20}},
       200},
      {"a label wraps before the control beside it, and what lies below moves down a line",
       {{.kind = K::Label, .text = ten, .rect = Px(10, 10, 50, 12)},
        {.kind = K::TextBox, .rect = Px(40, 10, 20, 20)},
        {.kind = K::Label, .text = "next", .rect = Px(10, 24, 50, 12)},
        {.kind = K::Picture, .rect = Px(100, 10, 50, 50)},
        {.kind = K::CheckBox, .text = "below", .rect = Px(10, 100, 100, 12)}},
       {{10, 10, 30, 20}, {40, 10, 20, 20}, {10, 34, 50, 12}, {100, 10, 50, 50},
        {10, 110, 100, 12}},
       210},
      {"a wrapped label whose box holds its lines moves nothing",
       {{.kind = K::Label, .text = ten, .rect = Px(10, 10, 40, 30)},
        {.kind = K::TextBox, .rect = Px(50, 10, 20, 20)},
        {.kind = K::Label, .text = "next", .rect = Px(10, 40, 50, 12)}},
       {{10, 10, 40, 30}, {50, 10, 20, 20}, {10, 40, 50, 12}},
       200},
      {"what lies below but not under the lines stays",
       {{.kind = K::Label, .text = ten, .rect = Px(10, 10, 40, 12)},
        {.kind = K::TextBox, .rect = Px(50, 10, 20, 20)},
        {.kind = K::Label, .text = "aside", .rect = Px(60, 15, 50, 12)}},
       {{10, 10, 40, 20}, {50, 10, 20, 20}, {60, 15, 50, 12}},
       200},
      {"a check box is widened to the room beside it",
       {{.kind = K::CheckBox, .text = ten, .rect = Px(10, 10, 60, 12)},
        {.kind = K::CheckBox, .text = "x", .rect = Px(200, 10, 30, 12)}},
       {{10, 10, 77, 12}, {200, 10, 30, 12}},
       200},
      {"a check box lower than its line grows about its middle",
       {{.kind = K::CheckBox, .text = "x", .rect = Px(10, 20, 30, 6)}},
       {{10, 18, 30, 10}},
       200},
      {"a check box at the window's edge is widened up to the edge only, and wraps",
       {{.kind = K::CheckBox, .text = ten, .rect = Px(250, 10, 40, 12)}},
       {{250, 10, 50, 20}},
       200},
      {"a drop-down list is one line high beside a label, whatever its open list covers",
       {{.kind = K::Label, .text = ten, .rect = Px(10, 50, 40, 12)},
        {.kind = K::DropDownList, .rect = Px(60, 10, 50, 100)}},
       {{10, 50, 60, 12}, {60, 10, 50, 100}},
       200},
      {"labels that size themselves or show their text as it is are left alone",
       {{.kind = K::Label, .text = ten, .rect = Px(10, 10, 20, 12), .auto_size = true},
        {.kind = K::Label, .text = ten, .rect = Px(10, 30, 20, 12), .literal_text = true},
        {.kind = K::Label, .text = "", .rect = Px(10, 50, 1, 12)}},
       {{10, 10, 20, 12}, {10, 30, 20, 12}, {10, 50, 1, 12}},
       200},
  };
  FixedWidthMeasure measure;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FormSpec spec = Form(c.controls);
    const FormPixels fitted = FitTexts(spec, TextsOf(spec), 96, measure);
    EXPECT_EQ(fitted.rects, c.expected);
    EXPECT_EQ(fitted.client_width, 300);
    EXPECT_EQ(fitted.client_height, c.client_height);
  }
}

TEST(TextFit, MnemonicMarksAndTheTextShownNowAreMeasured) {
  FormSpec spec = Form({{.kind = ControlKind::Label, .text = "&Name", .rect = Px(10, 10, 24, 12)}});
  FixedWidthMeasure measure;
  EXPECT_EQ(FitTexts(spec, TextsOf(spec), 96, measure).rects[0], (PixelRect{10, 10, 24, 12}));
  EXPECT_EQ(FitTexts(spec, {"Longer name"}, 96, measure).rects[0], (PixelRect{10, 10, 66, 12}));
}

TEST(TextFit, LinesBelowAMovedTextMoveWithIt) {
  FormSpec spec = Form({{.kind = ControlKind::Label, .text = "aaaa bbbbb", .rect = Px(10, 10, 30, 12)},
                        {.kind = ControlKind::Label, .text = "x", .rect = Px(10, 25, 30, 12)},
                        {.kind = ControlKind::Line, .from = {0, 50 * 15}, .to = {100 * 15, 50 * 15}},
                        {.kind = ControlKind::TextBox, .rect = Px(40, 10, 20, 20)}});
  FixedWidthMeasure measure;
  const FormPixels fitted = FitTexts(spec, TextsOf(spec), 96, measure);
  EXPECT_EQ(fitted.rects[1].top, 35);
  EXPECT_EQ(fitted.rects[2], (PixelRect{0, 60, 0, 0}));
  EXPECT_EQ(fitted.client_height, 210);
}

// Where every text fits, the window is the design scaled: the look it always had.
TEST(TextFit, ASearchWindowWhoseTextsFitIsTheDesignScaled) {
  struct Narrow : TextMeasure {
    TextSize Measure(const FontSpec&, const std::string&, int) override { return {1, 1}; }
  } narrow;
  const FormSpec spec = SearchWindowSpec(EnglishTexts(), {"Site 1"});
  for (int dpi : {96, 144}) {
    const FormPixels fitted = FitTexts(spec, TextsOf(spec), dpi, narrow);
    const std::vector<TwipRect> rects = ControlRects(spec);
    for (std::size_t i = 0; i < rects.size(); ++i)
      EXPECT_EQ(fitted.rects[i], ToPixels(rects[i], dpi)) << i << " at " << dpi;
    EXPECT_EQ(fitted.client_height, TwipsToPixels(spec.client_height, dpi));
  }
}

}  // namespace
}  // namespace vexmira

namespace vexmira {
namespace {

TEST(TextFit, ACheckBoxWithoutRoomBesideItWrapsAndPushesWhatLiesBelowDown) {
  using K = ControlKind;
  FormSpec spec = Form({{.kind = K::CheckBox, .text = "aaaa bbbbb cccc", .rect = Px(10, 10, 60, 12)},
                        {.kind = K::Button, .text = "x", .rect = Px(80, 10, 40, 12)},
                        {.kind = K::Label, .text = "below", .rect = Px(10, 25, 60, 12)}});
  FixedWidthMeasure measure;
  const FormPixels fitted = FitTexts(spec, TextsOf(spec), 96, measure);
  EXPECT_TRUE(fitted.wrapped[0]);
  EXPECT_EQ(fitted.rects[0].width, 70);  // up to its neighbour, no further
  const int lines = measure.Measure({}, "aaaa bbbbb cccc", 70 - CheckMarkWidth(96)).height;
  EXPECT_GE(lines, 2 * FixedWidthMeasure::kLine);
  EXPECT_EQ(fitted.rects[0].height, lines);
  EXPECT_EQ(fitted.rects[2].top, 25 + lines - FixedWidthMeasure::kLine);
  EXPECT_FALSE(fitted.wrapped[1]);
}

TEST(TextFit, AButtonTooNarrowWidensRightThenLeftThenBreaksItsCaptionWhereItsHeightHoldsIt) {
  using K = ControlKind;
  const std::string caption = "aaaa bbbbb";  // 60 pixels and 2 of edge at each side
  struct Case {
    const char* what;
    std::vector<ControlSpec> controls;
    PixelRect expected;
    bool wrapped;
  };
  const std::vector<Case> cases = {
      {"wide enough: as designed",
       {{.kind = K::Button, .text = caption, .rect = Px(100, 10, 64, 20)}},
       {100, 10, 64, 20}, false},
      {"room on the right",
       {{.kind = K::Button, .text = caption, .rect = Px(100, 10, 30, 20)}},
       {100, 10, 64, 20}, false},
      {"the right up to its neighbour, the rest on the left",
       {{.kind = K::Label, .text = "l", .rect = Px(10, 10, 50, 20)},
        {.kind = K::Button, .text = caption, .rect = Px(100, 10, 30, 20)},
        {.kind = K::Label, .text = "r", .rect = Px(140, 10, 50, 20)}},
       {76, 10, 64, 20}, false},
      {"no room either side, two lines high: it wraps",
       {{.kind = K::Label, .text = "l", .rect = Px(10, 10, 85, 24)},
        {.kind = K::Button, .text = caption, .rect = Px(100, 10, 30, 24)},
        {.kind = K::Label, .text = "r", .rect = Px(140, 10, 50, 24)}},
       {95, 10, 45, 24}, true},
      {"no room either side, one line high: nothing more to do",
       {{.kind = K::Label, .text = "l", .rect = Px(10, 10, 85, 12)},
        {.kind = K::Button, .text = caption, .rect = Px(100, 10, 30, 12)},
        {.kind = K::Label, .text = "r", .rect = Px(140, 10, 50, 12)}},
       {95, 10, 45, 12}, false},
  };
  FixedWidthMeasure measure;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FormSpec spec = Form(c.controls);
    const std::size_t button = c.controls.size() == 1 ? 0 : 1;
    const FormPixels fitted = FitTexts(spec, TextsOf(spec), 96, measure);
    EXPECT_EQ(fitted.rects[button], c.expected);
    EXPECT_EQ(fitted.wrapped[button], c.wrapped);
  }
}

}  // namespace
}  // namespace vexmira

namespace vexmira {
namespace {

TEST(TextFit, ALetterBoxKeepsItsPlaceOverItsLetterAndElseMovesToIt) {
  using K = ControlKind;
  struct Case {
    const char* what;
    std::string before;  // the sentence's text before its letter
    int expected_left;
  };
  // The sentence starts at 10; a character is 6 pixels, so the letter's middle
  // lies 3 pixels into it.
  const std::vector<Case> cases = {
      {"the design's place covers the letter", "Press Ctrl+Alt+", 100},  // letter at 100..106
      {"a shorter text before it", "Strg+Alt+", 64},
      {"a longer one", "[[[Press Ctrl+Alt+", 118},
      {"a little longer, still covered", "[Press Ctrl+Alt+", 100},
      {"the letter first", "", 10},
  };
  FixedWidthMeasure measure;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FormSpec spec = Form({{.kind = K::Label, .text = c.before + "S to search", .rect = Px(10, 10, 200, 12),
                           .auto_size = true},
                          {.kind = K::TextBox, .text = "S", .rect = Px(100, 10, 17, 12),
                           .over_letter_of = ControlId{}, .text_before_letter = c.before}});
    spec.controls[1].over_letter_of.index = 0;
    const FormPixels fitted = FitTexts(spec, TextsOf(spec), 96, measure);
    EXPECT_EQ(fitted.rects[1].left, c.expected_left);
    EXPECT_EQ(fitted.rects[1].width, 17);
  }
}

}  // namespace
}  // namespace vexmira

namespace vexmira {
namespace {

TEST(TextFit, ALabelSizedToATextLongerThanTheWindowWidensTheWindow) {
  const std::string long_text(60, 'a');  // 360 pixels in a window of 300
  const FormSpec spec = Form({{.kind = ControlKind::Label, .text = long_text,
                               .rect = Px(10, 10, 20, 12), .auto_size = true}});
  FixedWidthMeasure measure;
  const FormPixels fitted = FitTexts(spec, TextsOf(spec), 96, measure);
  EXPECT_EQ(fitted.client_width, 10 + 360 + 10);
  EXPECT_EQ(fitted.rects[0], (PixelRect{10, 10, 20, 12}));  // the backend sizes it
}

}  // namespace
}  // namespace vexmira
