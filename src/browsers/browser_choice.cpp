#include "browsers/browser_choice.h"

#include "settings/number_text.h"
#include "settings/settings_keys.h"

namespace vexmira {
namespace {

bool ReadFlag(const SettingsStore& store, const char* key) {
  return WholeNumberOf(store.Read(settings::kDefault, key, "0")) == 1;
}

}  // namespace

BrowserChoice ReadBrowserChoice(const SettingsStore& store) {
  return {ReadFlag(store, settings::kFollowDefault),
          {ReadFlag(store, settings::kPrivateWindow), ReadFlag(store, settings::kNewWindow)}};
}

}  // namespace vexmira
