#include "platform/win32/clipboard_win32.h"

#include <cstring>

#include "platform/win32/clipboard_formats.h"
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

// The clipboard's memory locked for reading for the object's lifetime.
class LockedGlobal {
 public:
  explicit LockedGlobal(HGLOBAL memory)
      : memory_(memory), data_(memory != nullptr ? GlobalLock(memory) : nullptr) {}
  ~LockedGlobal() {
    if (data_ != nullptr) GlobalUnlock(memory_);
  }
  LockedGlobal(const LockedGlobal&) = delete;
  LockedGlobal& operator=(const LockedGlobal&) = delete;
  const void* data() const { return data_; }
  std::size_t size() const { return data_ != nullptr ? GlobalSize(memory_) : 0; }

 private:
  HGLOBAL memory_;
  void* data_;
};

}  // namespace

bool Win32Clipboard::SetText(const std::string& text) {
  UniqueHGlobal memory = GlobalCopyOf(Wide(text));
  if (!memory) return false;
  ClipboardSession session(owner_, patience_);
  if (!session.is_open() || !EmptyClipboard()) return false;
  if (SetClipboardData(CF_UNICODETEXT, memory.get()) == nullptr) return false;
  memory.release();  // the clipboard owns it now
  return true;
}

ClipboardRead Win32Clipboard::ReadText() {
  ClipboardSession session(owner_, std::chrono::milliseconds(0));
  if (!session.is_open()) return {ClipboardContent::Unavailable, {}};
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT))
    return {CountClipboardFormats() == 0 ? ClipboardContent::Empty : ClipboardContent::Other, {}};
  const LockedGlobal memory(GetClipboardData(CF_UNICODETEXT));
  if (memory.data() == nullptr) return {ClipboardContent::Other, {}};
  // The text ends at its zero or at the memory's end, whichever comes first.
  const auto* text = static_cast<const wchar_t*>(memory.data());
  const std::size_t room = memory.size() / sizeof(wchar_t);
  return {ClipboardContent::Text, Narrow(std::wstring(text, wcsnlen(text, room)))};
}

std::uint32_t Win32Clipboard::SequenceNumber() { return GetClipboardSequenceNumber(); }

std::optional<ClipboardSnapshot> Win32Clipboard::Save(std::size_t limit) {
  ClipboardSession session(owner_, std::chrono::milliseconds(0));
  if (!session.is_open()) return std::nullopt;
  return KeepClipboardFormats(limit);
}

ClipboardAccess Win32Clipboard::Restore(const ClipboardSnapshot& snapshot) {
  ClipboardSession session(owner_, std::chrono::milliseconds(0));
  if (!session.is_open()) return ClipboardAccess::Held;
  if (!EmptyClipboard()) return ClipboardAccess::Failed;
  if (snapshot.formats.empty()) return ClipboardAccess::Done;
  const bool placed = PlaceClipboardFormats(snapshot).empty();
  const bool marked = MarkClipboardPrivate();
  return placed && marked ? ClipboardAccess::Done : ClipboardAccess::Failed;
}

}  // namespace vexmira::win32
