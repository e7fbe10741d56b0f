#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "texts/texts.h"

namespace vexmira {

// The texts of one language as a table made from res/languages; nullptr for
// a language the program does not speak. An entry is nullptr where the
// language lacks the text.
const char* const* TextTable(std::uint16_t windows_language);

// The string tables of res/languages without the executable's resources.
class TableTextSource : public TextSource {
 public:
  std::optional<std::string> Find(const Language& language, TextId id) const override {
    const char* const* table = TextTable(language.windows_id);
    const auto index = static_cast<std::size_t>(id) - 1;
    if (table == nullptr || index >= kTextCount || table[index] == nullptr) return std::nullopt;
    return std::string(table[index]);
  }
};

}  // namespace vexmira
