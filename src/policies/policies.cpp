#include "policies/policies.h"

#include <cstdint>
#include <string_view>

#include "platform/registry_text.h"
#include "policies/policy_table.h"

namespace vexmira {
namespace {

constexpr char kWhere[] = "policies";

using FlagMember = std::optional<bool> Policies::*;
using TextMember = std::optional<std::string> Policies::*;

// Where each policy of kPolicies is kept; a name missing here is a list.
struct Slot {
  std::string_view name;
  FlagMember flag = nullptr;
  TextMember text = nullptr;
};

constexpr Slot kSlots[] = {
    {"DisabledEngines", nullptr, &Policies::disabled_engines},
    {"AllowUserEngines", &Policies::allow_user_engines, nullptr},
    {"Suggestions", &Policies::suggestions, nullptr},
    {"SuggestionsFrom", nullptr, &Policies::suggestions_from},
    {"Browser", nullptr, &Policies::browser},
    {"PrivateWindow", &Policies::private_window, nullptr},
    {"NewWindow", &Policies::new_window, nullptr},
    {"AllowKillBrowser", &Policies::allow_kill_browser, nullptr},
    {"KeepHistory", &Policies::keep_history, nullptr},
    {"StartWithWindows", &Policies::start_with_windows, nullptr},
};

const Slot* SlotOf(std::string_view name) {
  for (const Slot& slot : kSlots)
    if (slot.name == name) return &slot;
  return nullptr;
}

std::string ScopeName(RegistryRoot root) {
  return root == RegistryRoot::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

class ScopeReader {
 public:
  ScopeReader(RegistryRoot root, Reports& reports) : root_(root), reports_(reports) {}

  void Ignored(std::string_view name, std::string_view why) {
    reports_.Report(kWhere, ScopeName(root_) + " " + std::string(name) + " ignored: " +
                                std::string(why));
  }

  std::optional<bool> Flag(RegistryKey& key, std::string_view name) {
    const QueryResult found = key.Query(std::string(name), 16);
    if (found.status == QueryStatus::Missing) return std::nullopt;
    if (found.status != QueryStatus::Ok || found.value.type != reg::kDword ||
        found.value.data.size() != 4) {
      Ignored(name, "not a REG_DWORD");
      return std::nullopt;
    }
    const std::vector<std::uint8_t>& d = found.value.data;
    const std::uint32_t number = d[0] | d[1] << 8 | d[2] << 16 | static_cast<std::uint32_t>(d[3]) << 24;
    if (number > 1) {
      Ignored(name, std::to_string(number) + " is neither 0 nor 1");
      return std::nullopt;
    }
    return number == 1;
  }

  // `shown` names the value in a report, when not `name` alone.
  std::optional<std::string> Text(RegistryKey& key, std::string_view name,
                                  std::string_view shown = {}) {
    if (shown.empty()) shown = name;
    const QueryResult found = key.Query(std::string(name), kMaxPolicyTextBytes);
    if (found.status == QueryStatus::Missing) return std::nullopt;
    if (found.status == QueryStatus::TooLarge) {
      Ignored(shown, "longer than " + std::to_string(kMaxPolicyTextBytes) + " bytes");
      return std::nullopt;
    }
    if (found.status != QueryStatus::Ok || found.value.type != reg::kSz) {
      Ignored(shown, "not a REG_SZ");
      return std::nullopt;
    }
    std::string text = StringFromRegistryData(found.value.data);
    if (text.find_first_not_of(" \t") == std::string::npos) {
      Ignored(shown, "empty");
      return std::nullopt;
    }
    return text;
  }

  std::vector<PolicyListEntry> List(Registry& registry, std::string_view name) {
    std::vector<PolicyListEntry> lines;
    const auto key =
        registry.Open(root_, std::string(kPolicyKey) + "\\" + std::string(name), reg::kRead);
    if (!key) return lines;
    for (std::size_t n = 1;; ++n) {
      const std::string entry = std::string(name) + "\\" + std::to_string(n);
      if (n > kMaxPolicyEngines) {
        if (key->Query(std::to_string(n), 0).status != QueryStatus::Missing)
          Ignored(entry, "more than " + std::to_string(kMaxPolicyEngines) +
                             " entries; it and those after it are not read");
        break;
      }
      const std::optional<std::string> line = Text(*key, std::to_string(n), entry);
      if (!line) {
        if (key->Query(std::to_string(n), 0).status == QueryStatus::Missing) break;
        continue;  // reported by Text
      }
      lines.push_back({n, *line});
    }
    return lines;
  }

 private:
  RegistryRoot root_;
  Reports& reports_;
};

Policies ReadScope(Registry& registry, RegistryRoot root, Reports& reports) {
  Policies policies;
  const auto key = registry.Open(root, std::string(kPolicyKey), reg::kRead);
  if (!key) return policies;
  ScopeReader reader(root, reports);
  for (const PolicySpec& spec : kPolicies) {
    if (spec.kind == PolicyKind::List) {
      policies.engines = reader.List(registry, spec.name);
      continue;
    }
    const Slot* slot = SlotOf(spec.name);
    if (!slot) continue;
    if (spec.kind == PolicyKind::Flag) policies.*(slot->flag) = reader.Flag(*key, spec.name);
    if (spec.kind == PolicyKind::Text) policies.*(slot->text) = reader.Text(*key, spec.name);
  }
  return policies;
}

Policies Merge(const Policies& machine, const Policies& user) {
  Policies merged = machine;
  if (merged.engines.empty()) merged.engines = user.engines;
  for (const Slot& slot : kSlots) {
    if (slot.flag && !(merged.*(slot.flag))) merged.*(slot.flag) = user.*(slot.flag);
    if (slot.text && !(merged.*(slot.text))) merged.*(slot.text) = user.*(slot.text);
  }
  return merged;
}

}  // namespace

std::vector<std::string> Policies::SetNames() const {
  std::vector<std::string> names;
  for (const PolicySpec& spec : kPolicies) {
    const Slot* slot = SlotOf(spec.name);
    const bool set = !slot                ? !engines.empty()
                     : slot->flag != nullptr ? (this->*(slot->flag)).has_value()
                                          : (this->*(slot->text)).has_value();
    if (set) names.emplace_back(spec.name);
  }
  return names;
}

const Policies& NoPolicies() {
  static const Policies none;
  return none;
}

Policies ReadPolicies(Registry& registry, Reports& reports) {
  // In this order, so that the log reads the machine's problems first.
  const Policies machine = ReadScope(registry, RegistryRoot::LocalMachine, reports);
  const Policies user = ReadScope(registry, RegistryRoot::CurrentUser, reports);
  return Merge(machine, user);
}

}  // namespace vexmira
