#include "search/search_addresses.h"

namespace vexmira {

std::string FixedEngineArgument(std::size_t index, std::string_view phrase) {
  return std::string(kSearchEngines[index].prefix) + "\"" + EncodePhrase(phrase) + "\"";
}

std::vector<SearchAddress> BuildSearchAddresses(std::string_view phrase, const EngineTicks& ticked,
                                                const std::vector<UserEngine>& engines,
                                                const std::vector<bool>& engine_ticked,
                                                const EngineTicks& disabled) {
  const auto fixed = [&](std::size_t i, std::string_view text) {
    return SearchAddress{std::string(kSearchEngines[i].name), FixedEngineArgument(i, text)};
  };
  const auto user = [&](std::size_t i, std::string_view text) {
    return SearchAddress{engines[i].name, ExpandTemplate(engines[i].url_template, text)};
  };

  std::vector<SearchAddress> addresses;
  const KeywordChoice choice = ParseKeyword(phrase, engines, disabled);
  if (choice.engine) {
    addresses.push_back(choice.engine->kind == EngineRef::Kind::Fixed
                            ? fixed(choice.engine->index, choice.phrase)
                            : user(choice.engine->index, choice.phrase));
    return addresses;
  }
  for (std::size_t i = 0; i < kEngineCount; ++i)
    if (ticked[i] && !disabled[i]) addresses.push_back(fixed(i, phrase));
  for (std::size_t i = 0; i < engines.size() && i < engine_ticked.size(); ++i)
    if (engine_ticked[i]) addresses.push_back(user(i, phrase));
  return addresses;
}

std::string JoinArguments(const std::vector<SearchAddress>& addresses) {
  std::string joined;
  for (const SearchAddress& address : addresses) {
    joined += address.argument;
    joined += ' ';
  }
  return joined;
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (const char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    units += c >= 0xF0 ? 2 : 1;        // four-byte sequences are surrogate pairs
  }
  return units;
}

CommandLineBatches SplitIntoCommandLines(std::string_view browser_path,
                                         const std::vector<SearchAddress>& addresses,
                                         Reports& reports, std::size_t limit) {
  // "path" + one space + the terminating zero.
  const std::size_t fixed_part = Utf16Length(browser_path) + 4;
  const std::size_t room = limit > fixed_part ? limit - fixed_part : 0;

  CommandLineBatches batches;
  std::string current;
  std::vector<std::size_t> current_members;
  std::size_t current_units = 0;
  bool open = false;
  for (std::size_t i = 0; i < addresses.size(); ++i) {
    const std::size_t units = Utf16Length(addresses[i].argument) + 1;  // with its space
    if (units > room) {
      batches.refused.push_back(i);
      reports.Report("search", "the address for " + addresses[i].engine_name + " is " +
                                   std::to_string(units - 1) +
                                   " characters, too long for a command line; it was not sent");
      continue;
    }
    if (open && current_units + units > room) {
      batches.arguments.push_back(std::move(current));
      batches.members.push_back(std::move(current_members));
      current.clear();
      current_members.clear();
      current_units = 0;
    }
    current_members.push_back(i);
    current += addresses[i].argument;
    current += ' ';
    current_units += units;
    open = true;
  }
  if (open || addresses.empty()) {
    batches.arguments.push_back(std::move(current));
    batches.members.push_back(std::move(current_members));
  }
  return batches;
}

}  // namespace vexmira
