#include "platform/fake/fake_registry.h"

#include <algorithm>
#include <cctype>

#include "platform/registry_text.h"

namespace vexmira::fake {
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

constexpr std::uint32_t kWriteBits = reg::kSetValue | 0x0004 /* create subkey */;

class FakeKey : public RegistryKey {
 public:
  FakeKey(FakeRegistry& owner, FakeRegistry::Key& key, RegistryRoot root, std::string path)
      : owner_(owner), key_(key), root_(root), path_(std::move(path)) {
    ++owner_.open_keys;
  }
  ~FakeKey() override { --owner_.open_keys; }

  QueryResult Query(const std::string& name, std::size_t max_bytes) override {
    const auto it = key_.values.find(Lower(name));
    if (it == key_.values.end()) return {QueryStatus::Missing, {}};
    if (it->second.data.size() > max_bytes) return {QueryStatus::TooLarge, {}};
    return {QueryStatus::Ok, it->second};
  }

  bool Set(const std::string& name, const RegistryValue& value) override {
    if (key_.fail_sets) return false;
    key_.values[Lower(name)] = value;
    owner_.writes.push_back({root_, path_, name, value});
    return true;
  }

  bool Delete(const std::string& name) override {
    if (key_.fail_sets) return false;
    return key_.values.erase(Lower(name)) == 1;
  }

 private:
  FakeRegistry& owner_;
  FakeRegistry::Key& key_;
  RegistryRoot root_;
  std::string path_;
};

}  // namespace

std::string FakeRegistry::Id(RegistryRoot root, const std::string& path) {
  return (root == RegistryRoot::CurrentUser ? "hkcu\\" : "hklm\\") + Lower(path);
}

std::unique_ptr<RegistryKey> FakeRegistry::Open(RegistryRoot root, const std::string& path,
                                                std::uint32_t access) {
  Key* key = FindKey(root, path);
  if (key == nullptr || !key->readable) return nullptr;
  if ((access & kWriteBits) != 0 && !key->writable) return nullptr;
  return std::make_unique<FakeKey>(*this, *key, root, path);
}

std::unique_ptr<RegistryKey> FakeRegistry::Create(RegistryRoot root, const std::string& path) {
  Key* existing = FindKey(root, path);
  if (existing != nullptr && (!existing->writable || !existing->readable)) return nullptr;
  return std::make_unique<FakeKey>(*this, AddKey(root, path), root, path);
}

FakeRegistry::Key& FakeRegistry::AddKey(RegistryRoot root, const std::string& path) {
  return keys_[Id(root, path)];
}

FakeRegistry::Key* FakeRegistry::FindKey(RegistryRoot root, const std::string& path) {
  const auto it = keys_.find(Id(root, path));
  return it == keys_.end() ? nullptr : &it->second;
}

void FakeRegistry::SetString(RegistryRoot root, const std::string& path, const std::string& name,
                             const std::string& text) {
  SetValue(root, path, name, MakeStringValue(text));
}

void FakeRegistry::SetValue(RegistryRoot root, const std::string& path, const std::string& name,
                            RegistryValue value) {
  AddKey(root, path).values[Lower(name)] = std::move(value);
}

const RegistryValue* FakeRegistry::FindValue(RegistryRoot root, const std::string& path,
                                             const std::string& name) {
  Key* key = FindKey(root, path);
  if (key == nullptr) return nullptr;
  const auto it = key->values.find(Lower(name));
  return it == key->values.end() ? nullptr : &it->second;
}

bool FakeRegistry::HasValue(RegistryRoot root, const std::string& path, const std::string& name) {
  return FindValue(root, path, name) != nullptr;
}

std::string FakeRegistry::StringAt(RegistryRoot root, const std::string& path,
                                   const std::string& name) {
  const RegistryValue* value = FindValue(root, path, name);
  return value == nullptr ? std::string() : StringFromRegistryData(value->data);
}

}  // namespace vexmira::fake
