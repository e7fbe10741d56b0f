#include "browsers/registered_executable.h"

#include "platform/registry_text.h"
#include "browsers/browser_command.h"

namespace vexmira {
namespace {

// Room for the longest accepted command, its terminating zero and one unit
// more, so that "one too long" reads as too long rather than as too large.
constexpr std::size_t kMaxValueBytes = (kMaxCommandLength + 2) * 2;

RegisteredExecutable Refused(std::string problem) {
  return {RegisteredExecutable::Status::Refused, {}, std::move(problem)};
}

}  // namespace

std::string RegistryPathText(RegistryRoot root, const std::string& path) {
  switch (root) {
    case RegistryRoot::LocalMachine: return "HKLM\\" + path;
    case RegistryRoot::ClassesRoot: return "HKCR\\" + path;
    case RegistryRoot::CurrentUser: break;
  }
  return "HKCU\\" + path;
}

RegisteredExecutable ReadRegisteredExecutable(Registry& registry, RegistryRoot root,
                                              const std::string& path,
                                              const EnvironmentStrings* environment) {
  const auto key = registry.Open(root, path, reg::kRead);
  if (!key) return {};
  const QueryResult result = key->Query("", kMaxValueBytes);
  if (result.status == QueryStatus::Missing) return {};
  if (result.status == QueryStatus::TooLarge) return Refused("too long");
  if (result.status != QueryStatus::Ok) return Refused("unreadable");
  const std::uint32_t type = result.value.type;
  if (type != reg::kSz && type != reg::kExpandSz) return Refused("not a text value");

  std::string command = StringFromRegistryData(result.value.data);
  if (type == reg::kExpandSz) {
    if (environment == nullptr) return Refused("holds variables and nothing expands them");
    std::optional<std::string> expanded = environment->Expand(command);
    if (!expanded) return Refused("its variables did not expand");
    command = std::move(*expanded);
  }
  ParsedCommand parsed = ParseBrowserCommand(command);
  if (parsed.executable.empty()) return Refused(std::move(parsed.problem));
  if (type == reg::kExpandSz && parsed.executable.find('%') != std::string::npos)
    return Refused("a variable that did not expand");
  return {RegisteredExecutable::Status::Found, std::move(parsed.executable), {}};
}

}  // namespace vexmira
