#pragma once

#include <chrono>
#include <functional>

namespace vexmira::win32 {

// Runs `work` on a thread of its own and waits at most `limit` for it. True
// when it finished in time; everything it wrote is then visible to the caller.
// Otherwise the thread runs on by itself: `work` must own or share all it
// touches, and the caller must not read what it writes. False, too, when no
// thread could be made; `work` has not run then.
bool RunOnWorkerWithin(std::chrono::milliseconds limit, std::function<void()> work);

}  // namespace vexmira::win32
