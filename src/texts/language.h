#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "texts/text_id.h"

namespace vexmira {

// A language the program speaks: its IETF tag, the Windows language id its
// string table carries, its name as its speakers write it, and what its
// string ids add to a TextId (each language's texts lie together).
struct Language {
  std::string_view tag;
  std::uint16_t windows_id;
  std::string_view name;
  std::uint16_t string_base = 0;
};

// English first, then the translations, then the pseudo-locale "qps-ploc".
std::span<const Language> Languages();

// The id's name in res/languages, for the log.
std::string_view TextIdName(TextId id);

}  // namespace vexmira
