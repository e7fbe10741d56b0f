#pragma once

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/popup_menu.h"

namespace vexmira::win32 {

class Win32MessageBoxes : public MessageBoxes {
 public:
  void Show(WindowId owner, const std::string& text, const std::string& caption) override;
};

class Win32FileDialogs : public FileDialogs {
 public:
  OpenFileResult OpenFile(const OpenFileRequest& request) override;
};

class Win32PopupMenus : public PopupMenus {
 public:
  std::optional<int> Track(WindowId owner, const std::vector<MenuEntry>& entries) override;
};

}  // namespace vexmira::win32
