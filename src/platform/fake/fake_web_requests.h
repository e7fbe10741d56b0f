#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/web_requests.h"

namespace vexmira::fake {

// Requests that stay pending until the test answers them, as the message loop
// would deliver an answer. At most one is pending; a newer Get or Cancel drops
// it, and `cancelled` counts each one dropped that way.
class FakeWebRequests : public WebRequests {
 public:
  void Get(const std::string& address, Done done) override {
    Drop();
    addresses.push_back(address);
    pending_ = Pending{address, std::move(done)};
  }

  void Cancel() override { Drop(); }

  bool pending() const { return pending_.has_value(); }
  // The address of the pending request; empty when none is.
  std::string pending_address() const { return pending_ ? pending_->address : std::string(); }

  // Runs the pending request's `done` with the answer; the request is over
  // before it runs, so `done` may start the next one.
  void Answer(const WebAnswer& answer) {
    if (!pending_) throw std::logic_error("no web request is pending");
    const Done done = std::move(pending_->done);
    pending_.reset();
    done(answer);
  }

  // A 200 answer with the body.
  void AnswerBody(const std::string& body) {
    Answer(WebAnswer{WebFailure::None, 200, body, {}});
  }

  std::vector<std::string> addresses;  // of every Get, in order
  int cancelled = 0;

 private:
  struct Pending {
    std::string address;
    Done done;
  };

  void Drop() {
    if (!pending_) return;
    pending_.reset();
    ++cancelled;
  }

  std::optional<Pending> pending_;
};

}  // namespace vexmira::fake
