#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "platform/processes.h"
#include "platform/win32/unique_handle.h"

namespace vexmira::win32 {

// TerminateProcess with exit code 0: how the program ends a process.
bool TerminateWithExitCodeZero(HANDLE process);

// Finds processes through WMI, on a thread of its own with COM of its own, and
// ends them with the kernel's process calls.
class Win32ProcessControl : public ProcessControl {
 public:
  // How a process opened for ending (and for waiting on) is ended. Windows
  // ends a terminated process a while after TerminateProcess returns; Wine at
  // once, so its tests hand in processes that take their time.
  using EndProcess = bool (*)(HANDLE process);

  explicit Win32ProcessControl(EndProcess end = TerminateWithExitCodeZero) : end_(end) {}
  bool ForEachProcessId(const std::string& wql, std::chrono::milliseconds limit,
                        const std::function<void(std::int32_t)>& visit) override;
  TerminateOutcome Terminate(std::int32_t process_id) override;
  std::vector<std::int32_t> WaitForEnded(std::chrono::milliseconds limit) override;

 private:
  EndProcess end_;
  // The processes ended and not yet waited for, by id.
  std::vector<std::pair<std::int32_t, UniqueKernelHandle>> ending_;
};

}  // namespace vexmira::win32
