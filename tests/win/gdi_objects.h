#pragma once

#include <windows.h>
#include <winternl.h>

#include <cstdint>
#include <cstring>

namespace vexmira::test {

// The GDI objects this process holds. GetGuiResources answers that on Windows;
// Wine answers 0 there, but keeps a handle table as Windows does, which the
// process environment block points to: 24-byte entries whose type is not 0
// for a live object.
inline int GdiObjectsOfThisProcess() {
  const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  if (counted != 0) return static_cast<int>(counted);
  constexpr std::size_t kTableInPeb = 0xF8;  // PEB.GdiSharedHandleTable, x64
  constexpr std::size_t kEntrySize = 24;
  constexpr std::size_t kOwnerAt = 8;
  constexpr std::size_t kTypeAt = 14;
  constexpr std::size_t kEntries = 0x10000;
  const auto* peb = reinterpret_cast<const std::uint8_t*>(NtCurrentTeb()->ProcessEnvironmentBlock);
  const std::uint8_t* table = nullptr;
  std::memcpy(&table, peb + kTableInPeb, sizeof table);
  if (table == nullptr) return 0;
  const auto process = static_cast<std::uint16_t>(GetCurrentProcessId());
  int live = 0;
  for (std::size_t i = 0; i < kEntries; ++i) {
    const std::uint8_t* entry = table + i * kEntrySize;
    std::uint16_t owner = 0;
    std::memcpy(&owner, entry + kOwnerAt, sizeof owner);
    // Wine's table is the process's own and leaves the owner 0.
    if ((owner == process || owner == 0) && entry[kTypeAt] != 0) ++live;
  }
  return live;
}

}  // namespace vexmira::test
