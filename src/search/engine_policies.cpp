#include "search/engine_policies.h"

#include <string>

namespace vexmira {
namespace {

constexpr char kWhere[] = "policies";

}  // namespace

StoredEngines ParseOrgEngines(const std::vector<PolicyListEntry>& entries, Reports& reports) {
  StoredEngines org;
  for (const PolicyListEntry& entry : entries) {
    const std::string name = "Engines\\" + std::to_string(entry.number);
    ParsedEngineLine parsed = ParseEngineLine(entry.text);
    if (!parsed.engine) {
      reports.Report(kWhere, name + " skipped: " + parsed.error);
      continue;
    }
    UserEngine& engine = *parsed.engine;
    if (!parsed.dropped.empty())
      reports.Report(kWhere, name + ": " + parsed.dropped +
                                 "; the engine is kept without a suggestion address");
    if (const auto owner = KeywordOwner(engine.keyword, org.engines)) {
      reports.Report(kWhere, name + ": the keyword !" + engine.keyword + " is already used by " +
                                 *owner + "; the engine is kept without a keyword");
      engine.keyword.clear();
    }
    org.engines.push_back(std::move(engine));
    org.numbers.push_back(entry.number);
  }
  return org;
}

EngineTicks ParseDisabledEngines(std::string_view text, Reports& reports) {
  EngineTicks disabled{};
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t", at);
    if (start == text.npos) break;
    std::size_t end = text.find_first_of(" \t", start);
    if (end == text.npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    bool known = false;
    for (std::size_t i = 0; i < kEngineCount; ++i)
      if (SameKeyword(word, kFixedEngineKeywords[i])) disabled[i] = known = true;
    if (!known)
      reports.Report(kWhere, "DisabledEngines: \"" + std::string(word) +
                                 "\" is not the keyword of a built-in engine; ignored");
    at = end;
  }
  return disabled;
}

ActivePolicies InterpretPolicies(Policies values, Reports& reports) {
  ActivePolicies active;
  active.org_engines = ParseOrgEngines(values.engines, reports);
  if (values.disabled_engines)
    active.disabled = ParseDisabledEngines(*values.disabled_engines, reports);
  active.values = std::move(values);
  return active;
}

const ActivePolicies& NoActivePolicies() {
  static const ActivePolicies none;
  return none;
}

StoredEngines UsableUserEngines(StoredEngines user, const ActivePolicies& policies,
                                Reports& reports) {
  if (!policies.user_engines_allowed()) return {};
  for (UserEngine& engine : user.engines) {
    if (engine.keyword.empty()) continue;
    for (const UserEngine& org : policies.org_engines.engines)
      if (SameKeyword(engine.keyword, org.keyword)) {
        reports.Report(kWhere, engine.name + " loses its keyword !" + engine.keyword +
                                   " while the organisation's engine " + org.name + " has it");
        engine.keyword.clear();
        break;
      }
  }
  return user;
}

}  // namespace vexmira
