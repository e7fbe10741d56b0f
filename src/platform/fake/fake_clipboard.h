#pragma once

#include <optional>
#include <string>

#include "platform/clipboard.h"
#include "platform/fake/event_log.h"

namespace vexmira::fake {

class FakeClipboard : public Clipboard {
 public:
  explicit FakeClipboard(EventLog* log = nullptr) : log_(log) {}

  bool SetText(const std::string& value) override {
    if (log_ != nullptr) log_->Add("clipboard " + value);
    if (!succeed) return false;
    text = value;
    ++sets;
    return true;
  }

  std::optional<std::string> text;  // absent until the first successful set
  int sets = 0;
  bool succeed = true;

 private:
  EventLog* log_;
};

}  // namespace vexmira::fake
