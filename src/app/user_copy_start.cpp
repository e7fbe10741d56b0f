#include "app/user_copy_start.h"

#include "platform/module.h"
#include "platform/registry_text.h"
#include "platform/text.h"

namespace vexmira {
namespace {

// A folder in the registry is a path, never a document.
constexpr std::size_t kMaxFolderBytes = 4096;

// Paths as Windows compares them: case aside, and a trailing backslash aside.
std::string Comparable(std::string path) {
  while (!path.empty() && path.back() == '\\') path.pop_back();
  return ToUpper(path);
}

bool IsFullPath(const std::string& path) {
  const bool drive = path.size() >= 3 && path[1] == ':' && path[2] == '\\' &&
                     ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  return drive || path.rfind("\\\\", 0) == 0;
}

std::optional<std::string> InstallLocation(Registry& registry, RegistryRoot root,
                                           const EnvironmentStrings& environment) {
  const auto key = registry.Open(root, kUninstallKeyPath, reg::kRead);
  if (!key) return std::nullopt;
  const QueryResult result = key->Query("InstallLocation", kMaxFolderBytes);
  if (result.status != QueryStatus::Ok) return std::nullopt;
  std::string folder = StringUpToFirstNul(result.value.data);
  if (result.value.type == reg::kExpandSz) {
    const auto expanded = environment.Expand(folder);
    if (!expanded) return std::nullopt;
    folder = *expanded;
  } else if (result.value.type != reg::kSz) {
    return std::nullopt;
  }
  if (folder.empty()) return std::nullopt;
  return folder;
}

}  // namespace

std::optional<std::string> UserCopyToStart(const CommandLine& line, const std::string& own_path,
                                           Registry& registry,
                                           const EnvironmentStrings& environment,
                                           Launcher& files) {
  if (!line.error.empty() || (line.command && line.command->kind == CommandKind::Exit))
    return std::nullopt;
  const auto machine_folder =
      InstallLocation(registry, RegistryRoot::LocalMachine, environment);
  if (!machine_folder || Comparable(FolderOf(own_path)) != Comparable(*machine_folder))
    return std::nullopt;

  std::string user_copy;
  if (auto folder = InstallLocation(registry, RegistryRoot::CurrentUser, environment)) {
    while (!folder->empty() && folder->back() == '\\') folder->pop_back();
    user_copy = *folder + "\\vexmira.exe";
  } else if (const auto expanded = environment.Expand(kDefaultUserCopy)) {
    user_copy = *expanded;
  }
  if (!IsFullPath(user_copy) || user_copy.find('%') != std::string::npos) return std::nullopt;
  if (Comparable(user_copy) == Comparable(own_path) ||
      Comparable(FolderOf(user_copy)) == Comparable(*machine_folder))
    return std::nullopt;
  if (!files.FileExists(user_copy)) return std::nullopt;
  return user_copy;
}

std::string ArgumentsAfterProgramName(std::string_view command_line) {
  std::size_t at = 0;
  bool quoted = false;
  for (; at < command_line.size(); ++at) {
    const char c = command_line[at];
    if (c == '"') quoted = !quoted;
    else if (!quoted && (c == ' ' || c == '\t')) break;
  }
  while (at < command_line.size() && (command_line[at] == ' ' || command_line[at] == '\t')) ++at;
  return std::string(command_line.substr(at));
}

std::optional<std::string> UserCopyCommand(const CommandLine& line, const std::string& own_path,
                                           std::string_view command_line, Registry& registry,
                                           const EnvironmentStrings& environment,
                                           Launcher& files) {
  const auto user_copy = UserCopyToStart(line, own_path, registry, environment, files);
  if (!user_copy) return std::nullopt;
  std::string command = "\"" + *user_copy + "\"";
  if (const std::string arguments = ArgumentsAfterProgramName(command_line); !arguments.empty())
    command += " " + arguments;
  return command;
}

}  // namespace vexmira
