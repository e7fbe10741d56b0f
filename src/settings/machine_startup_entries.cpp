#include "settings/machine_startup_entries.h"

#include "platform/registry_text.h"
#include "settings/startup_entries.h"

namespace vexmira {
namespace {

constexpr char kEnabledKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kDisabledKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run-";

void Move(Registry& registry, const char* from, const char* to, const std::string& path,
          const std::string& name) {
  if (const auto key = registry.Open(RegistryRoot::LocalMachine, from, reg::kWrite)) {
    key->Delete(name);
  }
  if (const auto key = registry.Open(RegistryRoot::LocalMachine, to, reg::kWrite)) {
    key->Set(name, MakeStringValue(StartupCommand(path)));
  }
}

}  // namespace

void EnableStartupEntry(Registry& registry, const std::string& path, const std::string& name) {
  Move(registry, kDisabledKey, kEnabledKey, path, name);
}

void DisableStartupEntry(Registry& registry, const std::string& path, const std::string& name) {
  Move(registry, kEnabledKey, kDisabledKey, path, name);
}

}  // namespace vexmira
