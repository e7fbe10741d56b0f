#include "platform/registry_text.h"

#include "platform/text.h"

namespace vexmira {
namespace {

std::u16string UnitsOf(const std::vector<std::uint8_t>& data) {
  std::u16string units;
  units.reserve(data.size() / 2);
  for (std::size_t i = 0; i + 1 < data.size(); i += 2)
    units += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  return units;
}

}  // namespace

RegistryValue MakeStringValue(const std::string& utf8, std::uint32_t type) {
  RegistryValue value;
  value.type = type;
  for (char16_t unit : Utf8ToUtf16(utf8) + u'\0') {
    value.data.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    value.data.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return value;
}

std::string StringFromRegistryData(const std::vector<std::uint8_t>& data) {
  std::u16string units = UnitsOf(data);
  if (!units.empty() && units.back() == u'\0') units.pop_back();
  return Utf16ToUtf8(units);
}

std::string StringUpToFirstNul(const std::vector<std::uint8_t>& data) {
  std::u16string units = UnitsOf(data);
  return Utf16ToUtf8(units.substr(0, units.find(u'\0')));
}

}  // namespace vexmira
