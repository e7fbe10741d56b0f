#include "search/engine_store.h"

#include "settings/number_text.h"
#include "settings/settings_keys.h"

namespace vexmira {
namespace {

constexpr char kWhere[] = "search engines";
// Stale values past the end are removed up to this far; reading never goes there.
constexpr std::size_t kCleanupReach = 4 * kMaxUserEngines;

// Deletes section/key_of(first), key_of(first + 1), ... while they are there.
template <typename KeyOf>
void DeleteFrom(SettingsStore& store, const char* section, std::size_t first, KeyOf key_of) {
  for (std::size_t n = first; n <= kCleanupReach; ++n) {
    const std::string key = key_of(n);
    if (store.Find(section, key).presence == SettingsStore::Presence::Missing) break;
    store.Delete(section, key);
  }
}

}  // namespace

std::string EngineTickKey(std::size_t number, std::string_view prefix) {
  return std::string(prefix) + std::to_string(number);
}

StoredEngines LoadStoredEngines(const SettingsStore& store, Reports& reports) {
  StoredEngines stored_engines;
  std::vector<UserEngine>& engines = stored_engines.engines;
  for (std::size_t n = 1;; ++n) {
    const std::string key = std::to_string(n);
    const SettingsStore::Lookup stored = store.Find(settings::kEngines, key);
    if (stored.presence == SettingsStore::Presence::Missing) break;
    if (n > kMaxUserEngines) {
      reports.Report(kWhere, "more than " + std::to_string(kMaxUserEngines) +
                                 " engines are stored; value " + key +
                                 " and those after it are ignored");
      break;
    }
    if (stored.presence == SettingsStore::Presence::NotText) {
      reports.Report(kWhere, "value " + key + " skipped: it is not a text (REG_SZ) value");
      continue;
    }
    ParsedEngineLine parsed = ParseEngineLine(stored.text);
    if (!parsed.engine) {
      reports.Report(kWhere, "value " + key + " skipped: " + parsed.error);
      continue;
    }
    UserEngine& engine = *parsed.engine;
    if (!parsed.dropped.empty())
      reports.Report(kWhere, "value " + key + ": " + parsed.dropped +
                                 "; the engine is kept without a suggestion address");
    if (const auto owner = KeywordOwner(engine.keyword, engines)) {
      reports.Report(kWhere, "value " + key + ": the keyword !" + engine.keyword +
                                 " is already used by " + *owner +
                                 "; the engine is kept without a keyword");
      engine.keyword.clear();
    }
    engines.push_back(std::move(engine));
    stored_engines.numbers.push_back(n);
  }
  return stored_engines;
}

std::vector<UserEngine> LoadUserEngines(const SettingsStore& store, Reports& reports) {
  return LoadStoredEngines(store, reports).engines;
}

std::optional<EngineReason> UserEngineListReason(const std::vector<UserEngine>& engines) {
  if (engines.size() > kMaxUserEngines)
    return EngineReason{TextId::EngineReasonTooMany, {std::to_string(kMaxUserEngines)}};
  for (std::size_t i = 0; i < engines.size(); ++i) {
    if (auto reason = UserEngineReason(engines[i]))
      return EngineReason{TextId::EngineReasonOfEngine, {engines[i].name}, {std::move(*reason)}};
    // Only earlier entries, so each clash is named once, at its second use.
    const std::vector<UserEngine> earlier(engines.begin(), engines.begin() + i);
    if (auto owner = KeywordOwner(engines[i].keyword, earlier))
      return EngineReason{TextId::EngineReasonOfEngine,
                          {engines[i].name},
                          {{TextId::EngineReasonKeywordTaken, {engines[i].keyword, *owner}}}};
  }
  return std::nullopt;
}

std::optional<std::string> CheckUserEngineList(const std::vector<UserEngine>& engines) {
  return InEnglish(UserEngineListReason(engines));
}

std::optional<std::string> SaveUserEngines(SettingsStore& store,
                                           const std::vector<UserEngine>& engines) {
  return InEnglish(SaveUserEngineList(store, engines));
}

std::optional<EngineReason> SaveUserEngineList(SettingsStore& store,
                                               const std::vector<UserEngine>& engines) {
  if (auto reason = UserEngineListReason(engines))
    return EngineReason{TextId::EngineReasonListNotSaved, {}, {std::move(*reason)}};
  for (std::size_t i = 0; i < engines.size(); ++i) {
    const std::string key = std::to_string(i + 1);
    const std::string line = FormatEngineLine(engines[i]);
    const SettingsStore::Lookup stored = store.Find(settings::kEngines, key);
    if (stored.presence == SettingsStore::Presence::Text && stored.text == line) continue;
    if (!store.Save(settings::kEngines, key, line))
      return EngineReason{TextId::EngineReasonNotWritten, {key, engines[i].name}};
  }
  // Once "n+1" is gone the rest is out of reach of every reader.
  const std::string end = std::to_string(engines.size() + 1);
  if (!store.Delete(settings::kEngines, end))
    return EngineReason{TextId::EngineReasonNotRemoved, {end}};
  DeleteFrom(store, settings::kEngines, engines.size() + 2,
             [](std::size_t n) { return std::to_string(n); });
  DeleteFrom(store, settings::kRemember, engines.size() + 1,
             [](std::size_t n) { return EngineTickKey(n); });
  return std::nullopt;
}

std::vector<bool> RememberedEngineTicks(const SettingsStore& store,
                                        const std::vector<std::size_t>& numbers,
                                        std::string_view prefix) {
  std::vector<bool> ticks(numbers.size(), false);
  if (WholeNumberOf(store.Read(settings::kRemember, settings::kRememberFlag)) != 1) return ticks;
  for (std::size_t i = 0; i < numbers.size(); ++i)
    ticks[i] = WholeNumberOf(store.Read(settings::kRemember, EngineTickKey(numbers[i], prefix))) == 1;
  return ticks;
}

bool RememberEngineTicks(SettingsStore& store, const std::vector<std::size_t>& numbers,
                         const std::vector<bool>& ticks, bool remember,
                         std::string_view prefix) {
  if (!remember) return true;
  bool all = true;
  for (std::size_t i = 0; i < ticks.size() && i < numbers.size(); ++i)
    all = store.Save(settings::kRemember, EngineTickKey(numbers[i], prefix), ticks[i] ? "1" : "0") && all;
  return all;
}

}  // namespace vexmira
