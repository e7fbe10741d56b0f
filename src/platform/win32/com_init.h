#pragma once

#include <windows.h>
#include <objbase.h>

namespace vexmira::win32 {

// Initialises COM on the calling thread for its lifetime. Only a program's main
// (or a test main) creates one; the platform classes rely on it being there.
class ComInit {
 public:
  explicit ComInit(DWORD model = COINIT_APARTMENTTHREADED);
  ~ComInit();
  ComInit(const ComInit&) = delete;
  ComInit& operator=(const ComInit&) = delete;

  // S_OK or S_FALSE when COM is usable on this thread.
  HRESULT result() const { return result_; }
  bool ok() const { return SUCCEEDED(result_); }

 private:
  HRESULT result_;
};

}  // namespace vexmira::win32
