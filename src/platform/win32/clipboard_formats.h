#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/clipboard.h"

namespace vexmira::win32 {

// The registered formats that keep clipboard contents out of the clipboard
// history, the cloud clipboard and clipboard monitors.
inline constexpr const wchar_t* kPrivacyMarks[] = {
    L"ExcludeClipboardContentFromMonitorProcessing",
    L"CanIncludeInClipboardHistory",
    L"CanUploadToCloudClipboard",
};

// These work on the clipboard this thread has open.

// Every format that can be kept as bytes, up to `limit` bytes in all. A
// picture kept as a DIB brings its bitmap and palette back with it, and an
// enhanced metafile its old-style metafile: the system makes them again from
// those. OLE's own bookkeeping and earlier privacy marks are left out unnamed.
ClipboardSnapshot KeepClipboardFormats(std::size_t limit);

// After EmptyClipboard: places the formats, in their order. The names of those
// the system refused.
std::vector<std::string> PlaceClipboardFormats(const ClipboardSnapshot& snapshot);

// Adds the privacy marks, each a DWORD 0. False when one was refused.
bool MarkClipboardPrivate();

}  // namespace vexmira::win32
