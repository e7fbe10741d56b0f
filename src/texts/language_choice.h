#pragma once

#include <span>
#include <string>
#include <string_view>

#include "texts/language.h"

namespace vexmira {

// The language whose tag is this one, in any case; nothing for an unknown tag.
const Language* FindLanguage(std::string_view tag);

// The language of the stored choice (`default`/`language`) when the program
// speaks it; else the first of the user's preferred Windows languages it
// speaks, a region taking the language when the program has it without one
// ("de-AT" gives German, "pt-PT" not Brazilian Portuguese); else English.
const Language& ChooseLanguage(std::string_view stored,
                               std::span<const std::string> preferred_windows_languages);

}  // namespace vexmira
