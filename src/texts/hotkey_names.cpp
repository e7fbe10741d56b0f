#include "texts/hotkey_names.h"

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
    return Fill(texts[TextId::HotkeyCtrlAlt], {name.substr(kCtrlAlt.size())});
  if (StartsWith(name, kAlt)) return Fill(texts[TextId::HotkeyAlt], {name.substr(kAlt.size())});
  return std::string(name);
}

std::string ShownHotkeyNames(const Texts& texts, const std::vector<std::string>& names) {
  std::vector<std::string> shown;
  for (const std::string& name : names) shown.push_back(ShownHotkeyName(texts, name));
  return Joined(texts, shown);
}

}  // namespace vexmira
