#include "suggestions/json_reader.h"

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace vexmira {
namespace {

constexpr int kEnd = -1;

// The smallest magnitude that rounds to infinity as a double, 2^1024 - 2^970,
// is 0.<these digits> x 10^309: a number at or above it has no finite value.
constexpr std::string_view kInfiniteDigits =
    "17976931348623158079372897140530341507993413271003782693617377898044496829"
    "27647509466490179775872070963302864166928879109465555478519404026306574886"
    "71505820681908902000708383676273854845817711531764475730270069855571366959"
    "62284291481986083493647529271907416844436551070434271155969950809304288017"
    "7904174497792";
constexpr std::int64_t kInfinitePower = 309;

// Beyond any power of ten a number's digits could make up for.
constexpr std::int64_t kExponentCap = std::int64_t{1} << 48;

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// Whether the number int_digits.frac_digits x 10^exponent rounds beyond the
// largest double; compared digit by digit, as no conversion is exact enough.
bool RoundsToInfinity(std::string_view int_digits, std::string_view frac_digits,
                      std::int64_t exponent) {
  const std::size_t count = int_digits.size() + frac_digits.size();
  const auto digit = [&](std::size_t i) {
    return i < int_digits.size() ? int_digits[i] : frac_digits[i - int_digits.size()];
  };
  std::size_t first = 0;
  while (first < count && digit(first) == '0') ++first;
  if (first == count) return false;  // zero, whatever the exponent
  std::size_t last = count;
  while (digit(last - 1) == '0') --last;
  // The number is 0.<significant digits> x 10^power.
  const std::int64_t power =
      static_cast<std::int64_t>(int_digits.size()) - static_cast<std::int64_t>(first) + exponent;
  if (power != kInfinitePower) return power > kInfinitePower;
  for (std::size_t i = 0; first + i < last; ++i) {
    if (i == kInfiniteDigits.size()) return true;  // equal so far, and more follows
    const char d = digit(first + i);
    if (d != kInfiniteDigits[i]) return d > kInfiniteDigits[i];
  }
  // A prefix of the limit is below it, as its last digit is not 0; the limit
  // itself lies halfway and rounds to the even neighbour, infinity.
  return last - first == kInfiniteDigits.size();
}

class Reader {
 public:
  Reader(std::string_view text, JsonEvents& events) : text_(text), events_(events) {}

  bool Read() {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    for (;;) {
      // A value is due.
      SkipBlanks();
      switch (Peek()) {
        case '[':
          ++pos_;
          if (!events_.StartArray()) return false;
          open_.push_back(']');
          SkipBlanks();
          if (Peek() != ']') continue;
          break;  // closed below
        case '{':
          ++pos_;
          if (!events_.StartObject()) return false;
          open_.push_back('}');
          SkipBlanks();
          if (Peek() == '}') break;  // closed below
          if (!ReadKey()) return false;
          continue;
        case '"':
          if (!ReadString() || !events_.String(scratch_)) return false;
          break;
        default:
          if (!ReadScalar() || !events_.Scalar()) return false;
          break;
      }
      // A value has ended: a comma or the end of its container follows.
      for (;;) {
        SkipBlanks();
        // A NUL ends the text there, as it ends a C string.
        if (open_.empty()) return pos_ == text_.size() || text_[pos_] == '\0';
        const int c = Peek();
        if (c == ',') {
          ++pos_;
          if (open_.back() == '}' && !ReadKey()) return false;
          break;
        }
        if (c != open_.back()) return false;
        ++pos_;
        open_.pop_back();
        if (!(c == ']' ? events_.EndArray() : events_.EndObject())) return false;
      }
    }
  }

 private:
  int Peek() const { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : kEnd; }

  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }

  bool Take(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // A member's name and its colon.
  bool ReadKey() {
    SkipBlanks();
    if (Peek() != '"' || !ReadString() || !events_.Key(scratch_)) return false;
    SkipBlanks();
    return Take(":");
  }

  // The string at the quote, decoded into scratch_.
  bool ReadString() {
    scratch_.clear();
    ++pos_;
    for (;;) {
      const std::size_t run = pos_;
      while (pos_ < text_.size()) {
        const auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"' || c == '\\' || c < 0x20) break;
        if (c < 0x80) {
          ++pos_;
        } else if (NextCodePoint(text_, pos_) == kIllFormedUtf8) {
          return false;
        }
      }
      scratch_.append(text_.substr(run, pos_ - run));
      switch (Peek()) {
        case '"':
          ++pos_;
          return true;
        case '\\':
          ++pos_;
          if (!ReadEscape()) return false;
          break;
        default:  // the end, or a control character
          return false;
      }
    }
  }

  bool ReadEscape() {
    const int c = Peek();
    ++pos_;
    switch (c) {
      case '"': scratch_ += '"'; return true;
      case '\\': scratch_ += '\\'; return true;
      case '/': scratch_ += '/'; return true;
      case 'b': scratch_ += '\b'; return true;
      case 'f': scratch_ += '\f'; return true;
      case 'n': scratch_ += '\n'; return true;
      case 'r': scratch_ += '\r'; return true;
      case 't': scratch_ += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    char32_t unit = 0;
    if (!ReadHex(unit) || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      char32_t low = 0;
      if (!Take("\\u") || !ReadHex(low) || low < 0xDC00 || low > 0xDFFF) return false;
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(scratch_, unit);
    return true;
  }

  // Four hexadecimal digits.
  bool ReadHex(char32_t& unit) {
    for (int i = 0; i < 4; ++i) {
      const int c = Peek();
      int value = 0;
      if (IsDigit(c)) value = c - '0';
      else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
      else return false;
      unit = unit * 16 + static_cast<char32_t>(value);
      ++pos_;
    }
    return true;
  }

  bool ReadScalar() { return Take("true") || Take("false") || Take("null") || ReadNumber(); }

  // A number is checked, never converted: no one here needs its value.
  bool ReadNumber() {
    if (Peek() == '-') ++pos_;
    const std::size_t int_start = pos_;
    if (Peek() == '0') {
      ++pos_;
    } else if (IsDigit(Peek())) {
      while (IsDigit(Peek())) ++pos_;
    } else {
      return false;
    }
    const std::string_view int_digits = text_.substr(int_start, pos_ - int_start);
    std::string_view frac_digits;
    if (Peek() == '.') {
      const std::size_t frac_start = ++pos_;
      while (IsDigit(Peek())) ++pos_;
      if (pos_ == frac_start) return false;
      frac_digits = text_.substr(frac_start, pos_ - frac_start);
    }
    std::int64_t exponent = 0;
    if (Peek() == 'e' || Peek() == 'E') {
      ++pos_;
      const bool negative = Peek() == '-';
      if (Peek() == '-' || Peek() == '+') ++pos_;
      if (!IsDigit(Peek())) return false;
      while (IsDigit(Peek())) {
        if (exponent < kExponentCap) exponent = exponent * 10 + (Peek() - '0');
        ++pos_;
      }
      if (negative) exponent = -exponent;
    }
    return !RoundsToInfinity(int_digits, frac_digits, exponent);
  }

  std::string_view text_;
  JsonEvents& events_;
  std::size_t pos_ = 0;
  std::vector<char> open_;  // the closing bracket of each container open
  std::string scratch_;     // the string just read
};

}  // namespace

bool ReadJson(std::string_view text, JsonEvents& events) { return Reader(text, events).Read(); }

}  // namespace vexmira
