#pragma once

#include <functional>
#include <string>

#include "platform/launcher.h"
#include "platform/registry.h"

namespace vexmira {

inline constexpr char kSysInfoUnavailable[] = "System Information Is Unavailable At This Time";

// Starts the system-information tool: the path in HKLM
// "SOFTWARE\Microsoft\Shared Tools\MSINFO", value "PATH", when that can be read;
// otherwise MSINFO32.EXE in the folder named by "...\Shared Tools Location",
// value "MSINFO", when the file is there. Every failure ends in
// show_message(kSysInfoUnavailable).
void StartSysInfo(Registry& registry, Launcher& launcher,
                  const std::function<void(const std::string&)>& show_message);

}  // namespace vexmira
