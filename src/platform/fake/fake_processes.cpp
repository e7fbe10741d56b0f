#include "platform/fake/fake_processes.h"

#include <algorithm>
#include <cctype>

namespace vexmira::fake {
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::optional<std::string> FakeProcessControl::NameFromQuery(const std::string& wql) {
  const std::string head = "Select * from Win32_Process Where Name = \"";
  if (wql.compare(0, head.size(), head) != 0) return std::nullopt;
  std::string name;
  std::size_t i = head.size();
  for (; i < wql.size(); ++i) {
    const char c = wql[i];
    if (c == '\\') {
      if (++i >= wql.size()) return std::nullopt;
      name += wql[i];
    } else if (c == '"') {
      break;
    } else {
      name += c;
    }
  }
  if (i != wql.size() - 1) return std::nullopt;  // unterminated, or text after the literal
  return name;
}

bool FakeProcessControl::ForEachProcessId(const std::string& wql, std::chrono::milliseconds limit,
                                          const std::function<void(std::int32_t)>& visit) {
  queries.push_back(wql);
  if (log_ != nullptr) log_->Add("query " + wql);
  if (fail_wmi || answer_time > limit) return false;
  const auto name = NameFromQuery(wql);
  if (!name) return false;
  int yielded = 0;
  for (const Process& p : processes) {
    if (!p.running || Lower(p.name) != Lower(*name)) continue;
    if (fail_after && yielded == *fail_after) return false;
    ++yielded;
    visit(p.id);
  }
  return true;
}

TerminateOutcome FakeProcessControl::Terminate(std::int32_t process_id) {
  if (log_ != nullptr) log_->Add("terminate " + std::to_string(process_id));
  for (Process& p : processes) {
    if (p.id != process_id || !p.running) continue;
    if (!p.can_open) return TerminateOutcome::NoHandle;
    if (!p.can_terminate) return TerminateOutcome::Failed;
    if (p.ending_time.count() == 0) p.running = false;
    ending_.push_back(p.id);
    return TerminateOutcome::Ended;
  }
  return TerminateOutcome::NoHandle;
}

std::vector<std::int32_t> FakeProcessControl::WaitForEnded(std::chrono::milliseconds limit) {
  std::string ids;
  std::vector<std::int32_t> lingering;
  for (std::int32_t id : ending_) {
    ids += " " + std::to_string(id);
    for (Process& p : processes) {
      if (p.id != id || !p.running) continue;
      if (p.ending_time <= limit)
        p.running = false;
      else
        lingering.push_back(id);
    }
  }
  ending_.clear();
  if (log_ != nullptr) log_->Add("wait" + ids);
  return lingering;
}

}  // namespace vexmira::fake
