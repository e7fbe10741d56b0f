#pragma once

#include <windows.h>

#include <chrono>

namespace vexmira::win32 {

// The clipboard opened by this thread for `owner` (which becomes its owner when
// the contents are replaced) for the object's lifetime. Another program may
// hold it open for a moment: opening is retried until the patience runs out;
// with none it is tried once and the thread never waits.
class ClipboardSession {
 public:
  ClipboardSession(HWND owner, std::chrono::milliseconds patience);
  ~ClipboardSession();
  ClipboardSession(const ClipboardSession&) = delete;
  ClipboardSession& operator=(const ClipboardSession&) = delete;

  bool is_open() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace vexmira::win32
