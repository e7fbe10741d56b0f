#pragma once

#include <windows.h>

#include <chrono>

namespace vexmira::win32 {

// The clipboard opened by this thread (no owner window) for the object's lifetime.
// Another program may hold it open for a moment, so opening is retried until
// the patience runs out.
class ClipboardSession {
 public:
  explicit ClipboardSession(std::chrono::milliseconds patience);
  ~ClipboardSession();
  ClipboardSession(const ClipboardSession&) = delete;
  ClipboardSession& operator=(const ClipboardSession&) = delete;

  bool is_open() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace vexmira::win32
