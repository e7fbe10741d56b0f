#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/form_declaration.h"
#include "texts/texts.h"

namespace vexmira {

// The declaration of the search window: caption, size and every control.
// Each user engine gets a check box captioned with its name, six to a row in
// the columns of the six, in rows below them; the controls below move down and
// the window grows by those rows only. With no names it is the plain window.
FormSpec SearchWindowSpec(const Texts& texts,
                          const std::vector<std::string>& user_engine_names = {});

// Height of one row of user engine boxes.
inline constexpr int kUserEngineRowHeight = 360;

// The search window's controls, in the rows of its declaration. The engine
// boxes follow the engine table.
enum class SearchControl {
  Heading,
  Phrase,
  Go,
  Google,
  Yahoo,
  Bing,
  DuckDuckGo,
  Brave,
  Dogpile,
  KillBrowser,
  Remember,
  CounterLabel,
  Counter,
  TimesLabel,
  DonationLabel,
  Donation,
  PolicyNote,
  // The user engines' boxes follow, one per engine in list order (UserEngineBox).
  FirstUserEngine,
};

// The check box of the engine in that row of the engine table.
constexpr SearchControl EngineBox(std::size_t engine) {
  return static_cast<SearchControl>(static_cast<std::size_t>(SearchControl::Google) + engine);
}

// The check box of the user engine at that place in the list.
constexpr SearchControl UserEngineBox(std::size_t engine) {
  return static_cast<SearchControl>(static_cast<std::size_t>(SearchControl::FirstUserEngine) +
                                    engine);
}

}  // namespace vexmira
