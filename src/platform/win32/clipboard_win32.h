#pragma once

#include <windows.h>

#include <chrono>

#include "platform/clipboard.h"

namespace vexmira::win32 {

class Win32Clipboard : public Clipboard {
 public:
  // How long SetText keeps trying while another program holds the clipboard open.
  explicit Win32Clipboard(std::chrono::milliseconds patience = std::chrono::milliseconds(500))
      : patience_(patience) {}

  void SetOwner(WindowId owner) override { owner_ = reinterpret_cast<HWND>(owner); }
  bool SetText(const std::string& text) override;
  ClipboardRead ReadText() override;
  std::uint32_t SequenceNumber() override;
  std::optional<ClipboardSnapshot> Save(std::size_t limit) override;
  ClipboardAccess Restore(const ClipboardSnapshot& snapshot) override;

 private:
  std::chrono::milliseconds patience_;
  // Without an owner EmptyClipboard leaves the clipboard to nobody, and
  // SetClipboardData is documented to fail then.
  HWND owner_ = nullptr;
};

}  // namespace vexmira::win32
