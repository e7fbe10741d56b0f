#pragma once

#include <string>
#include <vector>

#include "platform/environment_strings.h"
#include "platform/file_dialog.h"
#include "platform/form.h"
#include "policies/policies.h"
#include "platform/form_backend.h"
#include "platform/keyboard_layout.h"
#include "platform/message_box.h"
#include "platform/module.h"
#include "platform/registry.h"
#include "platform/report.h"
#include "configuration/configuration_window_layout.h"
#include "browsers/detected_browser.h"
#include "settings/settings_store.h"
#include "texts/texts.h"

namespace vexmira {

// What the configuration window needs of the program around it. The program
// supplies it, so this window never reaches up into the hotkeys or the tray.
class ConfigurationHost {
 public:
  virtual ~ConfigurationHost() = default;
  // Releases the hotkeys and registers them again from the store.
  virtual void ReregisterHotkeys() = 0;
  // Shows the window of the user's search engines.
  virtual void ShowEnginesWindow() = 0;
  // The hotkeys ("Ctrl+Alt+S") the last registration could not register.
  virtual std::vector<std::string> UnregisteredHotkeys() { return {}; }
  // The engines that offer suggestions, in the order the user sees them.
  struct SuggestionEngine {
    std::string name;
    std::string keyword;  // what the choice is stored as
  };
  virtual std::vector<SuggestionEngine> SuggestionEngines() { return {}; }
  // The organisation's policies in force.
  virtual const Policies& CurrentPolicies() { return NoPolicies(); }
  // The stored theme choice changed: the open windows take their new look.
  virtual void ThemeChanged() {}
  // The stored language changed: windows made from now on speak it.
  virtual void LanguageChanged() {}
};

struct ConfigurationServices {
  SettingsStore& settings;
  Registry& registry;
  Module& module;
  MessageBoxes& message_boxes;
  FileDialogs& file_dialogs;
  Reports& reports;
  KeyboardLayout& keyboard_layout;
  // The window's texts, in the user's language.
  const Texts& texts;
  // Expands %NAME% in the registry's browser commands; none: they are taken as written.
  const EnvironmentStrings* environment = nullptr;
};

// The configuration window: the browser (or following the default browser) and
// its window options, the three hotkey letters, whether the program starts with
// Windows, and the selection and history options. Loaded when first shown, then
// hidden rather than unloaded, so an edit left by Cancel is there next time.
class ConfigurationWindow {
 public:
  ConfigurationWindow(FormBackend& forms, ConfigurationServices& services,
                      ConfigurationHost& host);

  // Load, Show, Hide, id() and the controls. The close box acts as Cancel.
  FormOf<ConfigurationControl>& form() { return form_; }

  void OkClick();
  void CancelClick();
  // The user's engines changed: the choice of suggestions offers them as they are now.
  void EnginesChanged();
  // The policies were read again: what they set shows greyed with their value,
  // and what they no longer set shows the user's stored choice again.
  void PoliciesChanged();

 private:
  void LoadSteps();
  void BrowserListClick();
  void SelectClick();
  void LoadWithWindowsClick();
  void ShowWindowOptionsOfBrowser();
  void Message(const std::string& text);
  void WarnOfAltGrLetters();
  // The writes of OK, in the order they are made.
  class ChoiceWriter;
  void SaveStartWithWindows(ChoiceWriter& writer);
  void SaveBrowserAndLetters(ChoiceWriter& writer);
  void SaveSelectionAndHistory(ChoiceWriter& writer);
  void SaveSuggestionSource(ChoiceWriter& writer);
  void SaveTheme(ChoiceWriter& writer);
  void SaveLanguage(ChoiceWriter& writer);
  void ShowLanguages(const std::string& stored);
  // The hotkey ("Ctrl+Alt+S" as registered) in the words of the window's language.
  // What the policies set in this window.
  struct Locks {
    bool browser = false;
    bool start_with_windows = false;
    bool history = false;
    bool suggestions = false;
    bool user_engines = false;
    bool private_window = false;
    bool new_window = false;
    bool any() const {
      return browser || start_with_windows || history || suggestions || user_engines ||
             private_window || new_window;
    }
  };
  Locks LocksOf(const Policies& policies) const;
  void ShowPolicies();
  void ShowStoredChoicesNoLongerLocked(const Locks& now);
  void ShowSuggestionSources(const std::string& keyword);
  std::string ChosenSuggestionSource() const;

  ConfigurationServices& services_;
  ConfigurationHost& host_;
  FormOf<ConfigurationControl> form_;
  // The list's browsers, in the list's order.
  std::vector<DetectedBrowser> browsers_;
  // The drop-down's engines, after its first entry "(none)".
  std::vector<ConfigurationHost::SuggestionEngine> suggestion_engines_;
  // The language drop-down's entries after "Windows", by tag.
  std::vector<std::string> language_tags_;
  Locks locks_;
  // True while the window shows what a policy set: no click of the user's.
  bool showing_policies_ = false;
  // Following the default browser holds while the path box still shows this path.
  bool follow_default_ = false;
  std::string followed_path_;
};

}  // namespace vexmira
