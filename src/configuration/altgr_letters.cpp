#include "configuration/altgr_letters.h"

namespace vexmira {

char HotkeyLetterOf(const std::string& text) {
  if (text.empty()) return 0;
  const char first = text.front();
  if (first >= 'a' && first <= 'z') return static_cast<char>(first - 'a' + 'A');
  return first >= 'A' && first <= 'Z' ? first : 0;
}

std::string AltGrWarning(const Texts& texts, KeyboardLayout& layout,
                         const std::vector<std::string>& letters) {
  std::vector<std::string> used;
  std::string seen;
  for (const std::string& text : letters) {
    const char letter = HotkeyLetterOf(text);
    if (letter == 0 || seen.find(letter) != std::string::npos) continue;
    seen += letter;
    const std::string typed = layout.AltGrCharacter(letter);
    if (typed.empty()) continue;
    const std::string hotkey = Fill(texts[TextId::HotkeyCtrlAlt], {std::string(1, letter)});
    used.push_back(Fill(texts[TextId::ConfigAltGrHotkey], {hotkey, typed}));
  }
  if (used.empty()) return {};
  return Fill(texts[TextId::ConfigAltGrWarning], {Joined(texts, used)});
}

}  // namespace vexmira
