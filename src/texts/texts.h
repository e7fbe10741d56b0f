#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report.h"
#include "texts/language.h"
#include "texts/text_id.h"

namespace vexmira {

// Where the texts of each language are kept: the executable's string tables.
class TextSource {
 public:
  virtual ~TextSource() = default;
  // Nothing when that language's table lacks the text.
  virtual std::optional<std::string> Find(const Language& language, TextId id) const = 0;
};

// The texts in the language in use. Windows made from now on read them; an
// open window keeps the language it was made in.
class Texts {
 public:
  Texts(const TextSource& source, Reports& reports);

  void Use(const Language& language) { language_ = &language; }
  const Language& language() const { return *language_; }

  // The text in the language in use; English, and a line in the log, when the
  // translation lacks it. Never empty for a text English has.
  std::string operator[](TextId id) const;

 private:
  const TextSource& source_;
  Reports& reports_;
  const Language* language_;
  mutable std::set<TextId> reported_;
};

// Items of a list within a sentence, joined by the language's separator.
std::string Joined(const Texts& texts, const std::vector<std::string>& items);

// The pattern with {1}, {2}... replaced by the values in order; a placeholder
// without a value stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace vexmira
