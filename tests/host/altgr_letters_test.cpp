#include <gtest/gtest.h>

#include "platform/fake/fake_keyboard_layout.h"
#include "configuration/altgr_letters.h"
#include "settings/settings_keys.h"
#include "support/english_texts.h"

namespace vexmira {
namespace {

// What AltGr types with the letter keys on common layouts.
fake::FakeKeyboardLayout Layout(std::map<char, std::string> alt_gr) {
  fake::FakeKeyboardLayout layout;
  layout.alt_gr = std::move(alt_gr);
  return layout;
}

const struct NamedLayout {
  const char* name;
  std::map<char, std::string> alt_gr;
} kLayouts[] = {
    {"US", {}},
    {"German", {{'Q', "@"}, {'E', "\xE2\x82\xAC"}, {'M', "\xC2\xB5"}}},
    {"French", {{'E', "\xE2\x82\xAC"}}},
    {"UK", {{'A', "\xC3\xA1"}, {'E', "\xC3\xA9"}, {'I', "\xC3\xAD"}, {'O', "\xC3\xB3"}, {'U', "\xC3\xBA"}}},
    {"Polish (programmers)",
     {{'A', "\xC4\x85"}, {'C', "\xC4\x87"}, {'E', "\xC4\x99"}, {'L', "\xC5\x82"}, {'N', "\xC5\x84"},
      {'O', "\xC3\xB3"}, {'S', "\xC5\x9B"}, {'X', "\xC5\xBA"}, {'Z', "\xC5\xBC"}}},
    {"Czech",
     {{'Q', "\\"}, {'W', "|"}, {'E', "\xE2\x82\xAC"}, {'S', "\xC4\x91"}, {'D', "\xC4\x90"}, {'F', "["},
      {'G', "]"}, {'K', "\xC5\x82"}, {'L', "\xC5\x81"}, {'X', "#"}, {'C', "&"}, {'V', "@"},
      {'B', "{"}, {'N', "}"}}},
    {"Swedish", {{'E', "\xE2\x82\xAC"}, {'M', "\xC2\xB5"}}},
};

TEST(AltGrWarning, NamesEachLetterTheLayoutUsesWithItsCharacter) {
  const struct {
    const char* layout;
    std::vector<std::string> letters;
    const char* named;  // the list in the warning; "" for no warning
  } cases[] = {
      {"US", {"S", "E", "H"}, ""},
      {"German", {"S", "E", "H"}, "Ctrl+Alt+E (\xE2\x82\xAC)"},
      {"German", {"q", "m", ""}, "Ctrl+Alt+Q (@), Ctrl+Alt+M (\xC2\xB5)"},
      {"German", {"e", "E", "x"}, "Ctrl+Alt+E (\xE2\x82\xAC)"},  // named once
      {"Polish (programmers)", {"S", "E", "H"}, "Ctrl+Alt+S (\xC5\x9B), Ctrl+Alt+E (\xC4\x99)"},
      {"Czech", {"F", "1", "\xC3\xBC"}, "Ctrl+Alt+F ([)"},  // digits and other letters are not checked
      {"UK", {"S", "a", "H"}, "Ctrl+Alt+A (\xC3\xA1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    fake::FakeKeyboardLayout layout;
    for (const NamedLayout& known : kLayouts)
      if (std::string(known.name) == c.layout) layout = Layout(known.alt_gr);
    const std::string warning = AltGrWarning(EnglishTexts(), layout, c.letters);
    if (c.named[0] == 0) {
      EXPECT_EQ(warning, "");
    } else {
      EXPECT_EQ(warning, std::string("On this keyboard layout AltGr types a character with ") +
                             c.named +
                             ". While Vexmira holds the hotkey, that character cannot be typed; "
                             "choose another letter if you need it.");
    }
  }
}

// The selection hotkey's default letter was chosen for this.
TEST(AltGrWarning, TheSelectionHotkeysDefaultIsFreeOnEveryLayoutOfTheTable) {
  for (const NamedLayout& known : kLayouts) {
    fake::FakeKeyboardLayout layout = Layout(known.alt_gr);
    EXPECT_EQ(AltGrWarning(EnglishTexts(), layout, {settings::kKey3Default}), "") << known.name;
  }
}

}  // namespace
}  // namespace vexmira
