#include "search/process_killer.h"

namespace vexmira {

std::string ProcessQueryFor(const std::string& image_name) {
  std::string query = "Select * from Win32_Process Where Name = '";
  for (const char c : image_name) {
    if (c == '\\' || c == '\'') query += '\\';
    query += c;
  }
  query += '\'';
  return query;
}

bool KillProcessesByName(ProcessControl& processes, const std::string& image_name) {
  bool ended_any = false;
  const bool enumerated = processes.ForEachProcessId(
      ProcessQueryFor(image_name), [&](std::int32_t process_id) {
        if (processes.Terminate(process_id) == TerminateOutcome::Ended) ended_any = true;
      });
  return enumerated && ended_any;
}

}  // namespace vexmira
