#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/fake/fake_registry.h"
#include "platform/look.h"
#include "platform/palette.h"

namespace vexmira {
namespace {

TEST(LookTest, TheStoredChoiceTheSystemThemeAndHighContrastGiveTheLook) {
  struct Case {
    const char* stored;
    bool light_apps;
    bool high_contrast;
    Look look;
  };
  const std::string long_text(100000, 'd');
  const Case cases[] = {
      {"", true, false, Look::Light},         {"", false, false, Look::Dark},
      {"light", false, false, Look::Light},   {"dark", true, false, Look::Dark},
      {"Dark", true, false, Look::Light},     {"dark ", false, false, Look::Dark},
      {"system", false, false, Look::Dark},   {long_text.c_str(), true, false, Look::Light},
      {"dark", false, true, Look::HighContrast}, {"light", true, true, Look::HighContrast},
      {"", false, true, Look::HighContrast},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored).substr(0, 10) + (c.light_apps ? " light" : " dark") +
                 (c.high_contrast ? " hc" : ""));
    EXPECT_EQ(ChooseLook(ThemeChoiceOf(c.stored), c.light_apps, c.high_contrast), c.look);
  }
}

TEST(LookTest, OnlyTheTwoFixedLooksAreStored) {
  EXPECT_EQ(StoredTheme(ThemeChoice::System), "");
  EXPECT_EQ(StoredTheme(ThemeChoice::Light), "light");
  EXPECT_EQ(StoredTheme(ThemeChoice::Dark), "dark");
  for (const ThemeChoice choice : {ThemeChoice::System, ThemeChoice::Light, ThemeChoice::Dark})
    EXPECT_EQ(ThemeChoiceOf(StoredTheme(choice)), choice);
}

// Only a DWORD 0 is the dark app theme; anything else reads as light, as it always did.
TEST(LookTest, TheSystemsAppThemeIsDarkOnlyForADwordZero) {
  struct Case {
    const char* what;
    std::optional<RegistryValue> value;  // nullopt: the key is missing
    bool light;
  };
  const Case cases[] = {
      {"no key", std::nullopt, true},
      {"dword 0", RegistryValue{reg::kDword, {0, 0, 0, 0}}, false},
      {"dword 1", RegistryValue{reg::kDword, {1, 0, 0, 0}}, true},
      {"dword high byte", RegistryValue{reg::kDword, {0, 0, 0, 1}}, true},
      {"text 0", RegistryValue{reg::kSz, {'0', 0, 0, 0}}, true},
      {"binary 0", RegistryValue{reg::kBinary, {0, 0, 0, 0}}, true},
      {"short dword", RegistryValue{reg::kDword, {0, 0}}, true},
      {"long dword", RegistryValue{reg::kDword, {0, 0, 0, 0, 0, 0, 0, 0}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake::FakeRegistry registry;
    if (c.value) registry.SetValue(RegistryRoot::CurrentUser, kPersonalizeKey, kAppsUseLightTheme, *c.value);
    EXPECT_EQ(SystemUsesLightApps(registry), c.light);
  }
  fake::FakeRegistry empty_key;
  empty_key.AddKey(RegistryRoot::CurrentUser, kPersonalizeKey);
  EXPECT_TRUE(SystemUsesLightApps(empty_key));
}

// Every system colour a distinct value, so that a palette shows which it took.
class NumberedColours : public SystemColours {
 public:
  Rgb Colour(SystemColour colour) const override { return 0x010000u * static_cast<Rgb>(colour); }
};

Rgb System(SystemColour colour) { return NumberedColours().Colour(colour); }

// Light and high contrast take the system's colours, as every window did before
// there were looks; dark takes none of them.
TEST(PaletteTest, LightAndHighContrastAreTheSystemsColoursDarkIsItsOwn) {
  const NumberedColours system;
  for (const Look look : {Look::Light, Look::HighContrast}) {
    const Palette palette = PaletteFor(look, system);
    EXPECT_EQ(palette.look, look);
    EXPECT_EQ(palette.face, System(SystemColour::ButtonFace));
    EXPECT_EQ(palette.text, System(SystemColour::ButtonText));
    EXPECT_EQ(palette.field, System(SystemColour::Window));
    EXPECT_EQ(palette.field_text, System(SystemColour::WindowText));
    EXPECT_EQ(palette.grey_text, System(SystemColour::GreyText));
    EXPECT_EQ(palette.link, System(SystemColour::Highlight));
    EXPECT_EQ(palette.selection, System(SystemColour::Highlight));
    EXPECT_EQ(palette.selection_text, System(SystemColour::HighlightText));
  }
  const Palette dark = PaletteFor(Look::Dark, system);
  EXPECT_EQ(dark.look, Look::Dark);
  EXPECT_NE(dark.face, System(SystemColour::ButtonFace));
  EXPECT_NE(dark.field, System(SystemColour::Window));
}

double Brightness(Rgb colour) {
  return 0.299 * (colour & 0xFF) + 0.587 * ((colour >> 8) & 0xFF) + 0.114 * ((colour >> 16) & 0xFF);
}

TEST(PaletteTest, EachKindOfControlGetsItsColours) {
  const Palette dark = PaletteFor(Look::Dark, NumberedColours());
  struct Case {
    const char* what;
    ControlSpec control;
    BorderStyle border;
    bool chosen_row;
    bool enabled;
    ControlColours colours;
  };
  const Case cases[] = {
      {"label", {.kind = ControlKind::Label}, BorderStyle::FixedDialog, false, true,
       {dark.text, dark.face}},
      {"label of a popup", {.kind = ControlKind::Label}, BorderStyle::Popup, false, true,
       {dark.field_text, dark.field}},
      {"chosen row", {.kind = ControlKind::Label}, BorderStyle::Popup, true, true,
       {dark.selection_text, dark.selection}},
      {"link", {.kind = ControlKind::Label, .highlight_text = true}, BorderStyle::Sizable, false,
       true, {dark.link, dark.face}},
      {"secondary text", {.kind = ControlKind::Label, .dim_text = true}, BorderStyle::Sizable,
       false, true, {dark.grey_text, dark.face}},
      {"text box", {.kind = ControlKind::TextBox}, BorderStyle::Sizable, false, true,
       {dark.field_text, dark.field}},
      {"greyed text box", {.kind = ControlKind::TextBox}, BorderStyle::Sizable, false, false,
       {dark.grey_text, dark.field}},
      {"list box", {.kind = ControlKind::ListBox}, BorderStyle::FixedDialog, false, true,
       {dark.field_text, dark.field}},
      {"drop-down list", {.kind = ControlKind::DropDownList}, BorderStyle::FixedDialog, false,
       true, {dark.field_text, dark.field}},
      {"button", {.kind = ControlKind::Button}, BorderStyle::FixedDialog, false, true,
       {dark.button_text, dark.button_face}},
      {"greyed button", {.kind = ControlKind::Button}, BorderStyle::FixedDialog, false, false,
       {dark.grey_text, dark.button_face}},
      {"check box", {.kind = ControlKind::CheckBox}, BorderStyle::Sizable, false, true,
       {dark.text, dark.face}},
      {"greyed check box", {.kind = ControlKind::CheckBox}, BorderStyle::Sizable, false, false,
       {dark.grey_text, dark.face}},
      {"picture", {.kind = ControlKind::Picture}, BorderStyle::Sizable, false, true,
       {dark.text, dark.face}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ControlColours colours = ColoursFor(dark, c.control, c.border, c.chosen_row, c.enabled);
    EXPECT_EQ(colours, c.colours);
    // Dark means light on dark for every kind, greyed and secondary text still readable.
    EXPECT_LT(Brightness(colours.back), 100);
    EXPECT_GT(Brightness(colours.text) - Brightness(colours.back), 80);
  }
}

TEST(PaletteTest, ALightLabelIsPaintedAsBeforeThereWereLooks) {
  const Palette light = PaletteFor(Look::Light, NumberedColours());
  const ControlSpec label{.kind = ControlKind::Label};
  EXPECT_EQ(ColoursFor(light, label, BorderStyle::Sizable),
            (ControlColours{System(SystemColour::ButtonText), System(SystemColour::ButtonFace)}));
  EXPECT_EQ(ColoursFor(light, label, BorderStyle::Popup),
            (ControlColours{System(SystemColour::WindowText), System(SystemColour::Window)}));
  EXPECT_EQ(ColoursFor(light, label, BorderStyle::Popup, true),
            (ControlColours{System(SystemColour::HighlightText), System(SystemColour::Highlight)}));
  EXPECT_EQ(BackOf(light, BorderStyle::Popup), System(SystemColour::Window));
  EXPECT_EQ(BackOf(light, BorderStyle::FixedDialog), System(SystemColour::ButtonFace));
}

}  // namespace
}  // namespace vexmira
