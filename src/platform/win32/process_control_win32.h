#pragma once

#include "platform/processes.h"

namespace vexmira::win32 {

// Finds processes through WMI and ends them with the kernel's process calls.
// The calling thread must have initialised COM.
class Win32ProcessControl : public ProcessControl {
 public:
  bool ForEachProcessId(const std::string& wql,
                        const std::function<void(std::int32_t)>& visit) override;
  TerminateOutcome Terminate(std::int32_t process_id) override;
};

}  // namespace vexmira::win32
