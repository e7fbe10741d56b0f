#pragma once

#include <string>

namespace vexmira {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces the clipboard's contents with the text (also when it is empty).
  // True when the text was placed.
  virtual bool SetText(const std::string& text) = 0;
};

}  // namespace vexmira
