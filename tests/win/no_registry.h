#pragma once

#include <memory>
#include <string>

#include "platform/registry.h"

namespace vexmira::win32 {

// A registry with no keys, for windows whose layout is tested without a store.
struct NoRegistry : Registry {
  std::unique_ptr<RegistryKey> Open(RegistryRoot, const std::string&, std::uint32_t) override {
    return nullptr;
  }
  std::unique_ptr<RegistryKey> Create(RegistryRoot, const std::string&) override { return nullptr; }
};

}  // namespace vexmira::win32
