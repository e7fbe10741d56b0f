#include "platform/win32/texts_win32.h"

#include "platform/win32/wide.h"

namespace vexmira::win32 {

// A string table resource holds its texts in blocks of 16, each text a count
// of UTF-16 units and the units; an absent text has the count 0.
std::optional<std::string> ResourceTextSource::Find(const Language& language, TextId id) const {
  const unsigned number = language.string_base + static_cast<unsigned>(id);
  HRSRC found = FindResourceExW(module_, RT_STRING, MAKEINTRESOURCEW(number / 16 + 1),
                                language.windows_id);
  if (found == nullptr) return std::nullopt;
  HGLOBAL loaded = LoadResource(module_, found);
  const auto* unit = static_cast<const WCHAR*>(loaded ? LockResource(loaded) : nullptr);
  if (unit == nullptr) return std::nullopt;
  const WCHAR* const end = unit + SizeofResource(module_, found) / sizeof(WCHAR);
  for (unsigned skip = number % 16; skip > 0; --skip) {
    if (unit >= end) return std::nullopt;
    unit += 1 + *unit;
  }
  if (unit >= end || *unit == 0 || unit + 1 + *unit > end) return std::nullopt;
  return Narrow(std::wstring(unit + 1, *unit));
}

std::vector<std::string> Win32UserLanguages::Preferred() {
  ULONG count = 0;
  ULONG length = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) || length == 0)
    return {};
  std::wstring names(length, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length)) return {};
  // The names follow one another, each ended by a zero, the list by another.
  std::vector<std::string> tags;
  for (std::size_t start = 0; start < names.size() && names[start] != L'\0';) {
    const std::size_t stop = names.find(L'\0', start);
    tags.push_back(Narrow(names.substr(start, stop - start)));
    if (stop == std::wstring::npos) break;
    start = stop + 1;
  }
  return tags;
}

}  // namespace vexmira::win32
