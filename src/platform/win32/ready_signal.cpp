#include "platform/win32/ready_signal.h"

#include <windows.h>

#include "platform/win32/unique_handle.h"

namespace vexmira::win32 {

void SignalReadyIfAsked() {
  wchar_t name[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"VEXMIRA_READY_EVENT", name, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  const UniqueKernelHandle event(OpenEventW(EVENT_MODIFY_STATE, FALSE, name));
  if (event) SetEvent(event.get());
}

}  // namespace vexmira::win32
