#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vexmira {

// One row of the engine table. The row order is the order of the browser's arguments,
// of the search window's check boxes and of the remembered ticks.
struct SearchEngine {
  std::string_view name;          // display name
  std::string_view caption;       // that check box's text
  std::string_view settings_key;  // key of the tick in section "remember"
  std::string_view prefix;        // address up to and including "="
};

inline constexpr std::size_t kEngineCount = 6;

inline constexpr std::array<SearchEngine, kEngineCount> kSearchEngines{{
    {"Google", "Google", "google", "https://www.google.com/search?q="},
    {"Yahoo", "Yahoo", "yahoo", "https://search.yahoo.com/search?p="},
    {"Bing", "Bing", "bing", "https://www.bing.com/search?q="},
    {"DuckDuckGo", "Duck Duck Go", "duckduckgo", "https://duckduckgo.com/?q="},
    {"Brave", "Brave", "brave", "https://search.brave.com/search?q="},
    {"Dogpile", "dogPile", "dogpile", "https://www.dogpile.com/serp?q="},
}};

using EngineTicks = std::array<bool, kEngineCount>;

// The phrase as it goes between the quotes: " \ % # & + and every control
// character become %XX (UTF-8, upper-case hex), so the phrase can neither end
// its quoted argument nor change the address; everything else stays as typed.
std::string EncodePhrase(std::string_view phrase);

}  // namespace vexmira
