#include "platform/win32/worker_thread.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "platform/win32/unique_handle.h"

namespace vexmira::win32 {
namespace {

DWORD WINAPI RunWork(void* parameter) {
  // The thread owns its work: a caller that stopped waiting has let go of it.
  const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(parameter));
  (*work)();
  return 0;
}

}  // namespace

bool RunOnWorkerWithin(std::chrono::milliseconds limit, std::function<void()> work) {
  auto owned = std::make_unique<std::function<void()>>(std::move(work));
  const UniqueKernelHandle thread(CreateThread(nullptr, 0, RunWork, owned.get(), 0, nullptr));
  if (!thread) return false;
  owned.release();
  const auto milliseconds = std::clamp<std::chrono::milliseconds::rep>(limit.count(), 0, INFINITE - 1);
  const DWORD wait = static_cast<DWORD>(milliseconds);
  return WaitForSingleObject(thread.get(), wait) == WAIT_OBJECT_0;
}

}  // namespace vexmira::win32
