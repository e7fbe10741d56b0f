#include "browsers/search_browser.h"

#include "browsers/browser_choice.h"
#include "browsers/default_browser.h"
#include "platform/text.h"
#include "settings/settings_keys.h"

namespace vexmira {

SearchBrowser ResolveSearchBrowser(const SettingsStore& store, Registry& registry,
                                   Reports& reports, const EnvironmentStrings* environment,
                                   const std::optional<std::string>& forced) {
  const bool follow_default =
      forced ? ToUpper(*forced) == "DEFAULT" : ReadBrowserChoice(store).follow_default;
  if (follow_default) {
    if (const auto found = FindDefaultBrowser(registry, reports, environment))
      return {found->executable, found->family, BrowserImageName(found->executable)};
    reports.Report("search", "no usable default browser; using the stored one");
  } else if (forced) {
    return {*forced, FamilyOfExecutable(*forced), BrowserImageName(*forced)};
  }
  std::string executable = store.Read(settings::kDefault, settings::kBrowser);
  const BrowserFamily family = FamilyOfExecutable(executable);
  return {std::move(executable), family, store.Read(settings::kDefault, settings::kBrowserFileName)};
}

}  // namespace vexmira
