#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace vexmira {

// Why a request gave no usable answer.
enum class WebFailure {
  None,         // a 200 answer, read whole
  Unreachable,  // no connection: refused, no such host, no network
  TimedOut,     // the whole request took longer than its limit
  NotOk,        // an answer other than 200
  TooLong,      // the answer is longer than the limit of what is read
  Other,        // anything else the system reports
};

struct WebAnswer {
  WebFailure failure = WebFailure::Other;
  int status = 0;       // the HTTP status, when an answer came
  std::string body;     // failure None only
  std::string detail;   // for the log: the system's error, in words or numbers
};

// Limits of every request.
inline constexpr std::chrono::milliseconds kWebRequestLimit{2000};  // from start to the last byte
inline constexpr std::size_t kWebAnswerLimit = 64 * 1024;           // bytes of body read

// Plain GET requests that never make the program's thread wait: at most one
// runs at a time, and its answer comes back on the program's thread, made by
// its message loop (never from inside Get). Cookies are neither kept nor sent;
// the system's proxy settings hold.
class WebRequests {
 public:
  using Done = std::function<void(const WebAnswer&)>;
  virtual ~WebRequests() = default;
  // Starts a GET of the address. A request still running is cancelled: its
  // `done` never runs.
  virtual void Get(const std::string& address, Done done) = 0;
  // Cancels the running request, if any; its `done` never runs.
  virtual void Cancel() = 0;
};

// Makes the program's web requests. Called on first need only: making them
// loads what they need.
using MakeWebRequests = std::function<std::unique_ptr<WebRequests>()>;

}  // namespace vexmira
