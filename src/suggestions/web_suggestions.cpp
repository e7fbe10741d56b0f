#include "suggestions/web_suggestions.h"

#include "suggestions/suggestion_answer.h"

namespace vexmira {
namespace {

std::string KindOf(WebFailure failure) {
  switch (failure) {
    case WebFailure::None: return "answer";
    case WebFailure::Unreachable: return "unreachable";
    case WebFailure::TimedOut: return "timed out";
    case WebFailure::NotOk: return "not 200";
    case WebFailure::TooLong: return "too long";
    case WebFailure::Other: return "failed";
  }
  return "failed";
}

}  // namespace

WebSuggestions::WebSuggestions(const SuggestionServices& services, Answered on_answer)
    : timers_(services.timers),
      make_requests_(services.make_requests),
      reports_(services.reports),
      on_answer_(std::move(on_answer)) {}

void WebSuggestions::SetSource(AddressFor address_for) {
  Stop();
  address_for_ = std::move(address_for);
}

void WebSuggestions::Typed(const std::string& phrase) {
  Stop();
  phrase_ = phrase;
  if (!on() || phrase.empty()) return;
  pause_ = timers_.Every(kSuggestionPause, [this] {
    pause_.reset();  // once
    Ask();
  });
  if (!pause_) LogOnce("timer", "no timer to wait for a pause in the typing");
}

void WebSuggestions::Stop() {
  pause_.reset();
  if (requests_) requests_->Cancel();
}

void WebSuggestions::Ask() {
  const std::optional<std::string> address = address_for_(phrase_);
  if (!address) {
    LogOnce("address", "a phrase too long for the suggestion address is not sent");
    return;
  }
  if (!requests_ && make_requests_) requests_ = make_requests_();
  if (!requests_) return;
  const std::string phrase = phrase_;
  requests_->Get(*address, [this, phrase](const WebAnswer& answer) { Received(phrase, answer); });
}

void WebSuggestions::Received(const std::string& phrase, const WebAnswer& answer) {
  if (phrase != phrase_) return;  // typed on since: no longer wanted
  if (answer.failure != WebFailure::None) {
    LogOnce(KindOf(answer.failure),
            "no suggestions: " + KindOf(answer.failure) +
                (answer.status != 0 ? " (status " + std::to_string(answer.status) + ")" : "") +
                (answer.detail.empty() ? "" : ", " + answer.detail));
    return;
  }
  const std::optional<std::vector<std::string>> suggestions = ReadSuggestionAnswer(answer.body);
  if (!suggestions) {
    LogOnce("unreadable", "no suggestions: the answer is not in a known shape");
    return;
  }
  if (on_answer_) on_answer_(*suggestions);
}

void WebSuggestions::LogOnce(const std::string& kind, const std::string& line) {
  if (!logged_.insert(kind).second) return;
  reports_.Report("suggestions", line);
}

}  // namespace vexmira
