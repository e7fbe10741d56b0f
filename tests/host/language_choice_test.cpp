#include "texts/language_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexmira {
namespace {

struct ChoiceCase {
  const char* what;
  std::string stored;
  std::vector<std::string> windows;
  const char* expected;
};

TEST(LanguageChoiceTest, TheStoredChoiceElseTheFirstWindowsLanguageSpokenElseEnglish) {
  const std::vector<ChoiceCase> cases = {
      {"German Windows", "", {"de-DE", "en-US"}, "de"},
      {"a region takes its language", "", {"de-AT"}, "de"},
      {"Brazil's Portuguese", "", {"pt-BR"}, "pt-BR"},
      {"Portugal's is not Brazil's", "", {"pt-PT"}, "en"},
      {"...unless Brazil's is added after it", "", {"pt-PT", "pt-BR"}, "pt-BR"},
      {"a bare pt", "", {"pt"}, "pt-BR"},
      {"an unknown language falls through", "", {"zz", "fr-CA"}, "fr"},
      {"only unknown languages", "", {"zz"}, "en"},
      {"English first wins over a later language", "", {"en-GB", "de-DE"}, "en"},
      {"an empty list", "", {}, "en"},
      {"odd entries", "", {"", "-", "de-", "_x", std::string(5000, 'q')}, "de"},
      {"Japanese", "", {"ja-JP"}, "ja"},
      {"the pseudo-locale from Windows", "", {"qps-ploc"}, "qps-ploc"},
      {"the stored choice over Windows", "pl", {"de-DE"}, "pl"},
      {"a stored tag in any case", "PT-br", {"de-DE"}, "pt-BR"},
      {"a stored POSIX spelling", "pt_BR", {}, "pt-BR"},
      {"a stored pseudo-locale", "qps-ploc", {"de-DE"}, "qps-ploc"},
      {"a stored region the program lacks", "de-CH", {"fr-FR"}, "fr"},
      {"a stored unknown tag", "klingon", {"it-IT"}, "it"},
      {"a stored text of any size", std::string(100000, 'd'), {"es-ES"}, "es"},
      {"a stored text with a zero", std::string("de\0x", 4), {"es-MX"}, "es"},
  };
  for (const ChoiceCase& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.stored, c.windows).tag, c.expected) << c.what;
  }
}

TEST(LanguageChoiceTest, EveryLanguageHasItsOwnWindowsIdAndAName) {
  std::vector<std::uint16_t> ids;
  for (const Language& language : Languages()) {
    EXPECT_FALSE(language.name.empty()) << language.tag;
    EXPECT_EQ(FindLanguage(language.tag), &language) << language.tag;
    for (std::uint16_t id : ids) EXPECT_NE(id, language.windows_id) << language.tag;
    ids.push_back(language.windows_id);
  }
  EXPECT_EQ(Languages().front().tag, "en");
  EXPECT_EQ(Languages().back().tag, "qps-ploc");
}

}  // namespace
}  // namespace vexmira
