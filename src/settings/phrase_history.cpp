#include "settings/phrase_history.h"

#include "settings/settings_keys.h"

namespace vexmira {

PhraseHistory::PhraseHistory(SettingsStore& settings, Reports& reports, const Policies& policies)
    : settings_(settings), reports_(reports), policies_(policies) {}

bool PhraseHistory::enabled() const {
  // A 1 leaves the choice to the user: a policy never keeps what the user would not.
  if (policies_.keep_history == false) return false;
  return settings_.Read(settings::kDefault, settings::kKeepHistory) != "0";
}

std::vector<std::string> PhraseHistory::Phrases() const {
  std::vector<std::string> phrases;
  if (!enabled()) return phrases;
  for (std::size_t i = 1; i <= kHistoryLimit; ++i) {
    const SettingsStore::Lookup found = settings_.Find(settings::kHistory, std::to_string(i));
    if (found.presence == SettingsStore::Presence::NotText)
      reports_.Report("history", "value " + std::to_string(i) + " is not text; skipped");
    if (found.presence == SettingsStore::Presence::Text && !found.text.empty())
      phrases.push_back(found.text);
  }
  return phrases;
}

void PhraseHistory::Add(const std::string& phrase) {
  if (phrase.empty() || !enabled()) return;
  std::vector<std::string> phrases = Phrases();
  if (!phrases.empty() && phrases.front() == phrase) return;
  phrases.insert(phrases.begin(), phrase);
  if (phrases.size() > kHistoryLimit) phrases.resize(kHistoryLimit);
  for (std::size_t i = 0; i < phrases.size(); ++i)
    if (!settings_.Save(settings::kHistory, std::to_string(i + 1), phrases[i])) {
      reports_.Report("history", "the phrase history could not be stored");
      return;
    }
}

bool PhraseHistory::Remove(const std::string& phrase) {
  std::vector<std::string> phrases = Phrases();
  const auto kept = std::erase(phrases, phrase);
  if (kept == 0) return true;
  // The rest move up, so that the values stay 1 to n without a gap.
  for (std::size_t i = 0; i < kHistoryLimit; ++i) {
    const std::string key = std::to_string(i + 1);
    const bool done = i < phrases.size() ? settings_.Save(settings::kHistory, key, phrases[i])
                                         : settings_.Delete(settings::kHistory, key);
    if (!done) {
      reports_.Report("history", "the phrase could not be removed from the history");
      return false;
    }
  }
  return true;
}

void PhraseHistory::Clear() {
  for (std::size_t i = 1; i <= kHistoryLimit; ++i)
    if (!settings_.Delete(settings::kHistory, std::to_string(i)))
      reports_.Report("history", "value " + std::to_string(i) + " could not be removed");
}

std::optional<std::string> HistoryWalk::Older(const std::string& shown,
                                              const PhraseHistory& history) {
  if (position_ < 0) {
    phrases_ = history.Phrases();
    typed_ = shown;
  }
  if (position_ + 1 >= static_cast<int>(phrases_.size())) return std::nullopt;
  ++position_;
  return phrases_[static_cast<std::size_t>(position_)];
}

std::optional<std::string> HistoryWalk::Newer() {
  if (position_ < 0) return std::nullopt;
  --position_;
  if (position_ < 0) return typed_;
  return phrases_[static_cast<std::size_t>(position_)];
}

}  // namespace vexmira
