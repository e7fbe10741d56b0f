#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/processes.h"
#include "platform/shell.h"

namespace vexmira::testing {

// The search window needs these only for a search; its layout needs none.
struct NoProcesses : ProcessControl {
  bool ForEachProcessId(const std::string&, std::chrono::milliseconds,
                        const std::function<void(std::int32_t)>&) override {
    return false;
  }
  TerminateOutcome Terminate(std::int32_t) override { return TerminateOutcome::NoHandle; }
  std::vector<std::int32_t> WaitForEnded(std::chrono::milliseconds) override { return {}; }
};
struct NoShell : Shell {
  bool Execute(const ShellRequest&) override { return false; }
};
struct NoClipboard : Clipboard {
  void SetOwner(WindowId) override {}
  bool SetText(const std::string&) override { return false; }
  ClipboardRead ReadText() override { return {ClipboardContent::Unavailable, {}}; }
  std::uint32_t SequenceNumber() override { return 0; }
  std::optional<ClipboardSnapshot> Save(std::size_t) override { return std::nullopt; }
  ClipboardAccess Restore(const ClipboardSnapshot&) override { return ClipboardAccess::Held; }
};

}  // namespace vexmira::testing
