#include "texts/texts.h"

#include <vector>

namespace vexmira {

Texts::Texts(const TextSource& source, Reports& reports)
    : source_(source), reports_(reports), language_(&Languages().front()) {}

std::string Texts::operator[](TextId id) const {
  if (std::optional<std::string> text = source_.Find(*language_, id)) return *text;
  const Language& english = Languages().front();
  if (language_ != &english && reported_.insert(id).second)
    reports_.Report("texts", std::string(language_->tag) + " lacks " +
                                 std::string(TextIdName(id)) + "; it is shown in English");
  if (language_ != &english) {
    if (std::optional<std::string> text = source_.Find(english, id)) return *text;
  }
  // Only a damaged executable lacks an English text: say which, not nothing.
  return std::string(TextIdName(id));
}

std::string Joined(const Texts& texts, const std::vector<std::string>& items) {
  const std::string separator = texts[TextId::ListSeparator];
  std::string joined;
  for (const std::string& item : items) joined += (joined.empty() ? "" : separator) + item;
  return joined;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> list(values);
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
        pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < list.size()) {
        out += list[index];
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace vexmira
