// The program's entry: the one place that picks the real platform.
#include <windows.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/instance_start.h"
#include "app/log_choice.h"
#include "app/program_commands.h"
#include "app/user_copy_start.h"
#include "info/program_version.h"
#include "platform/win32/clipboard_win32.h"
#include "platform/win32/clock_win32.h"
#include "platform/win32/com_on_demand.h"
#include "platform/win32/dialogs_win32.h"
#include "platform/win32/environment_strings_win32.h"
#include "platform/win32/files_win32.h"
#include "platform/win32/forms_win32.h"
#include "platform/win32/system_hotkeys_win32.h"
#include "platform/win32/keyboard_layout_win32.h"
#include "platform/win32/keyboard_win32.h"
#include "platform/win32/launcher_win32.h"
#include "platform/win32/message_loop.h"
#include "platform/win32/module_win32.h"
#include "platform/win32/process_control_win32.h"
#include "platform/win32/process_hardening.h"
#include "platform/win32/program_window_win32.h"
#include "platform/win32/program_end_win32.h"
#include "platform/win32/ready_signal.h"
#include "platform/win32/registry_win32.h"
#include "platform/win32/reports_win32.h"
#include "platform/win32/session_instance_win32.h"
#include "platform/win32/shell_win32.h"
#include "platform/win32/timers_win32.h"
#include "platform/win32/texts_win32.h"
#include "platform/win32/tray_icons_win32.h"
#include "platform/win32/web_requests_win32.h"
#include "platform/win32/wide.h"
#include "platform/win32/window_activation_win32.h"
#include "resource_ids.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "texts/language_choice.h"

namespace {

// What a suggestion service is told the program is.
std::string UserAgent() {
  const vexmira::ProgramVersion version = vexmira::kProgramVersion;
  return "Vexmira/" + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
         std::to_string(version.revision);
}

// The arguments after the program's name, as the C runtime split them.
std::vector<std::string> ProgramArguments() {
  std::vector<std::string> arguments;
  for (int i = 1; i < __argc && __wargv != nullptr; ++i)
    arguments.push_back(vexmira::win32::Narrow(__wargv[i]));
  return arguments;
}

// Set in the environment of a copy that the machine-wide one started in its place.
constexpr wchar_t kHandedOverVariable[] = L"VEXMIRA_STARTED_BY_MACHINE_COPY";

// True when the start went to the user's own copy instead (see UserCopyToStart).
// A copy started so never hands on again, whatever its path turns out to be.
bool StartedUserCopyInstead(const vexmira::CommandLine& line, vexmira::Reports& reports) {
  using namespace vexmira::win32;
  if (GetEnvironmentVariableW(kHandedOverVariable, nullptr, 0) != 0) {
    SetEnvironmentVariableW(kHandedOverVariable, nullptr);  // the browsers need not see it
    return false;
  }
  Win32Registry registry;
  Win32Module module;
  Win32EnvironmentStrings environment;
  Win32Launcher launcher;
  const auto command = vexmira::UserCopyCommand(line, module.ExecutablePath(),
                                                Narrow(GetCommandLineW()), registry, environment,
                                                launcher);
  if (!command) return false;
  SetEnvironmentVariableW(kHandedOverVariable, L"1");
  if (launcher.Start(*command, vexmira::ShowCommand::ShowNormal)) return true;
  SetEnvironmentVariableW(kHandedOverVariable, nullptr);
  reports.Report("start", "the user's own copy did not start (" + *command + "); this one runs");
  return false;
}

}  // namespace

#if defined(__GLIBCXX__)
// The runtime's default handler for an uncaught exception prints the type's
// demangled name to standard error, which a program without a console does not
// have; it links in the demangler and a printf, 45 KiB that made up a tenth of
// the program and a page block of its idle memory. Defining it here keeps the
// runtime's copy out of the link.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
#endif

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using namespace vexmira;
  using namespace vexmira::win32;

  // Before anything can load a library on demand.
  const std::vector<std::string> refused_protections = HardenProcess();
  Win32Reports reports;
  // The stored language, else the user's Windows language: chosen before the
  // first message, so that every window and message of the run speaks it.
  ResourceTextSource text_source(instance);
  Win32UserLanguages user_languages;
  Texts texts(text_source, reports);
  Win32Registry registry;
  Win32Module module;
  texts.Use(ChooseLanguage(SettingsStore(registry, module).Read(settings::kDefault, settings::kLanguage),
                           user_languages.Preferred()));
  const std::vector<std::string> arguments = ProgramArguments();
  Win32MessageBoxes message_boxes;
  const CommandLine line = ParseCommandLine(texts, arguments);
  // The user's own copy, when they have one, runs for them instead of the machine's.
  if (StartedUserCopyInstead(line, reports)) return kExitDone;
  // One copy per user session: a later start hands its command over and ends here.
  Win32SessionInstance session(reports);
  const StartChoice start = ChooseStart(texts, line, session, message_boxes, reports);
  if (!start.run_here) return start.exit_code;

  // The shell starts COM on this thread when it first needs it. (The process
  // query of the kill option has a thread and COM of its own.)
  ComOnDemand com;

  Win32Shell shell(&com);
  Win32Clipboard clipboard;
  Win32ProcessControl processes;
  Win32SystemHotkeys hotkeys;
  Win32FormBackend forms(reports, instance);
  Win32ProgramEnd program_end;
  Win32Launcher launcher;
  Win32PopupMenus popup_menus;
  Win32TrayIcons tray_icons(instance, {IDI_TRAY_DARK_TASKBAR, IDI_TRAY_LIGHT_TASKBAR});
  Win32WindowActivation activation;
  Win32FileDialogs file_dialogs;
  Win32EnvironmentStrings environment;
  Win32Files files;
  Win32Keyboard keyboard;
  Win32Clock clock;
  Win32KeyboardLayout keyboard_layout;
  Win32Timers timers(reports);
  // Later starts find the program's window by the session's names and hand it their commands.
  Win32ProgramWindows program_windows(
      reports, session.window_class(), session.window_title(),
      [&session](HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        return session.Message(window, message, wparam, lparam);
      });
  PlatformServices platform{registry,    module,     shell,         clipboard,    processes,
                            hotkeys,     forms,      message_boxes, program_end,  launcher,
                            popup_menus, tray_icons, activation,    file_dialogs, reports,
                            environment, message_boxes, files,      keyboard,     clock,
                            keyboard_layout, program_windows, timers,
                            [&reports] {
                              return std::make_unique<WinHttpRequests>(UserAgent(), reports);
                            },
                            user_languages, texts};

  Application app(platform);
  if (LogFileWanted(arguments, app.settings()) && !reports.WriteToFile(DefaultLogFile()))
    reports.Report("log", "the log file's folder cannot be made");
  for (const std::string& refusal : refused_protections) reports.Report("protection", refusal);
  // A benchmark times the start to the moment the hotkeys are registered.
  app.on_hotkeys_registered = SignalReadyIfAsked;
  try {
    app.Start();
  } catch (const std::exception& error) {
    reports.Report("start", error.what());
    message_boxes.Show(0, Fill(texts[TextId::StartFailed], {error.what()}), kProgramTitle);
    return 1;
  }
  session.Receive([&](const std::string& command) {
    if (!program_end.requested()) RunHandedCommand(app, activation, reports, command);
  });
  if (start.command) RunProgramCommand(app, activation, *start.command);
  // Every destructor runs after the loop: the windows go, then the log is closed.
  return RunMessageLoop();
}
