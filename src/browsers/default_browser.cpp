#include "browsers/default_browser.h"

#include <algorithm>
#include <vector>

#include "platform/registry_text.h"
#include "browsers/registered_executable.h"

namespace vexmira {
namespace {

constexpr char kWhere[] = "default browser";
constexpr char kAssociations[] =
    "Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\";
// A ProgId is a key name, so it has at most 255 characters.
constexpr std::size_t kMaxProgIdBytes = 256 * 2;

// The ProgId value of one UserChoice key; nothing when absent, reported when unusable.
std::optional<std::string> ReadProgId(Registry& registry, Reports& reports,
                                      const std::string& path) {
  const auto key = registry.Open(RegistryRoot::CurrentUser, path, reg::kRead);
  if (!key) return std::nullopt;
  const QueryResult result = key->Query("ProgId", kMaxProgIdBytes);
  if (result.status == QueryStatus::Missing) return std::nullopt;
  const std::string where = RegistryPathText(RegistryRoot::CurrentUser, path);
  if (result.status != QueryStatus::Ok || result.value.type != reg::kSz) {
    reports.Report(kWhere, where + ": ProgId is not a short text value");
    return std::nullopt;
  }
  const std::string prog_id = StringFromRegistryData(result.value.data);
  for (unsigned char c : prog_id) {
    if (c < 0x20 || c == 0x7F || c == '\\') {
      reports.Report(kWhere, where + ": ProgId holds a character no key name can");
      return std::nullopt;
    }
  }
  if (prog_id.empty()) {
    reports.Report(kWhere, where + ": ProgId is empty");
    return std::nullopt;
  }
  return prog_id;
}

}  // namespace

std::optional<DetectedBrowser> FindDefaultBrowser(Registry& registry, Reports& reports,
                                                  const EnvironmentStrings* environment) {
  std::vector<std::string> tried;  // http and https usually name the same ProgId
  for (const char* scheme : {"http", "https"}) {
    // Newer systems keep the choice in UserChoiceLatest, either as its own
    // value or in a subkey of that name, and leave UserChoice behind.
    for (const char* choice : {"\\UserChoiceLatest", "\\UserChoiceLatest\\ProgId", "\\UserChoice"}) {
      const std::optional<std::string> prog_id =
          ReadProgId(registry, reports, kAssociations + std::string(scheme) + choice);
      if (!prog_id || std::find(tried.begin(), tried.end(), *prog_id) != tried.end()) continue;
      tried.push_back(*prog_id);
      const std::string command_path = *prog_id + "\\shell\\open\\command";
      const RegisteredExecutable found =
          ReadRegisteredExecutable(registry, RegistryRoot::ClassesRoot, command_path, environment);
      const std::string where = RegistryPathText(RegistryRoot::ClassesRoot, command_path);
      if (found.status == RegisteredExecutable::Status::Absent) {
        reports.Report(kWhere, where + ": no command");
        continue;
      }
      if (found.status == RegisteredExecutable::Status::Refused) {
        reports.Report(kWhere, where + ": " + found.problem);
        continue;
      }
      const BrowserFamily family = FamilyOfExecutable(found.executable);
      return DetectedBrowser{BrowserNameOf(found.executable), found.executable, family, true};
    }
  }
  return std::nullopt;
}

}  // namespace vexmira
