#include "app/hotkey_names.h"

namespace vexmira {
namespace {

constexpr std::string_view kCtrlAlt = "Ctrl+Alt+";
constexpr std::string_view kAlt = "Alt+";

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

}  // namespace

std::string ShownHotkeyName(const Texts& texts, std::string_view name) {
  if (StartsWith(name, kCtrlAlt))
    return Fill(texts[TextId::ProgramKeysCtrlAlt], {name.substr(kCtrlAlt.size())});
  if (StartsWith(name, kAlt)) return Fill(texts[TextId::ProgramKeysAlt], {name.substr(kAlt.size())});
  return std::string(name);
}

std::string ShownHotkeyNames(const Texts& texts, const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) {
    if (!joined.empty()) joined += texts[TextId::ProgramNamesSeparator];
    joined += ShownHotkeyName(texts, name);
  }
  return joined;
}

}  // namespace vexmira
