#include "app/application.h"

#include "app/browser_warning.h"
#include "texts/hotkey_names.h"
#include "info/web_links.h"
#include "platform/form_face.h"
#include "platform/look.h"
#include "search/engine_store.h"
#include "settings/number_text.h"
#include "settings/phrase_history.h"
#include "settings/startup_entries.h"
#include "search/suggestion_sources.h"
#include "settings/settings_keys.h"
#include "texts/language_choice.h"

namespace vexmira {

Application::Application(PlatformServices& platform)
    : clipboard_(platform.clipboard),
      registry_(platform.registry),
      module_(platform.module),
      reports_(platform.reports),
      forms_(platform.forms),
      user_languages_(platform.user_languages),
      texts_(platform.texts),
      settings_(platform.registry, platform.module),
      window_(platform.program_windows, platform.program_end),
      search_services_{settings_,          platform.registry, platform.environment,
                       platform.processes, platform.shell,    platform.clipboard,
                       platform.reports,   platform.texts,    policies_},
      suggestion_services_{platform.timers, platform.reports, platform.make_web_requests},
      search_(platform.forms, search_services_, suggestion_services_,
              [&shell = platform.shell](WindowId owner) {
                OpenWebLink(shell, WebLink::Donation, owner);
              },
              [this](const std::string& browser) {
                const BrowserWarning warning = BrowserNotStartedWarning(
                    texts_, browser, policies_.values.browser.has_value());
                tray_.Warn(warning.title, warning.text);
              }),
      engines_services_{settings_,
                        platform.registry,
                        platform.environment,
                        platform.shell,
                        platform.message_boxes,
                        platform.questions,
                        platform.file_dialogs,
                        platform.files,
                        platform.reports,
                        platform.texts,
                        policies_},
      engines_(platform.forms, engines_services_),
      about_(platform.forms,
             {platform.registry, platform.launcher, platform.shell, platform.message_boxes,
              platform.texts, policies_.values}),
      support_(platform.forms, platform.shell, platform.texts),
      configuration_services_{settings_, platform.registry, platform.module,
                              platform.message_boxes, platform.file_dialogs, platform.reports,
                              platform.keyboard_layout, platform.texts, &platform.environment},
      configuration_(platform.forms, configuration_services_, *this),
      selection_search_(search_, settings_, platform.program_end,
                        {platform.clipboard, platform.keyboard, platform.clock, platform.timers,
                         platform.reports}),
      actions_(search_.form(), window_, platform.message_boxes, platform.shell, platform.module,
               platform.program_end, selection_search_, platform.texts),
      hotkeys_(settings_, platform.hotkeys, actions_, platform.reports),
      tray_({platform.tray_icons, platform.reports, platform.activation, platform.popup_menus,
             platform.shell, platform.program_end, platform.registry, platform.texts},
            TrayTargets()) {
  window_.OnMessage([this](std::uint32_t message, std::uintptr_t wparam, std::intptr_t) {
    return hotkeys_.Message(message, wparam);
  });
  window_.OnMessage([this](std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam) {
    return tray_.Message(message, wparam, lparam);
  });
  // The search window's boxes are made from the list: after a change it is made again.
  engines_.on_changed = [this] {
    search_.EnginesChanged();
    configuration_.EnginesChanged();
  };
  // Alt+I ends the program without unloading anything; the icon goes first.
  actions_.before_end = [this] { tray_.Delete(); };
  window_.OnSettingChanged([this](const std::string& area) {
    if (area == "Policy") ReadPolicies();
    // The app theme comes as "ImmersiveColorSet", high contrast with no name.
    if (area == "ImmersiveColorSet" || area.empty()) ApplyLook();
  });
  window_.OnSettingChanged([this](const std::string& area) { tray_.SettingChanged(area); });
}

void Application::ApplyLook() {
  forms_.SetLook(ChooseLook(ThemeChoiceOf(settings_.Read(settings::kDefault, settings::kTheme)),
                            SystemUsesLightApps(registry_), forms_.HighContrast()));
}

void Application::ApplyLanguage() {
  const Language& language = ChooseLanguage(settings_.Read(settings::kDefault, settings::kLanguage),
                                            user_languages_.Preferred());
  texts_.Use(language);
  forms_.SetFace(std::string(FormFaceFor(language.tag)));
}

void Application::LanguageChanged() {
  ApplyLanguage();
  // The search window is kept, not made at each showing: make it again.
  search_.EnginesChanged();
  tray_.LanguageChanged();
}

std::vector<std::string> Application::UnregisteredHotkeys() { return hotkeys_.unregistered(); }

void Application::ReadPolicies() {
  const Policies before = policies_.values;
  policies_ = InterpretPolicies(vexmira::ReadPolicies(registry_, reports_), reports_);
  if (policies_.values.keep_history == false) {
    PhraseHistory(settings_, reports_).Clear();
    search_.suggestions().HistoryChanged();
  }
  MatchStartWithWindows(before.start_with_windows);
  if (policies_.values != before) {
    search_.EnginesChanged();
    configuration_.PoliciesChanged();
    engines_.PoliciesChanged();
    about_.PoliciesChanged();
  }
}

// Forced by the policy; once the policy is gone, the user's own choice again.
void Application::MatchStartWithWindows(const std::optional<bool>& before) {
  std::optional<bool> wanted = policies_.values.start_with_windows;
  if (!wanted && !before) return;
  if (!wanted) wanted = WholeNumberOf(settings_.Read(settings::kStart, settings::kAutoboot)) == 1;
  if (*wanted) {
    if (!AddAppToStartup(registry_, module_.ExecutablePath(), kStartupValueName))
      reports_.Report("policies", "the start-with-Windows value could not be written");
  } else if (!RemoveAppFromStartup(registry_, kStartupValueName) &&
             HasAppInStartup(registry_, kStartupValueName)) {
    reports_.Report("policies", "the start-with-Windows value could not be removed");
  }
}

std::vector<ConfigurationHost::SuggestionEngine> Application::SuggestionEngines() {
  std::vector<SuggestionEngine> engines;
  const StoredEngines stored = LoadStoredEngines(settings_, search_services_.reports);
  for (const SuggestionSourceChoice& source : SuggestionSources(stored.engines))
    engines.push_back({source.name, source.keyword});
  return engines;
}

void Application::Start() {
  ApplyLanguage();
  ReadPolicies();
  ApplyLook();
  window_.Open();
  clipboard_.SetOwner(window_.id());
  hotkeys_.Register(window_.id());
  if (on_hotkeys_registered) on_hotkeys_registered();
  tray_.Add(window_.id());
  if (settings_.Read(settings::kDefault, settings::kConfigured) != "true")
    configuration_.form().Show();
  WarnOfTakenHotkeys();
}

// The balloon needs the icon, which comes after the hotkeys at start-up.
void Application::WarnOfTakenHotkeys() {
  const std::vector<std::string>& taken = hotkeys_.unregistered();
  if (taken.empty()) return;
  tray_.Warn(texts_[TextId::BalloonHotkeyTakenTitle],
             Fill(texts_[TextId::BalloonHotkeyTaken], {ShownHotkeyNames(texts_, taken)}));
}

TrayWindows Application::TrayTargets() {
  TrayWindows targets;
  targets.show_about = [this] { about_.form().Show(); };
  targets.show_search = [this] { search_.form().Show(); };
  targets.show_configuration = [this] { configuration_.form().Show(); };
  targets.show_support = [this] { support_.form().Show(); };
  targets.configuration_window = [this] { return configuration_.form().id(); };
  targets.unload_configuration = [this] { configuration_.form().Unload(); };
  targets.release_hotkeys = [this] { hotkeys_.Release(window_.id()); };
  targets.unload_about = [this] { about_.form().Unload(); };
  return targets;
}

}  // namespace vexmira
