#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/user_engine.h"

namespace vexmira {

// One engine: a row of kSearchEngines or an entry of the user's list.
struct EngineRef {
  enum class Kind { Fixed, User };
  Kind kind = Kind::Fixed;
  std::size_t index = 0;
  bool operator==(const EngineRef&) const = default;
};

// What a phrase asks for. `engine` is set when the phrase starts with a
// keyword; then only that engine searches, whatever is ticked, for `phrase`.
// Otherwise `engine` is empty and `phrase` is the whole phrase as typed.
struct KeywordChoice {
  std::optional<EngineRef> engine;
  std::string phrase;
  bool operator==(const KeywordChoice&) const = default;
};

// Reads a leading "!keyword": the phrase must start with "!" (no blank before
// it) and the keyword must end at a blank or at the end of the phrase. The
// keyword is compared case-insensitively with the fixed g y b d br dp and then
// with the user engines' keywords. The blanks after the keyword are dropped;
// the rest is the phrase as typed. "!g" alone or "!g " searches Google for
// the empty phrase. "!gfoo", "!w foo" with no engine "w", and "!" stay the
// whole phrase as typed (so DuckDuckGo's own bangs keep working). The keyword
// of a fixed engine marked in `disabled` answers as an unknown one does.
KeywordChoice ParseKeyword(std::string_view phrase, const std::vector<UserEngine>& engines,
                           const EngineTicks& disabled = {});

}  // namespace vexmira
