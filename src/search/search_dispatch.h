#pragma once

#include "texts/texts.h"
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/environment_strings.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/report.h"
#include "platform/shell.h"
#include "platform/types.h"
#include "search/engine_policies.h"
#include "search/search_engines.h"
#include "search/user_engine.h"
#include "settings/settings_store.h"

namespace vexmira {

struct SearchRequest {
  std::string phrase;
  EngineTicks ticked{};
  // The user's engines as the search window shows them (the organisation's
  // after them), and their ticks in the same order.
  std::vector<UserEngine> user_engines;
  std::vector<bool> user_ticked;
  bool kill_browser = false;
  WindowId owner = 0;
};

// What a search reaches outside the program.
struct SearchServices {
  SettingsStore& settings;
  Registry& registry;
  EnvironmentStrings& environment;
  ProcessControl& processes;
  Shell& shell;
  Clipboard& clipboard;
  Reports& reports;
  // The texts of the windows, in the user's language.
  const Texts& texts;
  // What an organisation has set; a search obeys it over the user's choices.
  const ActivePolicies& policies = NoActivePolicies();
};

struct SearchOutcome {
  // The browser that was asked to start, and whether every start of it succeeded.
  std::string browser;
  bool browser_started = false;
};

// One search: the addresses of the ticked engines (or of the keyword's one),
// the browser of this moment (the stored one, or the default browser when the
// user follows it), optionally its running processes ended and (for a few
// seconds at most) waited for, the browser started with the addresses and the window options' flags, as many times as
// Windows' command-line limit needs, and the addresses on the clipboard. Every
// step after building the addresses tolerates the failure of the one before.
// The policies hold over the request and the stored choices: a disabled fixed
// engine gives no address, the policy's browser and window options are used,
// and the browser is not ended when that is not allowed.
SearchOutcome DispatchSearch(const SearchRequest& request, SearchServices& services);

}  // namespace vexmira
