#pragma once

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/environment_strings.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "platform/form_backend.h"
#include "platform/system_hotkeys.h"
#include "platform/keyboard.h"
#include "platform/keyboard_layout.h"
#include "platform/launcher.h"
#include "platform/message_box.h"
#include "platform/module.h"
#include "platform/popup_menu.h"
#include "platform/processes.h"
#include "platform/program_end.h"
#include "platform/program_window.h"
#include "platform/registry.h"
#include "platform/report.h"
#include "platform/shell.h"
#include "platform/timers.h"
#include "platform/web_requests.h"
#include "platform/tray_icon.h"
#include "platform/user_languages.h"
#include "platform/window_activation.h"
#include "texts/texts.h"

namespace vexmira {

// Every platform service the program uses; main picks the real ones, tests the fakes.
struct PlatformServices {
  Registry& registry;
  Module& module;
  Shell& shell;
  Clipboard& clipboard;
  ProcessControl& processes;
  SystemHotkeys& hotkeys;
  FormBackend& forms;
  MessageBoxes& message_boxes;
  ProgramEnd& program_end;
  Launcher& launcher;
  PopupMenus& popup_menus;
  TrayIcons& tray_icons;
  WindowActivation& activation;
  FileDialogs& file_dialogs;
  Reports& reports;
  EnvironmentStrings& environment;
  Questions& questions;
  Files& files;
  Keyboard& keyboard;
  Clock& clock;
  KeyboardLayout& keyboard_layout;
  ProgramWindows& program_windows;
  Timers& timers;
  MakeWebRequests make_web_requests;
  UserLanguages& user_languages;
  // The texts in the user's language, read by every window made.
  Texts& texts;
};

}  // namespace vexmira
