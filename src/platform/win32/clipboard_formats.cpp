#include "platform/win32/clipboard_formats.h"

#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/digits.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide.h"

namespace vexmira::win32 {
namespace {

// How a format's handle can be kept.
enum class Keeping {
  Bytes,     // global memory, copied as it is
  Metafile,  // an enhanced metafile, kept as its bits
  Remade,    // a GDI handle the system makes again from another kept format
  Lost,      // a handle that lives only with its owner
  Unnamed,   // bookkeeping that would refer to objects of the earlier owner
};

struct StandardFormat {
  UINT id;
  const char* name;
  Keeping keeping;
};

constexpr StandardFormat kStandard[] = {
    {CF_TEXT, "CF_TEXT", Keeping::Bytes},
    {CF_BITMAP, "CF_BITMAP", Keeping::Remade},
    {CF_METAFILEPICT, "CF_METAFILEPICT", Keeping::Remade},
    {CF_SYLK, "CF_SYLK", Keeping::Bytes},
    {CF_DIF, "CF_DIF", Keeping::Bytes},
    {CF_TIFF, "CF_TIFF", Keeping::Bytes},
    {CF_OEMTEXT, "CF_OEMTEXT", Keeping::Bytes},
    {CF_DIB, "CF_DIB", Keeping::Bytes},
    {CF_PALETTE, "CF_PALETTE", Keeping::Remade},
    {CF_PENDATA, "CF_PENDATA", Keeping::Bytes},
    {CF_RIFF, "CF_RIFF", Keeping::Bytes},
    {CF_WAVE, "CF_WAVE", Keeping::Bytes},
    {CF_UNICODETEXT, "CF_UNICODETEXT", Keeping::Bytes},
    {CF_ENHMETAFILE, "CF_ENHMETAFILE", Keeping::Metafile},
    {CF_HDROP, "CF_HDROP", Keeping::Bytes},
    {CF_LOCALE, "CF_LOCALE", Keeping::Bytes},
    {CF_DIBV5, "CF_DIBV5", Keeping::Bytes},
    {CF_OWNERDISPLAY, "CF_OWNERDISPLAY", Keeping::Lost},
    {CF_DSPTEXT, "CF_DSPTEXT", Keeping::Bytes},
    {CF_DSPBITMAP, "CF_DSPBITMAP", Keeping::Lost},
    {CF_DSPMETAFILEPICT, "CF_DSPMETAFILEPICT", Keeping::Lost},
    {CF_DSPENHMETAFILE, "CF_DSPENHMETAFILE", Keeping::Lost},
};

// OLE's record of the object that offered the data: it would point at the
// earlier owner's objects. Plain formats are what OLE reads back without it.
constexpr const wchar_t* kOleBookkeeping[] = {L"DataObject", L"Ole Private Data",
                                              L"OleClipboardPersistOnFlush"};

constexpr UINT kFirstRegistered = 0xC000;

std::wstring RegisteredName(UINT id) {
  wchar_t name[256] = {};
  const int n = GetClipboardFormatNameW(id, name, static_cast<int>(std::size(name)));
  return std::wstring(name, n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::string NumberedName(UINT id) {
  return "format 0x" + PaddedDigits(id, 4, 16);
}

struct Described {
  std::string name;
  Keeping keeping;
};

Described Describe(UINT id) {
  for (const StandardFormat& format : kStandard)
    if (format.id == id) return {format.name, format.keeping};
  if (id >= kFirstRegistered) {
    const std::wstring name = RegisteredName(id);
    if (name.empty()) return {NumberedName(id), Keeping::Lost};
    for (const wchar_t* bookkeeping : kOleBookkeeping)
      if (name == bookkeeping) return {Narrow(name), Keeping::Unnamed};
    for (const wchar_t* mark : kPrivacyMarks)
      if (name == mark) return {Narrow(name), Keeping::Unnamed};
    return {Narrow(name), Keeping::Bytes};
  }
  // Private formats are the owner's handles; GDI objects are deleted with the contents.
  if ((id >= CF_PRIVATEFIRST && id <= CF_PRIVATELAST) ||
      (id >= CF_GDIOBJFIRST && id <= CF_GDIOBJLAST))
    return {NumberedName(id), Keeping::Lost};
  return {NumberedName(id), Keeping::Bytes};  // a standard format this list does not know
}

// A copy of the bytes of a format in global memory; nothing when its handle is
// no such memory or it has more than `room` bytes (then `too_large` is set).
std::optional<std::vector<std::uint8_t>> CopyOfMemory(HANDLE data, std::size_t room,
                                                      bool& too_large) {
  const SIZE_T size = GlobalSize(data);
  too_large = size > room;
  if (size == 0 || too_large) return std::nullopt;
  const void* bytes = GlobalLock(data);
  if (bytes == nullptr) return std::nullopt;
  std::vector<std::uint8_t> copy(static_cast<const std::uint8_t*>(bytes),
                                 static_cast<const std::uint8_t*>(bytes) + size);
  GlobalUnlock(data);
  return copy;
}

std::optional<std::vector<std::uint8_t>> CopyOfMetafile(HANDLE data, std::size_t room,
                                                        bool& too_large) {
  const auto metafile = static_cast<HENHMETAFILE>(data);
  const UINT size = GetEnhMetaFileBits(metafile, 0, nullptr);
  too_large = size > room;
  if (size == 0 || too_large) return std::nullopt;
  std::vector<std::uint8_t> copy(size);
  if (GetEnhMetaFileBits(metafile, size, copy.data()) != size) return std::nullopt;
  return copy;
}

bool Kept(const ClipboardSnapshot& snapshot, UINT id) {
  for (const ClipboardFormat& format : snapshot.formats)
    if (format.id == id) return true;
  return false;
}

// True when the system took the handle (it owns it then).
bool PlaceMemory(UINT id, const std::uint8_t* bytes, std::size_t size) {
  UniqueHGlobal memory(GlobalAlloc(GMEM_MOVEABLE, size));
  if (!memory) return false;
  void* target = GlobalLock(memory.get());
  if (target == nullptr) return false;
  std::memcpy(target, bytes, size);
  GlobalUnlock(memory.get());
  if (SetClipboardData(id, memory.get()) == nullptr) return false;
  memory.release();
  return true;
}

bool PlaceMetafile(const std::vector<std::uint8_t>& bits) {
  const HENHMETAFILE metafile = SetEnhMetaFileBits(static_cast<UINT>(bits.size()), bits.data());
  if (metafile == nullptr) return false;
  if (SetClipboardData(CF_ENHMETAFILE, metafile) != nullptr) return true;
  DeleteEnhMetaFile(metafile);
  return false;
}

}  // namespace

ClipboardSnapshot KeepClipboardFormats(std::size_t limit) {
  ClipboardSnapshot snapshot;
  std::vector<std::pair<UINT, std::string>> remade;
  std::size_t used = 0;
  for (UINT id = EnumClipboardFormats(0); id != 0; id = EnumClipboardFormats(id)) {
    const Described format = Describe(id);
    if (format.keeping == Keeping::Unnamed) continue;
    if (format.keeping == Keeping::Lost) {
      snapshot.lost.push_back(format.name);
      continue;
    }
    if (format.keeping == Keeping::Remade) {
      remade.emplace_back(id, format.name);
      continue;
    }
    // Delayed formats are made now by their owner; one that fails is lost.
    const HANDLE data = GetClipboardData(id);
    std::optional<std::vector<std::uint8_t>> bytes;
    bool too_large = false;
    if (data != nullptr)
      bytes = format.keeping == Keeping::Metafile ? CopyOfMetafile(data, limit - used, too_large)
                                                  : CopyOfMemory(data, limit - used, too_large);
    if (!bytes) {
      snapshot.lost.push_back(too_large ? format.name + " (too large)" : format.name);
      continue;
    }
    used += bytes->size();
    snapshot.formats.push_back({id < kFirstRegistered ? id : 0, format.name, std::move(*bytes)});
  }
  for (const auto& [id, name] : remade) {
    const bool from_picture = Kept(snapshot, CF_DIB) || Kept(snapshot, CF_DIBV5);
    const bool covered = id == CF_METAFILEPICT ? Kept(snapshot, CF_ENHMETAFILE) : from_picture;
    if (!covered) snapshot.lost.push_back(name);
  }
  return snapshot;
}

std::vector<std::string> PlaceClipboardFormats(const ClipboardSnapshot& snapshot) {
  std::vector<std::string> refused;
  for (const ClipboardFormat& format : snapshot.formats) {
    const UINT id =
        format.id != 0 ? format.id : RegisterClipboardFormatW(Wide(format.name).c_str());
    bool placed = false;
    if (id == CF_ENHMETAFILE)
      placed = PlaceMetafile(format.data);
    else if (id != 0 && !format.data.empty())
      placed = PlaceMemory(id, format.data.data(), format.data.size());
    if (!placed) refused.push_back(format.name);
  }
  return refused;
}

bool MarkClipboardPrivate() {
  bool all = true;
  const DWORD no = 0;
  for (const wchar_t* mark : kPrivacyMarks) {
    const UINT id = RegisterClipboardFormatW(mark);
    all = id != 0 && PlaceMemory(id, reinterpret_cast<const std::uint8_t*>(&no), sizeof no) && all;
  }
  return all;
}

}  // namespace vexmira::win32
