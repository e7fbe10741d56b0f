#include "browsers/browser_choice.h"

#include "settings/number_text.h"
#include "settings/settings_keys.h"

namespace vexmira {
namespace {

bool ReadFlag(const SettingsStore& store, const char* key) {
  return WholeNumberOf(store.Read(settings::kDefault, key, "0")) == 1;
}

bool SaveFlag(SettingsStore& store, const char* key, bool on) {
  return store.Save(settings::kDefault, key, on ? "1" : "0");
}

}  // namespace

BrowserChoice ReadBrowserChoice(const SettingsStore& store) {
  return {ReadFlag(store, settings::kFollowDefault),
          {ReadFlag(store, settings::kPrivateWindow), ReadFlag(store, settings::kNewWindow)}};
}

bool SaveBrowserChoice(SettingsStore& store, const BrowserChoice& choice) {
  bool saved = SaveFlag(store, settings::kFollowDefault, choice.follow_default);
  saved &= SaveFlag(store, settings::kPrivateWindow, choice.options.private_window);
  saved &= SaveFlag(store, settings::kNewWindow, choice.options.new_window);
  return saved;
}

bool SaveChosenBrowser(SettingsStore& store, const DetectedBrowser& browser) {
  bool saved = SaveFlag(store, settings::kFollowDefault, browser.is_default);
  saved &= store.Save(settings::kDefault, settings::kBrowser, browser.executable);
  saved &= store.Save(settings::kDefault, settings::kBrowserFileName,
                      BrowserImageName(browser.executable));
  return saved;
}

}  // namespace vexmira
