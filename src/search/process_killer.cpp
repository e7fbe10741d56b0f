#include "search/process_killer.h"

namespace vexmira {

std::string ProcessQueryFor(const std::string& image_name) {
  // A double-quoted literal: Wine's WQL knows no escapes and ends a literal at
  // its next quote, so an apostrophe must not need one there. Windows reads
  // \\ and \" as escapes; Wine rejects a query with an escaped quote. Either
  // way no name leaves its literal (image names never hold \ or " anyway).
  std::string query = "Select * from Win32_Process Where Name = \"";
  for (const char c : image_name) {
    if (c == '\\' || c == '"') query += '\\';
    query += c;
  }
  query += '"';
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
