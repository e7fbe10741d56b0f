#pragma once

#include <string>

#include "texts/texts.h"

namespace vexmira {

// The words of the tray balloon after a search whose browser did not start.
struct BrowserWarning {
  std::string title;
  std::string text;
};

// Names the browser's path, shortened from the front when the balloon could not
// hold it, and says that the addresses are on the clipboard anyway. A browser
// the organisation set is said to be theirs, and the user is not asked to choose
// another, which they cannot.
BrowserWarning BrowserNotStartedWarning(const Texts& texts, const std::string& browser,
                                        bool set_by_organisation = false);

}  // namespace vexmira
