#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report.h"
#include "search/user_engine.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

namespace vexmira {

// The user's engines live in the settings store, section "engines", values
// "1", "2", ... each FormatEngineLine's text; their ticks in section
// "remember", keys "engine1", "engine2", ... ("1" or "0"); an organisation's
// engines' ticks are kept the same way under "org1", "org2", ...

// The engines as loaded, each with the number it is stored under, which also
// names its tick: an entry skipped on the way leaves a gap in the numbers, and
// no tick moves onto another engine.
struct StoredEngines {
  std::vector<UserEngine> engines;
  std::vector<std::size_t> numbers;  // one per engine, rising
};

// Reads "1", "2", ... up to the first number that is missing, at most
// kMaxUserEngines of them. A value that is not a text or does not parse is
// skipped and reported with its number and reason; the others are kept in
// order. A keyword already taken (by a fixed engine or an earlier entry) is
// reported and dropped, the engine kept without it; so is a suggestion
// template that fails its checks. Values past the limit are
// reported once and ignored.
StoredEngines LoadStoredEngines(const SettingsStore& store, Reports& reports);
// The same engines without their numbers.
std::vector<UserEngine> LoadUserEngines(const SettingsStore& store, Reports& reports);

// Writes the whole list as values "1".."n" (a value that already holds the
// same text is left alone), then deletes "n+1" onwards and the ticks
// "engine<n+1>" onwards. Nothing is written when the list itself is not valid
// (too long, an invalid entry, a keyword used twice or taken by a fixed
// engine). Nothing when all went well, otherwise what went wrong; after a
// failed write the store may hold part of the new list, and saving again
// completes it.
std::optional<EngineReason> SaveUserEngineList(SettingsStore& store,
                                               const std::vector<UserEngine>& engines);
// The same, what went wrong in English.
std::optional<std::string> SaveUserEngines(SettingsStore& store,
                                           const std::vector<UserEngine>& engines);

// The reason the list cannot be saved, or nothing; see SaveUserEngines.
std::optional<EngineReason> UserEngineListReason(const std::vector<UserEngine>& engines);
std::optional<std::string> CheckUserEngineList(const std::vector<UserEngine>& engines);

// The remembered ticks of the engines stored under `numbers`, one each, under
// the rule of the six: only when the stored "remember" choice reads as 1; a
// tick is a stored 1, anything else (missing included) is clear. Without
// "remember" all are clear.
std::vector<bool> RememberedEngineTicks(const SettingsStore& store,
                                        const std::vector<std::size_t>& numbers,
                                        std::string_view prefix = settings::kEngineTickPrefix);

// Stores ticks[i] as "engine<numbers[i]>", "1" or "0", when `remember` is set
// (the search window's box), and nothing otherwise. True when every tick was
// written or nothing had to be.
bool RememberEngineTicks(SettingsStore& store, const std::vector<std::size_t>& numbers,
                         const std::vector<bool>& ticks, bool remember,
                         std::string_view prefix = settings::kEngineTickPrefix);

// "engine<n>" (or another prefix), n counted from 1.
std::string EngineTickKey(std::size_t number,
                          std::string_view prefix = settings::kEngineTickPrefix);

}  // namespace vexmira
