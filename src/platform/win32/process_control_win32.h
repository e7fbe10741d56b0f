#pragma once

#include <utility>
#include <vector>

#include "platform/processes.h"
#include "platform/win32/com_on_demand.h"
#include "platform/win32/unique_handle.h"

namespace vexmira::win32 {

// Finds processes through WMI and ends them with the kernel's process calls.
// With `com`, COM is started before the first query; without, the calling
// thread must have initialised it.
class Win32ProcessControl : public ProcessControl {
 public:
  explicit Win32ProcessControl(ComOnDemand* com = nullptr) : com_(com) {}
  bool ForEachProcessId(const std::string& wql, std::chrono::milliseconds limit,
                        const std::function<void(std::int32_t)>& visit) override;
  TerminateOutcome Terminate(std::int32_t process_id) override;
  std::vector<std::int32_t> WaitForEnded(std::chrono::milliseconds limit) override;

 private:
  ComOnDemand* com_;
  // The processes ended and not yet waited for, by id.
  std::vector<std::pair<std::int32_t, UniqueKernelHandle>> ending_;
};

}  // namespace vexmira::win32
