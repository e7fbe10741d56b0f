#pragma once

#include <optional>
#include <string>

#include "platform/environment_strings.h"
#include "platform/registry.h"
#include "platform/report.h"
#include "browsers/browser_family.h"
#include "settings/settings_store.h"

namespace vexmira {

// The browser one search starts, and whose processes the kill option ends.
struct SearchBrowser {
  std::string executable;
  BrowserFamily family = BrowserFamily::Unknown;
  std::string image_name;
};

// Resolved at the moment of the search. When following the default browser,
// the default of that moment; when there is none usable (reported), or when
// not following, the stored path and image name as they always were.
// A `forced` browser (an organisation's) replaces the stored choice: a path,
// or "default" (any case) for the default browser of the moment.
SearchBrowser ResolveSearchBrowser(const SettingsStore& store, Registry& registry,
                                   Reports& reports, const EnvironmentStrings* environment,
                                   const std::optional<std::string>& forced = std::nullopt);

}  // namespace vexmira
