#include "texts/language_choice.h"

namespace vexmira {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameTag(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Windows writes "de-DE", POSIX "de_DE": both mean the same.
    const char x = a[i] == '_' ? '-' : Lower(a[i]);
    const char y = b[i] == '_' ? '-' : Lower(b[i]);
    if (x != y) return false;
  }
  return true;
}

std::string_view PrimaryPart(std::string_view tag) {
  return tag.substr(0, tag.find_first_of("-_"));
}

// The program's language for one Windows language: the same tag, or a
// language without a region that the tag's primary language names.
const Language* MatchWindowsLanguage(std::string_view tag) {
  if (const Language* same = FindLanguage(tag)) return same;
  const std::string_view primary = PrimaryPart(tag);
  for (const Language& language : Languages()) {
    if (language.tag.find('-') == std::string_view::npos && SameTag(language.tag, primary))
      return &language;
  }
  // The only Portuguese is Brazil's: a bare "pt" is taken for it, "pt-PT" is not.
  if (SameTag(tag, "pt")) return FindLanguage("pt-BR");
  return nullptr;
}

}  // namespace

const Language* FindLanguage(std::string_view tag) {
  for (const Language& language : Languages()) {
    if (SameTag(language.tag, tag)) return &language;
  }
  return nullptr;
}

const Language& ChooseLanguage(std::string_view stored,
                               std::span<const std::string> preferred_windows_languages) {
  if (const Language* chosen = FindLanguage(stored)) return *chosen;
  for (const std::string& tag : preferred_windows_languages) {
    if (const Language* match = MatchWindowsLanguage(tag)) return *match;
  }
  return Languages().front();
}

}  // namespace vexmira
