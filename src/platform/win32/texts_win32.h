#pragma once

#include <windows.h>

#include "platform/user_languages.h"
#include "texts/texts.h"

namespace vexmira::win32 {

// The string tables compiled into a module, one per language.
class ResourceTextSource : public TextSource {
 public:
  explicit ResourceTextSource(HMODULE module) : module_(module) {}
  std::optional<std::string> Find(const Language& language, TextId id) const override;

 private:
  HMODULE module_;
};

class Win32UserLanguages : public UserLanguages {
 public:
  std::vector<std::string> Preferred() override;
};

}  // namespace vexmira::win32
