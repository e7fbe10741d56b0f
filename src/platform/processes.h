#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vexmira {

enum class TerminateOutcome { NoHandle, Failed, Ended };

// Finding processes through WMI and ending them with the process functions.
class ProcessControl {
 public:
  virtual ~ProcessControl() = default;
  // Runs a WQL query over Win32_Process and calls visit with the processID of
  // each result, in the order the collection yields them. False as soon as any
  // WMI step fails (binding, query, enumeration, property read).
  virtual bool ForEachProcessId(const std::string& wql,
                                const std::function<void(std::int32_t)>& visit) = 0;
  // Opens the process for termination and ends it with exit code 0.
  virtual TerminateOutcome Terminate(std::int32_t process_id) = 0;
};

}  // namespace vexmira
