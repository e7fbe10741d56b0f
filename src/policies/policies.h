#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/report.h"

namespace vexmira {

// The policies in force, as read from the registry: a member is empty (or the
// list has no entries) when neither scope sets that policy or what is there
// was ignored. Only what the values say; what the program makes of them is
// decided where each is used.
struct PolicyListEntry {
  std::size_t number = 0;  // the value's name
  std::string text;
  bool operator==(const PolicyListEntry&) const = default;
};

struct Policies {
  std::vector<PolicyListEntry> engines;  // the "Engines" entries, in the order of their numbers
  std::optional<std::string> disabled_engines;
  std::optional<bool> allow_user_engines;
  std::optional<bool> suggestions;
  std::optional<std::string> suggestions_from;
  std::optional<std::string> browser;
  std::optional<bool> private_window;
  std::optional<bool> new_window;
  std::optional<bool> allow_kill_browser;
  std::optional<bool> keep_history;
  std::optional<bool> start_with_windows;

  // The names of the policies that are set, in the order of kPolicies.
  std::vector<std::string> SetNames() const;
  bool operator==(const Policies&) const = default;
};

// No policy set, for those who are given none.
const Policies& NoPolicies();

// A text policy whose data needs more bytes than this is ignored: no path,
// keyword list or address an administrator means comes near it.
inline constexpr std::size_t kMaxPolicyTextBytes = 32 * 1024;
// At most this many "Engines" entries are read, as many as a user may add.
inline constexpr std::size_t kMaxPolicyEngines = 64;

// Reads every policy of kPolicies from HKEY_LOCAL_MACHINE\<kPolicyKey> and
// HKEY_CURRENT_USER\<kPolicyKey>, opened for reading only; for each one the
// machine's value wins when it is usable. A flag is a REG_DWORD holding 0 or 1;
// a text a REG_SZ of at most kMaxPolicyTextBytes. A list is the subkey's values
// "1", "2", ... up to the first number missing, each a REG_SZ, at most
// kMaxPolicyEngines; the list of a scope counts when it has a usable entry,
// and then the other scope's list is not read into it. Anything of another
// type, size or range is reported and read as not set.
Policies ReadPolicies(Registry& registry, Reports& reports);

}  // namespace vexmira
