#include <gtest/gtest.h>

#include <string_view>

#include "platform/form_declaration.h"
#include "platform/form_face.h"

namespace vexmira {
namespace {

TEST(FormFaceTest, OnlyJapaneseTakesAFaceOfItsOwn) {
  const struct {
    std::string_view language;
    std::string_view face;
  } cases[] = {
      {"ja", "Yu Gothic UI"},   {"ja-JP", "Yu Gothic UI"}, {"JA-jp", "Yu Gothic UI"},
      {"ja_JP", "Yu Gothic UI"}, {"en-US", ""},            {"de-DE", ""},
      {"qps-ploc", ""},          {"", ""},
      // Other languages whose tags begin with the same letters.
      {"jam", ""},               {"jv-ID", ""},            {"j", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FormFaceFor(c.language), c.face) << c.language;
}

TEST(FormFaceTest, OnlyTheDeclaredDefaultGivesWay) {
  EXPECT_EQ(FontSpec{}.face, kDeclaredFace);
  EXPECT_EQ(FaceShown(kDeclaredFace, "Yu Gothic UI"), "Yu Gothic UI");
  EXPECT_EQ(FaceShown(kDeclaredFace, ""), kDeclaredFace);
  EXPECT_EQ(FaceShown("Courier New", "Yu Gothic UI"), "Courier New");
}

}  // namespace
}  // namespace vexmira
