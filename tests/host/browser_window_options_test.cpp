#include <gtest/gtest.h>

#include "browsers/browser_window_options.h"

namespace vexmira {
namespace {

using F = BrowserFamily;
const std::vector<std::string> kTwo = {R"(https://a/?q="x")", R"(https://b/?q="x")"};

TEST(BrowserArguments, FlagsPerFamilyAndOption) {
  struct Case {
    F family;
    bool private_window;
    bool new_window;
    std::vector<std::string> addresses;
    std::string arguments;
  };
  const Case cases[] = {
      {F::Chrome, false, false, kTwo, R"(https://a/?q="x" https://b/?q="x")"},
      {F::Chrome, true, false, kTwo, R"(--incognito https://a/?q="x" https://b/?q="x")"},
      {F::Chrome, false, true, kTwo, R"(--new-window https://a/?q="x" https://b/?q="x")"},
      {F::Chrome, true, true, kTwo, R"(--incognito --new-window https://a/?q="x" https://b/?q="x")"},
      {F::Brave, true, false, kTwo, R"(--incognito https://a/?q="x" https://b/?q="x")"},
      {F::Vivaldi, true, true, kTwo, R"(--incognito --new-window https://a/?q="x" https://b/?q="x")"},
      {F::Chromium, false, true, kTwo, R"(--new-window https://a/?q="x" https://b/?q="x")"},
      {F::Edge, true, false, kTwo, R"(--inprivate https://a/?q="x" https://b/?q="x")"},
      {F::Edge, true, true, kTwo, R"(--inprivate --new-window https://a/?q="x" https://b/?q="x")"},
      {F::Opera, true, true, kTwo, R"(--private --new-window https://a/?q="x" https://b/?q="x")"},
      // Firefox: every address of a private search carries the flag.
      {F::Firefox, true, false, kTwo,
       R"(-private-window https://a/?q="x" -private-window https://b/?q="x")"},
      {F::Firefox, true, true, kTwo,
       R"(-private-window https://a/?q="x" -private-window https://b/?q="x")"},
      {F::Firefox, false, true, kTwo, R"(-new-window https://a/?q="x" https://b/?q="x")"},
      {F::Firefox, false, false, kTwo, R"(https://a/?q="x" https://b/?q="x")"},
      {F::Firefox, true, false, {}, "-private-window"},
      {F::Chrome, true, false, {}, "--incognito"},
      {F::InternetExplorer, true, true, {kTwo[0]}, R"(-private https://a/?q="x")"},
      {F::Unknown, true, true, kTwo, R"(https://a/?q="x" https://b/?q="x")"},
      {F::Unknown, false, false, {}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BrowserArguments(c.family, {c.private_window, c.new_window}, c.addresses), c.arguments)
        << FamilyName(c.family) << " private " << c.private_window << " new " << c.new_window;
  }
}

TEST(SupportedWindowOptions, OnlyAnUnknownBrowserHasNeitherAndEveryGapHasAReason) {
  for (F family : {F::Chrome, F::Edge, F::Firefox, F::Brave, F::Vivaldi, F::Opera, F::Chromium}) {
    const WindowOptionSupport support = SupportedWindowOptions(family);
    EXPECT_TRUE(support.private_window && support.new_window) << FamilyName(family);
  }
  const WindowOptionSupport ie = SupportedWindowOptions(F::InternetExplorer);
  EXPECT_TRUE(ie.private_window);
  EXPECT_FALSE(ie.new_window);
  EXPECT_TRUE(ie.reason.has_value());
  const WindowOptionSupport unknown = SupportedWindowOptions(F::Unknown);
  EXPECT_FALSE(unknown.private_window || unknown.new_window);
  EXPECT_TRUE(unknown.reason.has_value());
}

}  // namespace
}  // namespace vexmira
