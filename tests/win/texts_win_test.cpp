#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/texts_win32.h"
#include "program_resources.h"
#include "support/table_texts.h"

namespace vexmira::win32 {
namespace {

TEST(ResourceTextsTest, TheProgramHoldsEveryLanguagesTextsAsTheLanguageFilesSay) {
  ProgramResources program;
  ASSERT_NE(program.module, nullptr) << "cannot read " << VEXMIRA_PROGRAM_PATH;
  const ResourceTextSource resources(program.module);
  const TableTextSource files;
  for (const Language& language : Languages()) {
    int found = 0;
    for (std::uint16_t n = 1; n <= kTextCount; ++n) {
      const auto id = static_cast<TextId>(n);
      const std::optional<std::string> loaded = resources.Find(language, id);
      EXPECT_EQ(loaded, files.Find(language, id))
          << language.tag << " " << TextIdName(id);
      found += loaded.has_value();
    }
    EXPECT_GT(found, 0) << language.tag << " has no string table";
  }
}

TEST(ResourceTextsTest, ALanguageWithoutATableFindsNothing) {
  const ResourceTextSource resources(GetModuleHandleW(nullptr));
  const Language russian{"ru", 0x0419, "Russian", 0};
  EXPECT_FALSE(resources.Find(russian, TextId::SearchCaption));
  EXPECT_FALSE(resources.Find(Languages().front(), static_cast<TextId>(kTextCount + 1)));
}

TEST(ResourceTextsTest, WindowsNamesTheUsersLanguagesAsTags) {
  const std::vector<std::string> preferred = Win32UserLanguages().Preferred();
  ASSERT_FALSE(preferred.empty());
  for (const std::string& tag : preferred) {
    EXPECT_GE(tag.size(), 2u) << tag;
    EXPECT_EQ(tag.find('\0'), std::string::npos);
  }
}

}  // namespace
}  // namespace vexmira::win32
