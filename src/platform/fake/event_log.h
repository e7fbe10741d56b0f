#pragma once

#include <string>
#include <vector>

namespace vexmira::fake {

// One ordered list of what the fakes were asked to do, for tests of call order.
struct EventLog {
  std::vector<std::string> events;
  void Add(std::string event) { events.push_back(std::move(event)); }
};

}  // namespace vexmira::fake
