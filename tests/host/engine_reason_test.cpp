#include "search/engine_reason.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fake/fake_reports.h"
#include "search/engine_edit_window.h"
#include "search/engine_import.h"
#include "search/user_engine.h"
#include "support/english_texts.h"
#include "support/table_texts.h"
#include "texts/language_choice.h"

namespace vexmira {
namespace {

// The log's English and the English the user reads are one wording.
TEST(EngineReason, EveryReasonReadsInTheLogAsTheEnglishTableHasIt) {
  int reasons = 0;
  for (std::uint16_t n = 1; n <= kTextCount; ++n) {
    const auto id = static_cast<TextId>(n);
    if (!TextIdName(id).starts_with("EngineReason")) {
      EXPECT_EQ(EnglishReasonPattern(id), std::nullopt) << TextIdName(id);
      continue;
    }
    ++reasons;
    ASSERT_TRUE(EnglishReasonPattern(id).has_value()) << TextIdName(id);
    EXPECT_EQ(std::string(*EnglishReasonPattern(id)), EnglishTexts()[id]) << TextIdName(id);
  }
  EXPECT_GT(reasons, 0);
}

struct GermanTexts {
  TableTextSource source;
  fake::FakeReports reports;
  Texts texts{source, reports};
  GermanTexts() { texts.Use(*FindLanguage("de")); }
};

// A reason inside a reason is worded in one language; the log keeps English.
TEST(EngineReason, NestedReasonsAreWordedInOneLanguage) {
  const EngineReason reason{TextId::EngineReasonListNotSaved,
                            {},
                            {{TextId::EngineReasonOfEngine,
                              {"Wiki"},
                              {{TextId::EngineReasonKeywordTaken, {"w", "Maps"}}}}}};
  EXPECT_EQ(InEnglish(reason), "the list was not saved: Wiki: the keyword !w is already used by Maps");
  GermanTexts german;
  EXPECT_EQ(Say(german.texts, reason),
            "die Liste wurde nicht gespeichert: Wiki: das Schlüsselwort !w wird bereits von Maps "
            "verwendet");
  EXPECT_EQ(AsSentence(german.texts, reason),
            "Die Liste wurde nicht gespeichert: Wiki: das Schlüsselwort !w wird bereits von Maps "
            "verwendet.");
}

// What the checks find reaches the user in their language and the log in English.
TEST(EngineReason, ChecksAndImportsKeepTheirReasonForBothReaders) {
  GermanTexts german;
  const auto address = TemplateReason("ftp://a.example/{q}");
  ASSERT_TRUE(address.has_value());
  EXPECT_EQ(Say(german.texts, *address), "die Adresse muss mit http:// oder https:// beginnen");
  EXPECT_EQ(CheckTemplate("ftp://a.example/{q}"), InEnglish(*address));

  const EngineImport result = ImportEngines("A\thttps://a.example/?q={q}\nA\thttps://b.example/?q={q}\n", {});
  ASSERT_EQ(result.rejected.size(), 1u);
  EXPECT_EQ(result.rejected[0].reason, "an engine named \"A\" is already on line 1");
  EXPECT_EQ(Say(german.texts, result.rejected[0].why),
            "eine Suchmaschine namens „A“ steht bereits in Zeile 1");

  const EngineImport refused = ImportEngines("\xFF\xFEM\0", {});
  ASSERT_TRUE(refused.refused_reason.has_value());
  EXPECT_EQ(Say(german.texts, *refused.refused_reason),
            "die Datei ist UTF-16-Text; speichern Sie sie als UTF-8");
}

}  // namespace
}  // namespace vexmira
