#pragma once

#include <functional>
#include <string>

#include "platform/launcher.h"
#include "platform/registry.h"
#include "texts/texts.h"

namespace vexmira {

// Starts the system-information tool: the path in HKLM
// "SOFTWARE\Microsoft\Shared Tools\MSINFO", value "PATH", when that can be read;
// otherwise MSINFO32.EXE in the folder named by "...\Shared Tools Location",
// value "MSINFO", when the file is there. Every failure ends in
// show_message with the text that says it is unavailable.
void StartSysInfo(const Texts& texts, Registry& registry, Launcher& launcher,
                  const std::function<void(const std::string&)>& show_message);

}  // namespace vexmira
