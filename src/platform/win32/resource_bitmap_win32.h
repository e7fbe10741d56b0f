#pragma once

#include <windows.h>

#include "platform/win32/gdi_handles.h"

namespace vexmira::win32 {

// A picture kept as a BMP file among the module's raw data (RCDATA), made into a
// DIB section; none when it is missing or not a BMP file Windows can draw.
UniqueBitmap LoadResourceBitmap(HMODULE module, int id);

}  // namespace vexmira::win32
