#include "suggestions/suggestion_answer.h"

#include "platform/text.h"
#include "suggestions/json_reader.h"

namespace vexmira {
namespace {

// The shapes need three levels; the limit keeps a hostile body from growing
// the parser's stack without end.
constexpr std::size_t kMaxDepth = 64;

// Reads the answer as it is parsed, without building the document: it follows
// the depth and which element of the outer array it is in, keeps the strings
// the shape names, and stops the parse at anything that is not one of the shapes.
class AnswerEvents final : public JsonEvents {
 public:
  bool Scalar() override { return Value(Kind::Other); }
  bool String(std::string& text) override {
    if (!Value(Kind::String)) return false;
    if (Wanted()) Keep(text);
    return true;
  }
  bool StartObject() override { return Value(Kind::Object) && Open(Kind::Object); }
  bool StartArray() override { return Value(Kind::Array) && Open(Kind::Array); }
  bool EndObject() override { return Close(); }
  bool EndArray() override { return Close(); }
  bool Key(std::string& name) override {
    phrase_next_ = depth_ == 2 && element_ == Kind::Object && !have_phrase_ && name == "phrase";
    return true;
  }

  // After a parse that went to the end: the suggestions, if the shape was complete.
  std::optional<std::vector<std::string>> Found() {
    if (shape_ == Shape::Listed && elements_ < 2) return std::nullopt;
    return std::move(found_);
  }

 private:
  enum class Kind { String, Array, Object, Other };
  enum class Shape { Unknown, Listed, Objects };

  // Every value, before a container is opened: checks the outer array's elements.
  bool Value(Kind kind) {
    if (depth_ == 0) return kind == Kind::Array;
    if (depth_ == 1) {
      const std::size_t index = elements_++;
      element_ = kind;
      if (index == 0) {
        if (kind == Kind::String) shape_ = Shape::Listed;
        else if (kind == Kind::Object) shape_ = Shape::Objects;
        else return false;
      } else if (index == 1 && shape_ == Shape::Listed && kind != Kind::Array) {
        return false;
      }
    }
    return true;
  }

  // Whether the string just read is a suggestion: an item of the second element,
  // or the value of an element object's first string "phrase".
  bool Wanted() {
    if (depth_ != 2) return false;
    if (shape_ == Shape::Listed) return elements_ == 2;
    if (shape_ == Shape::Objects && phrase_next_) {
      have_phrase_ = true;
      return true;
    }
    return false;
  }

  bool Open(Kind kind) {
    if (depth_ >= kMaxDepth) return false;
    ++depth_;
    if (depth_ == 2) {
      element_ = kind;
      have_phrase_ = false;
    }
    phrase_next_ = false;
    return true;
  }

  bool Close() {
    --depth_;
    phrase_next_ = false;
    return true;
  }

  void Keep(const std::string& text) {
    if (found_.size() >= kMaxAnswerSuggestions) return;
    std::string& kept = found_.emplace_back();
    kept.reserve(text.size());
    for (const char c : text)
      if (c != '\0') kept += c;
  }

  std::size_t depth_ = 0;     // arrays and objects open
  std::size_t elements_ = 0;  // elements of the outer array begun so far
  Kind element_ = Kind::Other;  // the kind of the outer array's current element
  Shape shape_ = Shape::Unknown;
  bool have_phrase_ = false;  // the current element object gave its phrase
  bool phrase_next_ = false;  // the value that follows is that phrase
  std::vector<std::string> found_;
};

bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();)
    if (NextCodePoint(text, i) == kIllFormedUtf8) return false;
  return true;
}

// The body with each ill-formed UTF-8 sequence as U+FFFD: the reader refuses
// such bytes outright, and a service that gets one character wrong should
// still be read.
std::string WellFormed(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t cp = NextCodePoint(text, i);
    if (cp == kIllFormedUtf8)
      AppendUtf8(out, 0xFFFD);
    else
      out.append(text.substr(start, i - start));
  }
  return out;
}

std::optional<std::vector<std::string>> Read(std::string_view body) {
  AnswerEvents events;
  if (!ReadJson(body, events)) return std::nullopt;
  return events.Found();
}

}  // namespace

std::optional<std::vector<std::string>> ReadSuggestionAnswer(std::string_view body) {
  if (IsWellFormedUtf8(body)) return Read(body);
  return Read(WellFormed(body));
}

}  // namespace vexmira
