#include "platform/win32/process_control_win32.h"

#include <windows.h>
#include <wbemidl.h>

#include <memory>

#include "platform/win32/com_init.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/com_values.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide.h"
#include "platform/win32/worker_thread.h"

namespace vexmira::win32 {
namespace {

// SYNCHRONIZE besides, to wait for the process to be gone.
constexpr DWORD kTerminateAccess = PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION | SYNCHRONIZE;

// Milliseconds from now until `deadline` (a GetTickCount64 value), none once it has passed.
DWORD MillisecondsUntil(ULONGLONG deadline) {
  const ULONGLONG now = GetTickCount64();
  return now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
}

ComPtr<IWbemServices> ConnectToCimv2() {
  ComPtr<IWbemLocator> locator;
  if (FAILED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                              locator.put_void())))
    return {};
  const Bstr name_space(L"ROOT\\CIMV2");
  ComPtr<IWbemServices> services;
  if (!name_space || FAILED(locator->ConnectServer(name_space.get(), nullptr, nullptr, nullptr, 0,
                                                   nullptr, nullptr, services.put())))
    return {};
  if (FAILED(CoSetProxyBlanket(services.get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                               RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr,
                               EOAC_NONE)))
    return {};
  return services;
}

// The object's ProcessId; false when the property cannot be read as a 32-bit number.
bool ReadProcessId(IWbemClassObject& process, std::int32_t& id) {
  Variant value;
  if (FAILED(process.Get(L"ProcessId", 0, value.put(), nullptr, nullptr))) return false;
  switch (value.get().vt) {
    case VT_I4:
      id = value.get().lVal;
      return true;
    case VT_UI4:
      id = static_cast<std::int32_t>(value.get().ulVal);
      return true;
    default:
      return false;
  }
}

// Runs the query and adds the ProcessId of each result to `ids`, in the order
// the collection yields them. False as soon as a WMI step fails or `deadline`
// (a GetTickCount64 value) passes; the ids found until then stay in `ids`.
bool QueryProcessIds(const std::string& wql, ULONGLONG deadline, std::vector<std::int32_t>& ids) {
  const ComPtr<IWbemServices> services = ConnectToCimv2();
  if (!services) return false;

  const Bstr language(L"WQL");
  const Bstr query(Wide(wql).c_str());
  if (!language || !query) return false;
  ComPtr<IEnumWbemClassObject> results;
  if (FAILED(services->ExecQuery(language.get(), query.get(),
                                 WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr,
                                 results.put())))
    return false;

  for (;;) {
    ComPtr<IWbemClassObject> process;
    ULONG returned = 0;
    const HRESULT next = results->Next(static_cast<LONG>(MillisecondsUntil(deadline)), 1,
                                       process.put(), &returned);
    if (FAILED(next) || next == WBEM_S_TIMEDOUT) return false;
    if (returned == 0) return true;  // WBEM_S_FALSE: the collection is exhausted
    std::int32_t id = 0;
    if (!process || !ReadProcessId(*process.get(), id)) return false;
    ids.push_back(id);
  }
}

}  // namespace

bool TerminateWithExitCodeZero(HANDLE process) { return TerminateProcess(process, 0) != FALSE; }

bool Win32ProcessControl::ForEachProcessId(const std::string& wql,
                                           std::chrono::milliseconds limit,
                                           const std::function<void(std::int32_t)>& visit) {
  // The whole query runs on a thread of its own, so that a WMI that does not
  // answer (binding included) holds up the UI thread for `limit` at most. The
  // results are shared with it: a thread that does not finish in time runs on
  // after this call has returned.
  struct Results {
    std::vector<std::int32_t> ids;
    bool complete = false;
  };
  const auto results = std::make_shared<Results>();
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(limit.count());
  const bool answered = RunOnWorkerWithin(limit, [results, wql, deadline] {
    const ComInit com(COINIT_MULTITHREADED);
    if (com.ok()) results->complete = QueryProcessIds(wql, deadline, results->ids);
  });
  // A thread that has not finished may still be writing them.
  if (!answered) return false;
  for (const std::int32_t id : results->ids) visit(id);
  return results->complete;
}

TerminateOutcome Win32ProcessControl::Terminate(std::int32_t process_id) {
  UniqueKernelHandle process(
      OpenProcess(kTerminateAccess, FALSE, static_cast<DWORD>(process_id)));
  if (!process) return TerminateOutcome::NoHandle;
  if (!end_(process.get())) return TerminateOutcome::Failed;
  ending_.emplace_back(process_id, std::move(process));
  return TerminateOutcome::Ended;
}

std::vector<std::int32_t> Win32ProcessControl::WaitForEnded(std::chrono::milliseconds limit) {
  // One at a time against one deadline: WaitForMultipleObjects takes at most
  // 64 handles, and a browser may have more processes than that.
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(limit.count());
  std::vector<std::int32_t> lingering;
  for (const auto& [id, process] : ending_)
    if (WaitForSingleObject(process.get(), MillisecondsUntil(deadline)) != WAIT_OBJECT_0)
      lingering.push_back(id);
  ending_.clear();
  return lingering;
}

}  // namespace vexmira::win32
