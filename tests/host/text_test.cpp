#include <gtest/gtest.h>

#include <utility>

#include "platform/module.h"
#include "platform/registry_text.h"
#include "platform/text.h"

namespace vexmira {
namespace {

TEST(Text, Utf16RoundTripKeepsEveryPlane) {
  const std::string samples[] = {"", "plain", "caf\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80 x"};
  for (const std::string& s : samples) EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(s)), s) << s;
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80").size(), 2u);  // one surrogate pair
}

TEST(Text, IllFormedUtf8BecomesReplacementCharacter) {
  EXPECT_EQ(Utf8ToUtf16("a\xFF" "b"), std::u16string(u"a\uFFFDb"));
  EXPECT_EQ(Utf8ToUtf16("\xC3"), std::u16string(u"\uFFFD"));       // truncated sequence
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), std::u16string(u"\uFFFD"));   // overlong form
}

TEST(Text, ToUpperCoversAsciiAndLatinLetters) {
  EXPECT_EQ(ToUpper("sx1 !"), "SX1 !");
  EXPECT_EQ(ToUpper("\xC3\xA9"), "\xC3\x89");              // é -> É
  EXPECT_EQ(ToUpper("\xC3\xB7"), "\xC3\xB7");              // ÷ has no case
  EXPECT_EQ(ToUpper("\xC5\x82"), "\xC5\x81");              // ł -> Ł
  EXPECT_EQ(ToUpper("\xC4\x81"), "\xC4\x80");              // ā -> Ā
}

TEST(RegistryText, StringDataDropsOnlyOneTerminatingZero) {
  RegistryValue v = MakeStringValue("ab");
  EXPECT_EQ(v.data.size(), 6u);
  EXPECT_EQ(StringFromRegistryData(v.data), "ab");
  v.data.resize(4);  // stored without its terminating zero
  EXPECT_EQ(StringFromRegistryData(v.data), "ab");
  EXPECT_EQ(StringFromRegistryData({'a', 0, 0, 0, 0, 0}), std::string("a\0", 2));
  EXPECT_EQ(StringUpToFirstNul({'a', 0, 0, 0, 'b', 0}), "a");
}

TEST(ModulePath, FolderAndBaseName) {
  EXPECT_EQ(FolderOf("C:\\dir\\vexmira.exe"), "C:\\dir");
  EXPECT_EQ(FolderOf("C:\\vexmira.exe"), "C:");
  EXPECT_EQ(FolderOf("vexmira.exe"), "");
  EXPECT_EQ(BaseNameWithoutExtension("C:\\dir\\vexmira.exe"), "vexmira");
  EXPECT_EQ(BaseNameWithoutExtension("C:\\my.dir\\my.tool.exe"), "my.tool");
  EXPECT_EQ(BaseNameWithoutExtension("C:\\dir\\noext"), "noext");
}

TEST(FileName, TextAfterTheLastBackslash) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Program Files\\Browser\\browser.exe", "browser.exe"},
      {"browser.exe", "browser.exe"},
      {"C:\\dir\\", ""},
      {"", ""},
      {"C:/dir/browser.exe", "C:/dir/browser.exe"},  // only the backslash separates
      {"\\\\server\\share\\b.exe", "b.exe"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(GetFileName(path), name) << path;
}

}  // namespace
}  // namespace vexmira
