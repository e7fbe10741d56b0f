// The program's entry: the one place that picks the real platform.
#include <windows.h>

#include "app/application.h"
#include "platform/win32/clipboard_win32.h"
#include "platform/win32/com_on_demand.h"
#include "platform/win32/hotkeys_win32.h"
#include "platform/win32/launcher_win32.h"
#include "platform/win32/message_loop.h"
#include "platform/win32/module_win32.h"
#include "platform/win32/process_control_win32.h"
#include "platform/win32/ready_signal.h"
#include "platform/win32/program_end_win32.h"
#include "platform/win32/registry_win32.h"
#include "platform/win32/shell_win32.h"
#include "platform/win32/tray_icons_win32.h"
#include "platform/win32/win32_dialogs.h"
#include "platform/win32/win32_forms.h"
#include "platform/win32/window_activation_win32.h"
#include "platform/win32/window_procedures_win32.h"
#include "resource_ids.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using namespace vexmira;
  using namespace vexmira::win32;

  // Process termination (WMI) and the shell start COM on this thread when they first need it.
  ComOnDemand com;

  Win32Registry registry;
  Win32Module module;
  Win32Shell shell(&com);
  Win32Clipboard clipboard;
  Win32ProcessControl processes(&com);
  Win32Hotkeys hotkeys;
  Win32WindowProcedures procedures;
  Win32FormBackend forms(instance);
  Win32MessageBoxes message_boxes;
  Win32ProgramEnd program_end;
  Win32Launcher launcher;
  Win32PopupMenus popup_menus;
  Win32TrayIcons tray_icons(instance, IDI_VEXMIRA);
  Win32WindowActivation activation;
  Win32FileDialogs file_dialogs;
  PlatformServices platform{registry,   module,      shell,      clipboard,     processes,
                            hotkeys,    procedures,  forms,      message_boxes, program_end,
                            launcher,   popup_menus, tray_icons, activation,    file_dialogs};

  Application app(platform);
  // A benchmark times the start to the moment the hotkeys are registered.
  app.startup().on_hotkeys_registered = SignalReadyIfAsked;
  app.Start();
  return RunMessageLoop();
}
