#pragma once

#include <string>
#include <string_view>

namespace vexmira {

// What a JSON text holds, in the order it is read. Each answer says whether
// to go on: false stops the reading, which then fails.
class JsonEvents {
 public:
  virtual ~JsonEvents() = default;
  virtual bool StartArray() = 0;
  virtual bool EndArray() = 0;
  virtual bool StartObject() = 0;
  virtual bool EndObject() = 0;
  // A member name or a string value, its escapes decoded to UTF-8 (\u0000 as
  // NUL); the text is the receiver's to keep or change.
  virtual bool Key(std::string& name) = 0;
  virtual bool String(std::string& text) = 0;
  // A number, true, false or null.
  virtual bool Scalar() = 0;
};

// Reads one JSON value (RFC 8259) and tells the events what it holds, without
// building the document. Strict: UTF-8 only, no comments, no trailing commas,
// nothing after the value but blanks (a NUL after them ends the text); a UTF-8
// byte order mark may open the text. A \u escape of an unpaired surrogate is refused, and so is a number
// whose magnitude rounds beyond the largest double. Nesting is followed without
// recursion, so its depth is for the events to limit. Throws nothing but
// std::bad_alloc. True when the text is JSON and no event stopped the reading.
bool ReadJson(std::string_view text, JsonEvents& events);

}  // namespace vexmira
