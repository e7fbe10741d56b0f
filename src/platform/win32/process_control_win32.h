#pragma once

#include "platform/processes.h"
#include "platform/win32/com_on_demand.h"

namespace vexmira::win32 {

// Finds processes through WMI and ends them with the kernel's process calls.
// With `com`, COM is started before the first query; without, the calling
// thread must have initialised it.
class Win32ProcessControl : public ProcessControl {
 public:
  explicit Win32ProcessControl(ComOnDemand* com = nullptr) : com_(com) {}
  bool ForEachProcessId(const std::string& wql,
                        const std::function<void(std::int32_t)>& visit) override;
  TerminateOutcome Terminate(std::int32_t process_id) override;

 private:
  ComOnDemand* com_;
};

}  // namespace vexmira::win32
