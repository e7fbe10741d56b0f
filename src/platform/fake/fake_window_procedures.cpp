#include "platform/fake/fake_window_procedures.h"

namespace vexmira::fake {
namespace {
// Procedure "addresses" of the fake: originals are numbered from here, by window.
constexpr std::uintptr_t kOriginalBase = 0x10000;
}  // namespace

std::uintptr_t FakeWindowProcedures::Replace(WindowId window, MessageHandler handler) {
  replaced_[window] = std::move(handler);
  return kOriginalBase + window;
}

void FakeWindowProcedures::Restore(WindowId window, std::uintptr_t previous) {
  if (previous == kOriginalBase + window) replaced_.erase(window);
}

std::intptr_t FakeWindowProcedures::CallPrevious(std::uintptr_t previous,
                                                 const WindowMessage& message) {
  if (previous != kOriginalBase + message.window) return 0;
  passed_on.push_back(message);
  return original_result;
}

std::intptr_t FakeWindowProcedures::Send(const WindowMessage& message) {
  const auto it = replaced_.find(message.window);
  if (it == replaced_.end()) return CallPrevious(kOriginalBase + message.window, message);
  return it->second(message);
}

bool FakeWindowProcedures::IsReplaced(WindowId window) const {
  return replaced_.count(window) != 0;
}

}  // namespace vexmira::fake
