#pragma once

#include "platform/registry.h"

namespace vexmira::win32 {

class Win32Registry : public Registry {
 public:
  std::unique_ptr<RegistryKey> Open(RegistryRoot root, const std::string& path,
                                    std::uint32_t access) override;
  std::unique_ptr<RegistryKey> Create(RegistryRoot root, const std::string& path) override;
};

}  // namespace vexmira::win32
