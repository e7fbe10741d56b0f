#include "search/process_killer.h"

#include <vector>

namespace vexmira {
namespace {

constexpr char kWhere[] = "search";

std::string Seconds(std::chrono::milliseconds time) {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(time).count()) + " s";
}

}  // namespace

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

bool KillProcessesByName(ProcessControl& processes, const std::string& image_name,
                         Reports& reports) {
  bool ended_any = false;
  const bool enumerated = processes.ForEachProcessId(
      ProcessQueryFor(image_name), kProcessQueryLimit, [&](std::int32_t process_id) {
        if (processes.Terminate(process_id) == TerminateOutcome::Ended) ended_any = true;
      });
  if (!enumerated)
    reports.Report(kWhere, "the processes of \"" + image_name +
                               "\" could not all be listed (WMI failed or did not answer within " +
                               Seconds(kProcessQueryLimit) + ")");
  // A browser started while its old processes are still going can hand its
  // addresses to one of them, and the search is lost with it.
  const std::vector<std::int32_t> lingering = processes.WaitForEnded(kProcessEndLimit);
  if (!lingering.empty()) {
    std::string ids;
    for (std::int32_t id : lingering) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    reports.Report(kWhere, "the processes of \"" + image_name + "\" with the ids " + ids +
                               " were still there " + Seconds(kProcessEndLimit) +
                               " after they were ended; the browser starts all the same");
  }
  return enumerated && ended_any;
}

}  // namespace vexmira
