#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/report.h"
#include "platform/timers.h"
#include "platform/web_requests.h"

namespace vexmira {

struct SuggestionServices {
  Timers& timers;
  Reports& reports;
  // Called on the first request only, so that a user who never turns web
  // suggestions on never loads what they need.
  MakeWebRequests make_requests;
};

// How long typing must pause before the phrase is sent.
inline constexpr std::chrono::milliseconds kSuggestionPause{150};

// A search engine's suggestions for what is in the phrase box, asked for once
// typing pauses. The typing never waits: one request at most is under way, a
// newer phrase cancels it, and an answer for a phrase no longer in the box is
// dropped. A failure gives no suggestions and is logged once per kind.
class WebSuggestions {
 public:
  // The address that asks the engine about the phrase; nothing when it cannot
  // be sent (too long, say).
  using AddressFor = std::function<std::optional<std::string>(const std::string& phrase)>;
  using Answered = std::function<void(const std::vector<std::string>& suggestions)>;
  WebSuggestions(const SuggestionServices& services, Answered on_answer);

  // Where suggestions come from from now on; none (an empty function) turns them off.
  void SetSource(AddressFor address_for);
  bool on() const { return static_cast<bool>(address_for_); }
  // The box's text changed: what was asked before is no longer wanted.
  void Typed(const std::string& phrase);
  // Nothing pending, nothing delivered (the list or the window closed).
  void Stop();
  // A new showing of the window: each kind of failure is worth a line again.
  void ForgetFailures() { logged_.clear(); }

 private:
  void Ask();
  void Received(const std::string& phrase, const WebAnswer& answer);
  void LogOnce(const std::string& kind, const std::string& line);

  Timers& timers_;
  MakeWebRequests make_requests_;
  Reports& reports_;
  Answered on_answer_;
  AddressFor address_for_;
  std::unique_ptr<WebRequests> requests_;
  std::unique_ptr<Timer> pause_;
  std::string phrase_;  // in the box now
  std::set<std::string> logged_;
};

}  // namespace vexmira
