#include "configuration/configuration_window.h"

#include <cctype>
#include <exception>
#include <vector>

#include "browsers/browser_choice.h"
#include "browsers/browser_discovery.h"
#include "browsers/browser_family.h"
#include "browsers/browser_window_options.h"
#include "configuration/altgr_letters.h"
#include "configuration/configuration_window_layout.h"
#include "platform/look.h"
#include "settings/machine_startup_entries.h"
#include "settings/number_text.h"
#include "settings/phrase_history.h"
#include "settings/settings_keys.h"
#include "texts/hotkey_names.h"
#include "settings/startup_entries.h"
#include "texts/language_choice.h"

namespace vexmira {
namespace {

using C = ConfigurationControl;
using T = TextId;


// Keywords are ASCII letters and digits, compared without case.
bool SameKeyword(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

ConfigurationWindow::ConfigurationWindow(FormBackend& forms, ConfigurationServices& services,
                                         ConfigurationHost& host)
    : services_(services), host_(host), form_(ConfigurationWindowSpec(services.texts), forms) {
  form_.OnDeclare([this] { return ConfigurationWindowSpec(services_.texts); });
  form_.OnLoad([this] { LoadSteps(); });
  form_.OnClick(C::BrowserList, [this] { BrowserListClick(); });
  form_.OnClick(C::SelectManually, [this] { SelectClick(); });
  form_.OnClick(C::LoadWithWindows, [this] { LoadWithWindowsClick(); });
  form_.OnChange(C::BrowserPath, [this] { ShowWindowOptionsOfBrowser(); });
  form_.OnClick(C::Ok, [this] { OkClick(); });
  form_.OnClick(C::Cancel, [this] { CancelClick(); });
  form_.OnClose([this] { CancelClick(); });
  form_.OnClick(C::Engines, [this] { host_.ShowEnginesWindow(); });
}

void ConfigurationWindow::LoadSteps() {
  form_.ClearEntries(C::BrowserList);
  browsers_ = DiscoverBrowsers(services_.registry, services_.reports, services_.environment);
  for (const DetectedBrowser& browser : browsers_)
    form_.AddEntry(C::BrowserList, BrowserListLabel(services_.texts, browser));

  form_.Hide();

  SettingsStore& store = services_.settings;
  // The box was clear when the window was made, so ticking it runs its click action now.
  const bool autoboot = WholeNumberOf(store.Read(settings::kStart, settings::kAutoboot, "0")) == 1;
  form_.SetValue(C::LoadWithWindows, autoboot ? 1 : 0);
  form_.SetText(C::SearchLetter, store.Read(settings::kDefault, settings::kKey, "S"));
  form_.SetText(C::SecondLetter, store.Read(settings::kDefault, settings::kKey2, "E"));
  form_.SetText(C::BrowserPath, store.Read(settings::kDefault, settings::kBrowser, ""));
  const BrowserChoice choice = ReadBrowserChoice(store);
  form_.SetValue(C::PrivateWindow, choice.options.private_window ? 1 : 0);
  form_.SetValue(C::NewWindow, choice.options.new_window ? 1 : 0);
  follow_default_ = choice.follow_default;
  followed_path_ = form_.Text(C::BrowserPath);
  // Following shows the default entry picked, with the path of today's default.
  if (follow_default_ && !browsers_.empty() && browsers_.front().is_default)
    form_.SetSelected(C::BrowserList, 0);
  ShowWindowOptionsOfBrowser();
  form_.SetText(C::SelectionLetter, store.Read(settings::kDefault, settings::kKey3, settings::kKey3Default));
  form_.SetValue(C::SelectionAtOnce,
                 store.Read(settings::kDefault, settings::kSelectionAtOnce) == "1" ? 1 : 0);
  form_.SetValue(C::RememberPhrases, PhraseHistory(store, services_.reports).enabled() ? 1 : 0);
  ShowSuggestionSources(store.Read(settings::kDefault, settings::kSuggestFrom));
  form_.ClearEntries(C::Appearance);
  const Texts& texts = services_.texts;
  for (const T look : {T::ConfigThemeSystem, T::ConfigThemeLight, T::ConfigThemeDark})
    form_.AddEntry(C::Appearance, texts[look]);
  form_.SetSelected(C::Appearance,
                    static_cast<int>(ThemeChoiceOf(store.Read(settings::kDefault, settings::kTheme))));
  ShowLanguages(store.Read(settings::kDefault, settings::kLanguage));
  locks_ = Locks{};
  ShowPolicies();
}

void ConfigurationWindow::PoliciesChanged() {
  if (form_.loaded()) ShowPolicies();
}

ConfigurationWindow::Locks ConfigurationWindow::LocksOf(const Policies& policies) const {
  Locks locks;
  locks.browser = policies.browser.has_value();
  locks.start_with_windows = policies.start_with_windows.has_value();
  locks.history = policies.keep_history == false;
  locks.suggestions = policies.suggestions == false || policies.suggestions_from.has_value();
  locks.user_engines = policies.allow_user_engines == false;
  locks.private_window = policies.private_window.has_value();
  locks.new_window = policies.new_window.has_value();
  return locks;
}

void ConfigurationWindow::ShowPolicies() {
  const Policies& policies = host_.CurrentPolicies();
  const Locks now = LocksOf(policies);
  showing_policies_ = true;
  ShowStoredChoicesNoLongerLocked(now);
  if (policies.browser) form_.SetText(C::BrowserPath, *policies.browser);
  if (policies.start_with_windows)
    form_.SetValue(C::LoadWithWindows, *policies.start_with_windows ? 1 : 0);
  if (now.history) form_.SetValue(C::RememberPhrases, 0);
  if (policies.suggestions == false)
    form_.SetSelected(C::SuggestionSource, 0);
  else if (policies.suggestions_from)
    ShowSuggestionSources(*policies.suggestions_from);
  for (const C control : {C::BrowserPath, C::BrowserList, C::SelectManually})
    form_.SetEnabled(control, !now.browser);
  form_.SetEnabled(C::LoadWithWindows, !now.start_with_windows);
  form_.SetEnabled(C::RememberPhrases, !now.history);
  form_.SetEnabled(C::SuggestionSource, !now.suggestions);
  form_.SetEnabled(C::Engines, !now.user_engines);
  ShowWindowOptionsOfBrowser();
  form_.SetText(C::PolicyNote, now.any() ? services_.texts[T::ConfigPolicyNote] : "");
  locks_ = now;
  showing_policies_ = false;
}

// A policy gone: the user's own choice, as stored, comes back.
void ConfigurationWindow::ShowStoredChoicesNoLongerLocked(const Locks& now) {
  SettingsStore& store = services_.settings;
  if (locks_.browser && !now.browser)
    form_.SetText(C::BrowserPath, store.Read(settings::kDefault, settings::kBrowser, ""));
  if (locks_.start_with_windows && !now.start_with_windows)
    form_.SetValue(C::LoadWithWindows,
                   WholeNumberOf(store.Read(settings::kStart, settings::kAutoboot, "0")) == 1 ? 1 : 0);
  if (locks_.history && !now.history)
    form_.SetValue(C::RememberPhrases, PhraseHistory(store, services_.reports).enabled() ? 1 : 0);
  if (locks_.suggestions && !now.suggestions)
    ShowSuggestionSources(store.Read(settings::kDefault, settings::kSuggestFrom));
  const BrowserChoice stored = ReadBrowserChoice(store);
  if (locks_.private_window && !now.private_window)
    form_.SetValue(C::PrivateWindow, stored.options.private_window ? 1 : 0);
  if (locks_.new_window && !now.new_window)
    form_.SetValue(C::NewWindow, stored.options.new_window ? 1 : 0);
}

// A keyword no engine has now (a removed engine, say) shows as "(none)".
void ConfigurationWindow::ShowSuggestionSources(const std::string& keyword) {
  suggestion_engines_ = host_.SuggestionEngines();
  form_.ClearEntries(C::SuggestionSource);
  form_.AddEntry(C::SuggestionSource, services_.texts[T::ConfigSuggestionsNone]);
  int chosen = 0;
  for (std::size_t i = 0; i < suggestion_engines_.size(); ++i) {
    form_.AddEntry(C::SuggestionSource, suggestion_engines_[i].name);
    if (!keyword.empty() && SameKeyword(suggestion_engines_[i].keyword, keyword))
      chosen = static_cast<int>(i) + 1;
  }
  form_.SetSelected(C::SuggestionSource, chosen);
}

std::string ConfigurationWindow::ChosenSuggestionSource() const {
  const int chosen = form_.Selected(C::SuggestionSource);
  if (chosen <= 0 || chosen > static_cast<int>(suggestion_engines_.size())) return "";
  return suggestion_engines_[static_cast<std::size_t>(chosen) - 1].keyword;
}

void ConfigurationWindow::EnginesChanged() {
  if (form_.loaded()) ShowSuggestionSources(ChosenSuggestionSource());
}

void ConfigurationWindow::BrowserListClick() {
  const int selected = form_.Selected(C::BrowserList);
  if (selected < 0 || selected >= static_cast<int>(browsers_.size())) return;
  const DetectedBrowser& browser = browsers_[static_cast<std::size_t>(selected)];
  form_.SetText(C::BrowserPath, browser.executable);
  follow_default_ = browser.is_default;
  followed_path_ = browser.executable;
  ShowWindowOptionsOfBrowser();
}

void ConfigurationWindow::ShowWindowOptionsOfBrowser() {
  const WindowOptionSupport support =
      SupportedWindowOptions(FamilyOfExecutable(form_.Text(C::BrowserPath)));
  const Policies& policies = host_.CurrentPolicies();
  const bool forced = policies.private_window || policies.new_window;
  if (policies.private_window) form_.SetValue(C::PrivateWindow, *policies.private_window ? 1 : 0);
  if (policies.new_window) form_.SetValue(C::NewWindow, *policies.new_window ? 1 : 0);
  form_.SetEnabled(C::PrivateWindow, support.private_window && !policies.private_window);
  form_.SetEnabled(C::NewWindow, support.new_window && !policies.new_window);
  // A greyed box keeps its tick: it counts again with a browser that honours it.
  const bool greyed = !support.private_window || !support.new_window;
  const Texts& texts = services_.texts;
  std::string reason;
  if (forced)
    reason = texts[T::ConfigSetByOrganisation];
  else if (greyed && support.reason)
    reason = Fill(texts[T::ConfigNotAvailable], {texts[*support.reason]});
  form_.SetText(C::WindowOptionsReason, reason);
}

void ConfigurationWindow::SelectClick() {
  OpenFileRequest request;
  request.owner = form_.id();
  request.title = services_.texts[T::ConfigSelectFileTitle];
  request.filter_label = services_.texts[T::ConfigExeFilter];
  request.filter_pattern = "*.exe";
  request.flags = open_file::kFileMustExist | open_file::kHideReadOnly;
  std::string failure;
  try {
    const OpenFileResult result = services_.file_dialogs.OpenFile(request);
    if (result.outcome == OpenFileOutcome::Cancelled) return;
    if (result.outcome == OpenFileOutcome::Failed) {
      failure = result.error;
    } else if (!result.path.empty()) {
      form_.SetText(C::BrowserPath, result.path);
      follow_default_ = false;
      ShowWindowOptionsOfBrowser();
      Message(GetFileName(result.path));
      return;
    } else {
      return;
    }
  } catch (const std::exception& error) {
    failure = error.what();
    services_.reports.Report("open-file dialog", failure);
  }
  Message(Fill(services_.texts[T::ConfigError], {failure}));
}

void ConfigurationWindow::LoadWithWindowsClick() {
  if (showing_policies_) return;  // the policy's value, not the user's click
  SettingsStore& store = services_.settings;
  const std::string path = StartupCheckBoxPath(services_.module.ExecutablePath());
  if (form_.Value(C::LoadWithWindows) == 1) {
    store.Save(settings::kStart, settings::kAutoboot, "1");
    EnableStartupEntry(services_.registry, path, kStartupValueName);
  } else {
    DisableStartupEntry(services_.registry, path, kStartupValueName);
    store.Save(settings::kStart, settings::kAutoboot, "0");
  }
}

void ConfigurationWindow::WarnOfAltGrLetters() {
  const std::string warning =
      AltGrWarning(services_.texts, services_.keyboard_layout,
                   {form_.Text(C::SearchLetter), form_.Text(C::SecondLetter),
                    form_.Text(C::SelectionLetter)});
  if (!warning.empty()) Message(warning);
}

// Tries every write it is given and names the ones that failed.
class ConfigurationWindow::ChoiceWriter {
 public:
  ChoiceWriter(SettingsStore& store, const Texts& texts) : store_(store), texts_(texts) {}
  void Save(const char* section, const char* key, const std::string& value, TextId what) {
    if (!store_.Save(section, key, value)) Failed(what);
  }
  void Failed(TextId what) { failed_.push_back(texts_[what]); }
  const std::vector<std::string>& failed() const { return failed_; }

 private:
  SettingsStore& store_;
  const Texts& texts_;
  std::vector<std::string> failed_;
};

void ConfigurationWindow::OkClick() {
  WarnOfAltGrLetters();
  ChoiceWriter writer(services_.settings, services_.texts);
  SaveStartWithWindows(writer);
  SaveBrowserAndLetters(writer);
  SaveSelectionAndHistory(writer);
  SaveSuggestionSource(writer);
  const std::string theme_before = services_.settings.Read(settings::kDefault, settings::kTheme);
  SaveTheme(writer);
  if (services_.settings.Read(settings::kDefault, settings::kTheme) != theme_before)
    host_.ThemeChanged();
  const std::string language_before = services_.settings.Read(settings::kDefault, settings::kLanguage);
  SaveLanguage(writer);
  const bool language_changed =
      services_.settings.Read(settings::kDefault, settings::kLanguage) != language_before;
  if (language_changed) host_.LanguageChanged();
  if (!writer.failed().empty()) {
    // The window stays open and the hotkeys stay as they are, so the user can try again.
    Message(Fill(services_.texts[T::ConfigNotSaved], {Joined(services_.texts, writer.failed())}));
    return;
  }
  host_.ReregisterHotkeys();
  std::vector<std::string> taken = host_.UnregisteredHotkeys();
  if (taken.empty())
    Message(services_.texts[T::ConfigSaved]);
  else
    Message(Fill(services_.texts[T::ConfigSavedButTaken], {ShownHotkeyNames(services_.texts, taken)}));
  form_.Hide();
  // The window lives for the whole run: made again, it speaks the new language.
  if (language_changed) form_.Unload();
}

void ConfigurationWindow::SaveStartWithWindows(ChoiceWriter& writer) {
  if (locks_.start_with_windows) return;  // the policy's, not the user's to save
  Registry& registry = services_.registry;
  if (form_.Value(C::LoadWithWindows) == 1) {
    writer.Save(settings::kStart, settings::kAutoboot, "1", T::ConfigWhatLoadWithWindows);
    if (!AddAppToStartup(registry, services_.module.ExecutablePath(), kStartupValueName))
      writer.Failed(T::ConfigWhatStartupEntry);
  } else {
    writer.Save(settings::kStart, settings::kAutoboot, "0", T::ConfigWhatLoadWithWindows);
    // No entry to remove is what was wanted, not a failure.
    if (!RemoveAppFromStartup(registry, kStartupValueName) &&
        HasAppInStartup(registry, kStartupValueName))
      writer.Failed(T::ConfigWhatStartupRemoval);
  }
}

void ConfigurationWindow::SaveBrowserAndLetters(ChoiceWriter& writer) {
  const std::string browser = form_.Text(C::BrowserPath);
  writer.Save(settings::kDefault, settings::kKey, form_.Text(C::SearchLetter),
              T::ConfigWhatSearchLetter);
  writer.Save(settings::kDefault, settings::kKey2, form_.Text(C::SecondLetter),
              T::ConfigWhatSecondLetter);
  // What a policy sets stays the policy's: the user's own choice waits in the store.
  if (!locks_.browser) {
    writer.Save(settings::kDefault, settings::kBrowser, browser, T::ConfigWhatBrowser);
    writer.Save(settings::kDefault, settings::kBrowserFileName, GetFileName(browser),
                T::ConfigWhatBrowserFileName);
    // Following the default holds only while the box shows the path its entry put there.
    const bool follow = follow_default_ && browser == followed_path_;
    writer.Save(settings::kDefault, settings::kFollowDefault, follow ? "1" : "0",
                T::ConfigWhatFollowDefault);
  }
  if (!locks_.private_window)
    writer.Save(settings::kDefault, settings::kPrivateWindow,
                form_.Value(C::PrivateWindow) == 1 ? "1" : "0", T::ConfigWhatPrivateWindow);
  if (!locks_.new_window)
    writer.Save(settings::kDefault, settings::kNewWindow,
                form_.Value(C::NewWindow) == 1 ? "1" : "0", T::ConfigWhatNewWindow);
  writer.Save(settings::kDefault, settings::kConfigured, "true", T::ConfigWhatConfigured);
  writer.Save(settings::kDefault, settings::kKey3, form_.Text(C::SelectionLetter),
              T::ConfigWhatSelectionLetter);
}

void ConfigurationWindow::SaveSelectionAndHistory(ChoiceWriter& writer) {
  writer.Save(settings::kDefault, settings::kSelectionAtOnce,
              form_.Value(C::SelectionAtOnce) == 1 ? "1" : "0",
              T::ConfigWhatSelectionAtOnce);
  if (locks_.history) return;
  const bool keep_history = form_.Value(C::RememberPhrases) == 1;
  writer.Save(settings::kDefault, settings::kKeepHistory, keep_history ? "1" : "0",
              T::ConfigWhatHistory);
  if (!keep_history) PhraseHistory(services_.settings, services_.reports).Clear();
}

void ConfigurationWindow::SaveSuggestionSource(ChoiceWriter& writer) {
  if (locks_.suggestions) return;
  const std::string keyword = ChosenSuggestionSource();
  // Someone who never chose suggestions gets no new value in the store.
  if (keyword.empty() && services_.settings.Find(settings::kDefault, settings::kSuggestFrom).presence ==
                             SettingsStore::Presence::Missing)
    return;
  writer.Save(settings::kDefault, settings::kSuggestFrom, keyword, T::ConfigWhatSuggestions);
}

void ConfigurationWindow::SaveTheme(ChoiceWriter& writer) {
  const int chosen = form_.Selected(C::Appearance);
  const ThemeChoice choice = chosen == static_cast<int>(ThemeChoice::Light)  ? ThemeChoice::Light
                             : chosen == static_cast<int>(ThemeChoice::Dark) ? ThemeChoice::Dark
                                                                             : ThemeChoice::System;
  SettingsStore& store = services_.settings;
  if (choice != ThemeChoice::System) {
    writer.Save(settings::kDefault, settings::kTheme, StoredTheme(choice), T::ConfigWhatAppearance);
    return;
  }
  // Following the system stores nothing; a stored text that already follows it stays.
  if (ThemeChoiceOf(store.Read(settings::kDefault, settings::kTheme)) == ThemeChoice::System) return;
  if (!store.Delete(settings::kDefault, settings::kTheme)) writer.Failed(T::ConfigWhatAppearance);
}

// Mirrors the appearance: "Windows" stores nothing, and a stored tag the
// program does not speak stays until the user picks a language.
void ConfigurationWindow::SaveLanguage(ChoiceWriter& writer) {
  const int chosen = form_.Selected(C::Language);
  SettingsStore& store = services_.settings;
  if (chosen > 0 && chosen <= static_cast<int>(language_tags_.size())) {
    writer.Save(settings::kDefault, settings::kLanguage,
                language_tags_[static_cast<std::size_t>(chosen) - 1], T::ConfigWhatLanguage);
    return;
  }
  if (FindLanguage(store.Read(settings::kDefault, settings::kLanguage)) == nullptr) return;
  if (!store.Delete(settings::kDefault, settings::kLanguage)) writer.Failed(T::ConfigWhatLanguage);
}

// The pseudo-locale is for checking the windows, not for users: it is offered
// only to whoever already chose it.
void ConfigurationWindow::ShowLanguages(const std::string& stored) {
  const Language* current = FindLanguage(stored);
  form_.ClearEntries(C::Language);
  form_.AddEntry(C::Language, services_.texts[T::ConfigLanguageWindows]);
  language_tags_.clear();
  int chosen = 0;
  for (const Language& language : Languages()) {
    const bool pseudo = &language == &Languages().back();
    if (pseudo && &language != current) continue;
    form_.AddEntry(C::Language, std::string(language.name));
    language_tags_.emplace_back(language.tag);
    if (&language == current) chosen = static_cast<int>(language_tags_.size());
  }
  form_.SetSelected(C::Language, chosen);
}


void ConfigurationWindow::CancelClick() {
  host_.ReregisterHotkeys();
  form_.Hide();
}

void ConfigurationWindow::Message(const std::string& text) {
  services_.message_boxes.Show(form_.id(), text);
}

}  // namespace vexmira
