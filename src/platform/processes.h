#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vexmira {

enum class TerminateOutcome { NoHandle, Failed, Ended };

// Finding processes through WMI and ending them with the process functions.
class ProcessControl {
 public:
  virtual ~ProcessControl() = default;
  // Runs a WQL query over Win32_Process and calls visit with the processID of
  // each result, in the order the collection yields them. False as soon as any
  // WMI step fails (binding, query, enumeration, property read): the ids that
  // came before are visited all the same. False, visiting none, when the query
  // has not answered in full within `limit`; the call returns by then.
  virtual bool ForEachProcessId(const std::string& wql, std::chrono::milliseconds limit,
                                const std::function<void(std::int32_t)>& visit) = 0;
  // Opens the process for termination and ends it with exit code 0. Ending
  // goes on after the call returns, so a process it ended is kept for
  // WaitForEnded.
  virtual TerminateOutcome Terminate(std::int32_t process_id) = 0;
  // Waits at most `limit` for the processes Terminate ended since the last
  // wait to be gone, then lets go of them all. The ids of those still there.
  virtual std::vector<std::int32_t> WaitForEnded(std::chrono::milliseconds limit) = 0;
};

}  // namespace vexmira
