#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report.h"
#include "search/engine_keyword.h"
#include "search/search_engines.h"
#include "search/user_engine.h"

namespace vexmira {

// One browser argument: the address of one engine for one phrase.
struct SearchAddress {
  std::string engine_name;
  std::string argument;
  bool operator==(const SearchAddress&) const = default;
};

// A fixed engine's argument: the prefix and the encoded phrase in double quotes.
std::string FixedEngineArgument(std::size_t index, std::string_view phrase);

// The addresses Enter sends, in order. A phrase that starts with a keyword
// (see ParseKeyword) gives that one engine's address for the rest of the
// phrase, ticked or not. Otherwise: the ticked fixed engines in table order,
// then the ticked user engines in list order (an entry of engine_ticked that
// is missing counts as not ticked). User addresses are ExpandTemplate's output,
// one argument with no quotes. A fixed engine marked in `disabled` gives no
// address, ticked or named by its keyword.
std::vector<SearchAddress> BuildSearchAddresses(std::string_view phrase, const EngineTicks& ticked,
                                                const std::vector<UserEngine>& engines,
                                                const std::vector<bool>& engine_ticked,
                                                const EngineTicks& disabled = {});

// Every argument followed by one space: a browser start's argument string, and
// what the clipboard gets.
std::string JoinArguments(const std::vector<SearchAddress>& addresses);

// Windows' limit for a command line, in UTF-16 units, its terminating zero included.
inline constexpr std::size_t kCommandLineLimit = 32767;

// Text length in UTF-16 units (what Windows counts) of UTF-8 text.
std::size_t Utf16Length(std::string_view utf8);

struct CommandLineBatches {
  // The argument string of each browser start, in JoinArguments' form.
  std::vector<std::string> arguments;
  // For each start, the positions in `addresses` of what it sends.
  std::vector<std::vector<std::size_t>> members;
  // Positions in `addresses` of those that were not sent.
  std::vector<std::size_t> refused;
};

// Splits the addresses over as few browser starts as the order allows, so that
// each command line - the browser path in double quotes, one space, the
// argument string, and the terminating zero - stays within `limit` UTF-16 units.
// Every address goes out once, whole, in order; consecutive addresses fill a
// start before the next begins. An address too long for a command line on its
// own is not sent but reported through `reports` with its engine's name. No
// addresses at all give one empty argument string (the browser starts once,
// as it always did when nothing was ticked).
CommandLineBatches SplitIntoCommandLines(std::string_view browser_path,
                                         const std::vector<SearchAddress>& addresses,
                                         Reports& reports,
                                         std::size_t limit = kCommandLineLimit);

}  // namespace vexmira
