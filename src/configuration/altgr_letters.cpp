#include "configuration/altgr_letters.h"

namespace vexmira {

char HotkeyLetterOf(const std::string& text) {
  if (text.empty()) return 0;
  const char first = text.front();
  if (first >= 'a' && first <= 'z') return static_cast<char>(first - 'a' + 'A');
  return first >= 'A' && first <= 'Z' ? first : 0;
}

std::string AltGrWarning(KeyboardLayout& layout, const std::vector<std::string>& letters) {
  std::string used;
  std::string seen;
  for (const std::string& text : letters) {
    const char letter = HotkeyLetterOf(text);
    if (letter == 0 || seen.find(letter) != std::string::npos) continue;
    seen += letter;
    const std::string typed = layout.AltGrCharacter(letter);
    if (typed.empty()) continue;
    used += std::string(used.empty() ? "" : ", ") + "Ctrl+Alt+" + letter + " (" + typed + ")";
  }
  if (used.empty()) return {};
  return "On this keyboard layout AltGr types a character with " + used +
         ". While Vexmira holds the hotkey, that character cannot be typed; choose another "
         "letter if you need it.";
}

}  // namespace vexmira
