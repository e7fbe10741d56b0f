#include "info/system_info.h"

#include <optional>

#include "info/key_value.h"

namespace vexmira {
namespace {

constexpr char kToolKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kToolValue[] = "PATH";
constexpr char kFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr char kFolderValue[] = "MSINFO";
constexpr char kToolFile[] = "\\MSINFO32.EXE";

// Both locations name an executable, and its folder may hold blanks: unquoted,
// "C:\Program Files\..." would first start "C:\Program.exe" if one existed.
std::string Quoted(const std::string& path) {
  if (path.empty() || path.front() == '"') return path;
  return "\"" + path + "\"";
}

// The command line to start; nothing when no usable location was found.
std::optional<std::string> FindTool(Registry& registry, Launcher& launcher) {
  std::string text;
  switch (GetKeyValue(registry, RegistryRoot::LocalMachine, kToolKey, kToolValue, text)) {
    case KeyValueStatus::Found: return Quoted(text);
    case KeyValueStatus::Failed: return std::nullopt;
    case KeyValueStatus::NotFound: break;
  }
  std::string folder;
  if (GetKeyValue(registry, RegistryRoot::LocalMachine, kFolderKey, kFolderValue, folder) !=
      KeyValueStatus::Found) {
    return std::nullopt;
  }
  const std::string tool = folder + kToolFile;
  if (!launcher.FileExists(tool)) return std::nullopt;
  return Quoted(tool);
}

}  // namespace

void StartSysInfo(const Texts& texts, Registry& registry, Launcher& launcher,
                  const std::function<void(const std::string&)>& show_message) {
  const std::optional<std::string> command_line = FindTool(registry, launcher);
  if (!command_line || !launcher.Start(*command_line, ShowCommand::ShowNormal)) {
    show_message(texts[TextId::AboutSystemInfoUnavailable]);
  }
}

}  // namespace vexmira
