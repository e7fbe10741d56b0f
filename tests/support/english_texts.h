#pragma once

#include "texts/texts.h"

namespace vexmira {

// The English texts of res/languages, for tests that make windows.
const Texts& EnglishTexts();

}  // namespace vexmira
