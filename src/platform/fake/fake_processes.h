#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake/event_log.h"
#include "platform/processes.h"

namespace vexmira::fake {

// A process table that answers the one query form the program sends:
//   Select * from Win32_Process Where Name = "<WQL string literal, \ escapes>"
// A query that is not exactly of that form fails, as WMI fails on malformed WQL.
class FakeProcessControl : public ProcessControl {
 public:
  struct Process {
    std::int32_t id;
    std::string name;
    bool can_open = true;
    bool can_terminate = true;
    bool running = true;
    // How long it takes to be gone once ended; one that takes longer than a
    // wait is still there after it.
    std::chrono::milliseconds ending_time{0};
  };

  explicit FakeProcessControl(EventLog* log = nullptr) : log_(log) {}

  bool ForEachProcessId(const std::string& wql, std::chrono::milliseconds limit,
                        const std::function<void(std::int32_t)>& visit) override;
  TerminateOutcome Terminate(std::int32_t process_id) override;
  std::vector<std::int32_t> WaitForEnded(std::chrono::milliseconds limit) override;

  // The name inside the query's string literal, or nothing when the query is malformed.
  static std::optional<std::string> NameFromQuery(const std::string& wql);

  std::vector<Process> processes;
  std::vector<std::string> queries;
  bool fail_wmi = false;
  // Fail the enumeration after this many results (a WMI step failing mid-way).
  std::optional<int> fail_after;
  // How long WMI takes to answer; past the caller's limit the query fails,
  // having yielded nothing.
  std::chrono::milliseconds answer_time{0};

 private:
  EventLog* log_;
  std::vector<std::int32_t> ending_;  // ended by Terminate, not yet waited for
};

}  // namespace vexmira::fake
