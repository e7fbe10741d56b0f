#include "platform/win32/clipboard_win32.h"

#include <cstring>

#include "platform/win32/clipboard_session.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide.h"

namespace vexmira::win32 {
namespace {

// The text with its terminating zero in movable global memory, as CF_UNICODETEXT wants it.
UniqueHGlobal GlobalCopyOf(const std::wstring& text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  UniqueHGlobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!memory) return memory;
  void* target = GlobalLock(memory.get());
  if (target == nullptr) return UniqueHGlobal();
  std::memcpy(target, text.c_str(), bytes);
  GlobalUnlock(memory.get());
  return memory;
}

}  // namespace

bool Win32Clipboard::SetText(const std::string& text) {
  UniqueHGlobal memory = GlobalCopyOf(Wide(text));
  if (!memory) return false;
  ClipboardSession session(patience_);
  if (!session.is_open() || !EmptyClipboard()) return false;
  if (SetClipboardData(CF_UNICODETEXT, memory.get()) == nullptr) return false;
  memory.release();  // the clipboard owns it now
  return true;
}

}  // namespace vexmira::win32
