// Reads what a process holds, for the hardening tests: its kernel handles and its
// GDI and USER objects.
//   resource_probe <image-name> <output-file>
// Writes "handles=N gdi=N user=N" (UTF-8; "handles=none" when the count fails) into the output file for the first
// process whose image is <image-name>. Exit code 0 when written, 1 when no such
// process runs or it cannot be opened, 2 on bad arguments or an unwritable file.
#include <windows.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <string>
#include <vector>
#include <winternl.h>

#include "platform/win32/unique_handle.h"

namespace {

using vexmira::win32::UniqueArgv;
using vexmira::win32::UniqueKernelHandle;

DWORD ProcessIdOf(const wchar_t* image) {
  UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (snapshot.get() == INVALID_HANDLE_VALUE) {
    snapshot.release();
    return 0;
  }
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
       more = Process32NextW(snapshot.get(), &entry)) {
    if (lstrcmpiW(entry.szExeFile, image) == 0) return entry.th32ProcessID;
  }
  return 0;
}

// The system's handle table, filtered by owner: a second count that does not rely on
// GetProcessHandleCount. -1 when the table cannot be read.
struct SystemHandleEntry {
  ULONG owner_pid;
  UCHAR object_type;
  UCHAR flags;
  USHORT value;
  PVOID object;
  ACCESS_MASK access;
};
struct SystemHandleTable {
  ULONG count;
  SystemHandleEntry entries[1];
};
constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);

using QuerySystemInformation = NTSTATUS(WINAPI*)(SYSTEM_INFORMATION_CLASS, PVOID, ULONG, PULONG);

long long HandlesInSystemTable(DWORD pid) {
  const auto query = reinterpret_cast<QuerySystemInformation>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
  if (query == nullptr) return -1;
  std::vector<unsigned char> buffer(1 << 20);
  for (int attempt = 0; attempt < 6; ++attempt) {
    ULONG needed = 0;
    const NTSTATUS status = query(
        kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
    if (status == static_cast<NTSTATUS>(0xC0000004L)) {  // STATUS_INFO_LENGTH_MISMATCH
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (status < 0) return -1;
    const auto* table = reinterpret_cast<const SystemHandleTable*>(buffer.data());
    long long count = 0;
    for (ULONG i = 0; i < table->count; ++i)
      if (table->entries[i].owner_pid == pid) ++count;
    return count;
  }
  return -1;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argc = 0;
  const UniqueArgv argv(CommandLineToArgvW(GetCommandLineW(), &argc));
  if (!argv || argc != 3) return 2;
  const DWORD pid = ProcessIdOf(argv.get()[1]);
  if (pid == 0) return 1;
  const UniqueKernelHandle process(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid));
  if (!process) return 1;

  DWORD handles = 0;
  const bool counted = GetProcessHandleCount(process.get(), &handles) != FALSE;
  const std::string line = "handles=" + (counted ? std::to_string(handles) : std::string("none")) +
                           " table=" + std::to_string(HandlesInSystemTable(pid)) +
                           " gdi=" + std::to_string(GetGuiResources(process.get(), GR_GDIOBJECTS)) +
                           " user=" + std::to_string(GetGuiResources(process.get(), GR_USEROBJECTS)) +
                           "\n";
  UniqueKernelHandle out(CreateFileW(argv.get()[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
  if (out.get() == INVALID_HANDLE_VALUE) {
    out.release();
    return 2;
  }
  DWORD written = 0;
  return WriteFile(out.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
                 written == line.size()
             ? 0
             : 2;
}
