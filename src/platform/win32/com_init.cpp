#include "platform/win32/com_init.h"

namespace vexmira::win32 {

ComInit::ComInit(DWORD model) : result_(CoInitializeEx(nullptr, model)) {}

ComInit::~ComInit() {
  // Every successful initialisation (S_FALSE included) needs its own uninitialise.
  if (SUCCEEDED(result_)) CoUninitialize();
}

}  // namespace vexmira::win32
