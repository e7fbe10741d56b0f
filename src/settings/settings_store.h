#pragma once

#include <string>

#include "platform/module.h"
#include "platform/registry.h"

namespace vexmira {

// The per-user store of named text values, kept under
// HKCU\Software\VB and VBA Program Settings\<application>\<section>, every value REG_SZ,
// where settings written by earlier versions already live.
// Nothing is cached: every read asks the registry.
class SettingsStore {
 public:
  // The application name is the running executable's file name without folder
  // and extension, so a renamed copy starts from empty settings.
  SettingsStore(Registry& registry, Module& module);
  SettingsStore(Registry& registry, std::string application_name);

  // The stored text; default_value when the application, section or key is
  // missing or the value is not a string. An existing empty value reads as "".
  std::string Read(const std::string& section, const std::string& key,
                   const std::string& default_value = "") const;
  // Stores the text, creating what is missing. True when it was written.
  bool Save(const std::string& section, const std::string& key, const std::string& value);

  const std::string& application_name() const { return application_name_; }
  std::string KeyPath(const std::string& section) const;

 private:
  Registry& registry_;
  std::string application_name_;
};

}  // namespace vexmira
