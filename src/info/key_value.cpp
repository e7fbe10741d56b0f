#include "info/key_value.h"

#include <cstdint>

#include "platform/registry_text.h"

namespace vexmira {
namespace {

constexpr std::size_t kBufferUnits = 1024;

bool IsString(std::uint32_t type) {
  return type == reg::kSz || type == reg::kExpandSz || type == reg::kMultiSz;
}

std::uint32_t DwordOf(const std::vector<std::uint8_t>& data) {
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < data.size() && i < 4; ++i) number |= std::uint32_t{data[i]} << (8 * i);
  return number;
}

}  // namespace

KeyValueStatus GetKeyValue(Registry& registry, RegistryRoot root, const std::string& key_name,
                           const std::string& value_name, std::string& key_val) {
  const auto key = registry.Open(root, key_name, reg::kRead);
  if (!key) {
    key_val.clear();
    return KeyValueStatus::NotFound;
  }
  const QueryResult result = key->Query(value_name, kBufferUnits * 2);
  const RegistryValue& value = result.value;
  if (result.status != QueryStatus::Ok ||
      (!IsString(value.type) && value.data.size() > kBufferUnits)) {
    key_val.clear();
    return KeyValueStatus::NotFound;
  }
  if (value.data.empty()) {
    key_val.clear();
    return KeyValueStatus::Failed;
  }
  if (value.type == reg::kSz) {
    key_val = StringFromRegistryData(value.data);
  } else if (value.type == reg::kDword) {
    key_val = std::to_string(DwordOf(value.data));
  }
  return KeyValueStatus::Found;
}

}  // namespace vexmira
