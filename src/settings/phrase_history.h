#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/report.h"
#include "policies/policies.h"
#include "settings/settings_store.h"

namespace vexmira {

inline constexpr std::size_t kHistoryLimit = 20;

// The last phrases searched for, newest first, in the section "history" as
// values "1" to "20". On unless the user turned it off ("keephistory" "0"),
// and off whenever the organisation's KeepHistory is 0.
class PhraseHistory {
 public:
  // `policies` is looked at on every call, so a policy read again holds at once.
  PhraseHistory(SettingsStore& settings, Reports& reports,
                const Policies& policies = NoPolicies());

  bool enabled() const;
  // The stored phrases, newest first; values that are not text are reported and skipped.
  std::vector<std::string> Phrases() const;
  // Puts the phrase first; nothing when it is empty, already the newest, or the
  // history is off. The oldest beyond the limit is dropped.
  void Add(const std::string& phrase);
  // Takes every copy of the phrase out; the newer ones keep their order. False
  // (and reported) when the store refused a change.
  bool Remove(const std::string& phrase);
  // Removes every stored phrase.
  void Clear();

 private:
  SettingsStore& settings_;
  Reports& reports_;
  const Policies& policies_;
};

// Up and Down through the history in a text box: Up goes to older phrases,
// Down back towards what was typed before the first Up.
class HistoryWalk {
 public:
  // Starts again from the box's own text; the phrases are taken at the next Up.
  void Reset() { position_ = -1; phrases_.clear(); }
  // The text to show for Up, or nothing at the oldest phrase.
  std::optional<std::string> Older(const std::string& shown, const PhraseHistory& history);
  // The text to show for Down (at the end, what was typed), or nothing when already there.
  std::optional<std::string> Newer();

 private:
  std::vector<std::string> phrases_;
  int position_ = -1;  // -1: the typed text
  std::string typed_;
};

}  // namespace vexmira
