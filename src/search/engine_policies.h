#pragma once

#include <string_view>
#include <vector>

#include "platform/report.h"
#include "policies/policies.h"
#include "search/engine_store.h"
#include "search/search_engines.h"
#include "search/user_engine.h"

namespace vexmira {

// The policies in force and what they make of the engines, worked out once
// per read so that each problem is reported once.
struct ActivePolicies {
  Policies values;
  // The organisation's engines, each with the number of its "Engines" entry,
  // which also names its remembered tick ("org<n>").
  StoredEngines org_engines;
  // The fixed engines that are never searched.
  EngineTicks disabled{};
  bool user_engines_allowed() const { return values.allow_user_engines != false; }
};

ActivePolicies InterpretPolicies(Policies values, Reports& reports);

// No policy set.
const ActivePolicies& NoActivePolicies();

// The "Engines" entries read as engine lines (ParseEngineLine). An entry that
// does not parse is reported and skipped, the others kept in order; a keyword
// that a fixed engine or an earlier entry already has is reported and dropped,
// the engine kept without it; so is a suggestion template that fails its checks.
StoredEngines ParseOrgEngines(const std::vector<PolicyListEntry>& entries, Reports& reports);

// The fixed engines a "DisabledEngines" text names by keyword (kFixedEngineKeywords),
// separated by blanks, in any case. An unknown word is reported and ignored.
EngineTicks ParseDisabledEngines(std::string_view text, Reports& reports);

// The user's engines as the policies let them be used: none when they are not
// allowed; a keyword an organisation's engine has is dropped (reported) while
// that engine is there.
StoredEngines UsableUserEngines(StoredEngines user, const ActivePolicies& policies,
                                Reports& reports);

}  // namespace vexmira
