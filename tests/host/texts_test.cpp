#include "texts/texts.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/fake/fake_reports.h"
#include "support/table_texts.h"
#include "texts/language_choice.h"

namespace vexmira {
namespace {

TEST(FillTest, PutsEachValueInItsPlaceholderInAnyOrder) {
  EXPECT_EQ(Fill("{1} - cut to {2} characters", {"Search", "2000"}),
            "Search - cut to 2000 characters");
  EXPECT_EQ(Fill("{2}, {1}", {"a", "b"}), "b, a");
  EXPECT_EQ(Fill("{1}{1}", {"x"}), "xx");
  // A value is not searched for placeholders again, and a missing one stays.
  EXPECT_EQ(Fill("{1} {2}", {"{2}"}), "{2} {2}");
  EXPECT_EQ(Fill("{0} {x} {", {"a"}), "{0} {x} {");
}

// A source whose German table lacks one text.
struct GermanLacksGo : TableTextSource {
  std::optional<std::string> Find(const Language& language, TextId id) const override {
    if (language.tag == "de" && id == TextId::SearchGo) return std::nullopt;
    return TableTextSource::Find(language, id);
  }
};

TEST(TextsTest, ALackingTranslationShowsTheEnglishTextAndIsLoggedOnce) {
  GermanLacksGo source;
  fake::FakeReports reports;
  Texts texts(source, reports);
  texts.Use(*FindLanguage("de"));
  EXPECT_EQ(texts[TextId::SearchGo], "Go!");
  EXPECT_EQ(texts[TextId::SearchGo], "Go!");
  ASSERT_EQ(reports.lines.size(), 1u);
  EXPECT_NE(reports.lines[0].find("de lacks SearchGo"), std::string::npos) << reports.lines[0];
  // What the translation has is shown in it.
  EXPECT_NE(texts[TextId::SearchCaption], "Vexmira search form");
}

TEST(TextsTest, EnglishIsTheStartAndAnEmptySourceStillShowsNoEmptyCaption) {
  struct Empty : TextSource {
    std::optional<std::string> Find(const Language&, TextId) const override { return std::nullopt; }
  } empty;
  fake::FakeReports reports;
  Texts texts(empty, reports);
  EXPECT_EQ(texts.language().tag, "en");
  EXPECT_EQ(texts[TextId::SearchCaption], "SearchCaption");
}

TEST(TextsTest, ThePseudoLocaleIsLongerBracketedAndKeepsPlaceholders) {
  TableTextSource source;
  fake::FakeReports reports;
  Texts english(source, reports);
  Texts pseudo(source, reports);
  pseudo.Use(*FindLanguage("qps-ploc"));
  for (std::uint16_t n = 1; n <= kTextCount; ++n) {
    const auto id = static_cast<TextId>(n);
    const std::string text = pseudo[id];
    EXPECT_EQ(text.front(), '[') << TextIdName(id);
    EXPECT_EQ(text.back(), ']') << TextIdName(id);
    EXPECT_GT(text.size(), english[id].size() * 13 / 10) << TextIdName(id);
    for (const char* placeholder : {"{1}", "{2}", "{3}"})
      EXPECT_EQ(english[id].find(placeholder) == std::string::npos,
                text.find(placeholder) == std::string::npos)
          << TextIdName(id);
  }
  EXPECT_TRUE(reports.lines.empty());
}

}  // namespace
}  // namespace vexmira
