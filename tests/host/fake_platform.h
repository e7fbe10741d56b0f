#pragma once

#include "app/platform_services.h"
#include "platform/fake/event_log.h"
#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_environment_strings.h"
#include "platform/fake/fake_files.h"
#include "platform/fake/fake_forms.h"
#include "platform/fake/fake_system_hotkeys.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_keyboard_layout.h"
#include "platform/fake/fake_launcher.h"
#include "platform/fake/fake_module.h"
#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_program_end.h"
#include "platform/fake/fake_program_windows.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_reports.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_timers.h"
#include "platform/fake/fake_web_requests.h"
#include "platform/fake/fake_tray_icons.h"
#include "platform/fake/fake_window_activation.h"
#include "platform/fake/fake_user_languages.h"
#include "support/table_texts.h"

namespace vexmira::testing {

// The whole program's platform as fakes, for tests that start the program.
// The shell, message boxes, program end, tray and activation share `log`, so
// a test can check the order of what the program did.
struct FakePlatform {
  fake::FakeRegistry registry;
  fake::FakeModule module{"C:\\Apps\\Vexmira\\vexmira.exe"};
  fake::EventLog log;
  fake::FakeShell shell{&log};
  fake::FakeClipboard clipboard;
  fake::FakeProcessControl processes;
  fake::FakeSystemHotkeys hotkeys;
  fake::FakeFormBackend forms;
  fake::FakeMessageBoxes message_boxes{&log};
  fake::FakeProgramEnd program_end{&log};
  fake::FakeLauncher launcher;
  fake::FakePopupMenus menus;
  fake::FakeTrayIcons tray_icons{&log};
  fake::FakeWindowActivation activation{log};
  fake::FakeFileDialogs file_dialogs;
  fake::FakeReports reports;
  fake::FakeEnvironmentStrings environment;
  fake::FakeQuestions questions;
  fake::FakeFiles files;
  fake::FakeKeyboard keyboard;
  fake::FakeClock clock;
  fake::FakeKeyboardLayout keyboard_layout;
  fake::FakeProgramWindows program_windows;
  fake::FakeTimers timers{clock};
  fake::FakeUserLanguages user_languages;
  TableTextSource text_source;
  Texts texts{text_source, reports};
  PlatformServices platform{registry,    module,     shell,         clipboard,    processes,
                            hotkeys,     forms,      message_boxes, program_end,  launcher,
                            menus,       tray_icons, activation,    file_dialogs, reports,
                            environment, questions,  files,         keyboard,     clock,
                            keyboard_layout, program_windows, timers,
                            [this] {
                              auto made = std::make_unique<fake::FakeWebRequests>();
                              web_requests = made.get();
                              return made;
                            },
                            user_languages, texts};
  // The web requests the program made, once it made them.
  fake::FakeWebRequests* web_requests = nullptr;
};

}  // namespace vexmira::testing
