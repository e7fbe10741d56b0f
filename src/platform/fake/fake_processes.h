#pragma once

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
  };

  explicit FakeProcessControl(EventLog* log = nullptr) : log_(log) {}

  bool ForEachProcessId(const std::string& wql,
                        const std::function<void(std::int32_t)>& visit) override;
  TerminateOutcome Terminate(std::int32_t process_id) override;

  // The name inside the query's string literal, or nothing when the query is malformed.
  static std::optional<std::string> NameFromQuery(const std::string& wql);

  std::vector<Process> processes;
  std::vector<std::string> queries;
  bool fail_wmi = false;
  // Fail the enumeration after this many results (a WMI step failing mid-way).
  std::optional<int> fail_after;

 private:
  EventLog* log_;
};

}  // namespace vexmira::fake
