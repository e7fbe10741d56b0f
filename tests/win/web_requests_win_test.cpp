#include <gtest/gtest.h>
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/fake/fake_reports.h"
#include "platform/win32/web_requests_win32.h"
#include "win/form_windows.h"

namespace vexmira::win32 {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr char kUserAgent[] = "Vexmira/9.8.7";

std::chrono::milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// Runs this thread's message loop, as the program's would, until `ready`
// holds or `limit` has passed; true when it held.
bool PumpUntil(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
  const Clock::time_point end = Clock::now() + limit;
  for (;;) {
    test::DispatchPendingMessages();
    if (ready()) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left <= 0ms) return false;
    // The server's threads post nothing here, so look again at least every 20 ms.
    const auto wait = std::min<std::chrono::milliseconds::rep>(left.count(), 20);
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(wait), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

void PumpFor(std::chrono::milliseconds span) {
  PumpUntil([] { return false; }, span);
}

// What the server answers on one connection, after waiting `delay`; with a
// `trickle` the body goes one byte at a time, that long apart.
struct Reply {
  std::string bytes;
  std::chrono::milliseconds delay{0};
  std::chrono::milliseconds trickle{0};
};

Reply Answer(const std::string& status_line, const std::string& body,
             const std::string& more_headers = "") {
  return {"HTTP/1.1 " + status_line + "\r\nContent-Length: " + std::to_string(body.size()) +
          "\r\n" + more_headers + "Connection: close\r\n\r\n" + body};
}

// A small HTTP server on a loopback port, inside the test process: the i-th
// connection gets the i-th reply (the last one again for any later ones). It
// keeps the head of every request it received.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::vector<Reply> replies) : replies_(std::move(replies)) {
    WSADATA data;
    started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    int size = sizeof address;
    if (listener_ == INVALID_SOCKET ||
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      ADD_FAILURE() << "no loopback server: " << WSAGetLastError();
      return;
    }
    port_ = ntohs(address.sin_port);
    accepting_ = std::thread([this] { Accept(); });
  }

  ~LoopbackServer() {
    stop_ = true;
    if (accepting_.joinable()) accepting_.join();
    if (listener_ != INVALID_SOCKET) closesocket(listener_);
    for (std::thread& connection : connections_) connection.join();
    if (started_) WSACleanup();
  }

  std::string Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  std::vector<std::string> heads() const {
    const std::lock_guard lock(mutex_);
    return heads_;
  }
  std::size_t received() const { return heads().size(); }

 private:
  void Accept() {
    while (!stop_) {
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(listener_, &readable);
      timeval wait{0, 20000};
      if (select(0, &readable, nullptr, nullptr, &wait) != 1) continue;
      const SOCKET client = accept(listener_, nullptr, nullptr);
      if (client == INVALID_SOCKET) continue;
      const Reply reply = replies_[std::min(connections_.size(), replies_.size() - 1)];
      connections_.emplace_back([this, client, reply] { Serve(client, reply); });
    }
  }

  void Serve(SOCKET client, const Reply& reply) {
    // A client that stopped reading must not hold the test up for long.
    const DWORD send_limit = 5000;
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&send_limit),
               sizeof send_limit);
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
      const int n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      head.append(buffer, static_cast<std::size_t>(n));
    }
    {
      const std::lock_guard lock(mutex_);
      heads_.push_back(head);
    }
    if (WaitWhileConnected(client, reply.delay)) {
      const std::size_t body = reply.bytes.find("\r\n\r\n") + 4;
      for (std::size_t sent = 0; !stop_ && sent < reply.bytes.size();) {
        std::size_t chunk = std::min<std::size_t>(reply.bytes.size() - sent, 65536);
        if (reply.trickle > 0ms) chunk = sent < body ? body - sent : 1;
        const int n = send(client, reply.bytes.data() + sent, static_cast<int>(chunk), 0);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
        if (reply.trickle > 0ms && sent > body && !WaitWhileConnected(client, reply.trickle)) break;
      }
      shutdown(client, SD_SEND);
    }
    closesocket(client);
  }

  // Waits while the client keeps the connection; false when it hung up first
  // (or the server stops).
  bool WaitWhileConnected(SOCKET client, std::chrono::milliseconds span) {
    const Clock::time_point until = Clock::now() + span;
    while (!stop_ && Clock::now() < until) {
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(client, &readable);
      timeval wait{0, 10000};
      char byte;
      if (select(0, &readable, nullptr, nullptr, &wait) == 1 && recv(client, &byte, 1, 0) <= 0)
        return false;
    }
    return !stop_;
  }

  const std::vector<Reply> replies_;
  bool started_ = false;
  SOCKET listener_ = INVALID_SOCKET;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread accepting_;
  std::vector<std::thread> connections_;  // of the accepting thread until it is joined
  mutable std::mutex mutex_;
  std::vector<std::string> heads_;
};

// A port on which nothing listens: bound once, then let go.
int RefusingPort() {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  const SOCKET probe = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int size = sizeof address;
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
  closesocket(probe);
  WSACleanup();
  return ntohs(address.sin_port);
}

// The request line, and the headers by lower-case name.
struct Head {
  std::string line;
  std::multimap<std::string, std::string> headers;
};

Head Parse(const std::string& text) {
  Head head;
  std::size_t at = text.find("\r\n");
  head.line = text.substr(0, at);
  while (at != std::string::npos && at + 2 < text.size()) {
    const std::size_t end = text.find("\r\n", at + 2);
    const std::string line = text.substr(at + 2, end - at - 2);
    at = end;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    head.headers.emplace(name, line.substr(line.find_first_not_of(' ', colon + 1)));
  }
  return head;
}

// Every answer delivered, with the thread and the time it came on.
struct Answers {
  struct Delivery {
    WebAnswer answer;
    DWORD thread;
    Clock::time_point when;
  };
  WebRequests::Done Record(std::string tag = "") {
    return [this, tag](const WebAnswer& answer) {
      got.push_back({answer, GetCurrentThreadId(), Clock::now()});
      tags.push_back(tag);
    };
  }
  std::vector<Delivery> got;
  std::vector<std::string> tags;
};

TEST(WinHttpRequests, WinHttpIsLoadedOnlyByTheFirstRequest) {
  if (GetModuleHandleW(L"winhttp.dll") != nullptr)
    GTEST_SKIP() << "winhttp.dll was loaded in this process before the test";
  LoopbackServer server({Answer("200 OK", "[]")});
  fake::FakeReports reports;
  WinHttpRequests requests(kUserAgent, reports);
  Answers answers;
  EXPECT_EQ(GetModuleHandleW(L"winhttp.dll"), nullptr);
  requests.Get(server.Address("/"), answers.Record());
  EXPECT_NE(GetModuleHandleW(L"winhttp.dll"), nullptr);
  ASSERT_TRUE(PumpUntil([&] { return !answers.got.empty(); }, 5s));
  EXPECT_EQ(answers.got[0].answer.failure, WebFailure::None);
}

TEST(WinHttpRequests, AnAnswerComesThroughTheLoopWithTheRequestAsSentAndNoCookies) {
  const std::string json = R"(["caf\u00e9",["caf\u00e9 au lait","caf\u00e9 noir"]])";
  LoopbackServer server({Answer("200 OK", json,
                                "Content-Type: application/json\r\nSet-Cookie: id=42; Path=/\r\n")});
  fake::FakeReports reports;
  WinHttpRequests requests(kUserAgent, reports);
  Answers answers;
  const Clock::time_point start = Clock::now();
  requests.Get(server.Address("/complete/search?client=x&q=caf%C3%A9%20au%26"), answers.Record());
  EXPECT_TRUE(answers.got.empty()) << "the answer came from inside Get";
  ASSERT_TRUE(PumpUntil([&] { return !answers.got.empty(); }, 5s));
  const auto took = Since(start);

  const WebAnswer& answer = answers.got[0].answer;
  EXPECT_EQ(answer.failure, WebFailure::None) << answer.detail;
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, json);
  EXPECT_EQ(answers.got[0].thread, GetCurrentThreadId());
  EXPECT_LT(took, 1500ms);

  ASSERT_EQ(server.received(), 1u);
  const Head head = Parse(server.heads()[0]);
  EXPECT_EQ(head.line, "GET /complete/search?client=x&q=caf%C3%A9%20au%26 HTTP/1.1");
  const auto agent = head.headers.find("user-agent");
  ASSERT_NE(agent, head.headers.end());
  EXPECT_EQ(agent->second, kUserAgent);
  EXPECT_EQ(head.headers.count("cookie"), 0u);

  // The cookie the server set is not kept for the next request.
  requests.Get(server.Address("/again"), answers.Record());
  ASSERT_TRUE(PumpUntil([&] { return answers.got.size() >= 2; }, 5s));
  ASSERT_EQ(server.received(), 2u);
  EXPECT_EQ(Parse(server.heads()[1]).headers.count("cookie"), 0u) << server.heads()[1];
  EXPECT_EQ(answers.got.size(), 2u) << "an answer was delivered twice";
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

struct ServerCase {
  const char* name;
  Reply reply;
  WebFailure failure;
  int status;
  std::string body;
};

void PrintTo(const ServerCase& c, std::ostream* out) { *out << c.name; }

std::string Bytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 256);
  return bytes;
}

class WinHttpAnswers : public ::testing::TestWithParam<ServerCase> {};

TEST_P(WinHttpAnswers, AreReadAsTheServerGaveThem) {
  const ServerCase& c = GetParam();
  LoopbackServer server({c.reply});
  fake::FakeReports reports;
  WinHttpRequests requests(kUserAgent, reports);
  Answers answers;
  const Clock::time_point start = Clock::now();
  requests.Get(server.Address("/s?q=a"), answers.Record());
  ASSERT_TRUE(PumpUntil([&] { return !answers.got.empty(); }, 5s));
  const WebAnswer& answer = answers.got[0].answer;
  EXPECT_EQ(answer.failure, c.failure) << answer.detail;
  EXPECT_EQ(answer.status, c.status);
  EXPECT_TRUE(answer.body == c.body) << "a body of " << answer.body.size() << " bytes";
  // However long the answer, only what fits the limit is read.
  EXPECT_LT(Since(start), 1500ms);
  EXPECT_EQ(reports.lines, std::vector<std::string>{});
}

const std::string kLimitBody = Bytes(kWebAnswerLimit);

INSTANTIATE_TEST_SUITE_P(
    Cases, WinHttpAnswers,
    ::testing::Values(
        ServerCase{"ServerError", Answer("500 Internal Server Error", "oops"), WebFailure::NotOk,
                   500, ""},
        ServerCase{"NotFound", Answer("404 Not Found", "no such page"), WebFailure::NotOk, 404, ""},
        ServerCase{"NoContent", {"HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n"},
                   WebFailure::NotOk, 204, ""},
        ServerCase{"RawBytesExactlyAtTheLimit", Answer("200 OK", kLimitBody), WebFailure::None, 200,
                   kLimitBody},
        ServerCase{"OneByteOverTheLimit", Answer("200 OK", Bytes(kWebAnswerLimit + 1)),
                   WebFailure::TooLong, 200, ""},
        ServerCase{"TenMegabytes", Answer("200 OK", Bytes(10 * 1024 * 1024)), WebFailure::TooLong,
                   200, ""},
        ServerCase{"ChunkedWithoutLength",
                   {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                    "3\r\n[\"a\r\n5\r\n\",[]]\r\n0\r\n\r\n"},
                   WebFailure::None, 200, "[\"a\",[]]"},
        ServerCase{"EmptyBody", Answer("200 OK", ""), WebFailure::None, 200, ""}),
    [](const ::testing::TestParamInfo<ServerCase>& info) { return std::string(info.param.name); });

struct SlowCase {
  const char* name;
  Reply reply;
};

void PrintTo(const SlowCase& c, std::ostream* out) { *out << c.name; }

class WinHttpSlowServers : public ::testing::TestWithParam<SlowCase> {};

// The limit holds for the whole request, not only for each wait on the server.
TEST_P(WinHttpSlowServers, TimeOutAtTheLimit) {
  LoopbackServer server({GetParam().reply});
  fake::FakeReports reports;
  WinHttpRequests requests(kUserAgent, reports);
  Answers answers;
  const Clock::time_point start = Clock::now();
  requests.Get(server.Address("/slow"), answers.Record());
  ASSERT_TRUE(PumpUntil([&] { return !answers.got.empty(); }, 5s));
  const auto took = answers.got[0].when - start;
  EXPECT_EQ(answers.got[0].answer.failure, WebFailure::TimedOut) << answers.got[0].answer.detail;
  EXPECT_GE(took, 1500ms);
  EXPECT_LE(took, 2900ms);
}

Reply Slow(std::chrono::milliseconds delay, std::chrono::milliseconds trickle) {
  Reply reply = Answer("200 OK", "[\"a trickle of twenty\"]");
  reply.delay = delay;
  reply.trickle = trickle;
  return reply;
}

INSTANTIATE_TEST_SUITE_P(Cases, WinHttpSlowServers,
                         ::testing::Values(SlowCase{"SilentForThreeSeconds", Slow(3000ms, 0ms)},
                                           SlowCase{"ABodyByteEveryQuarterSecond", Slow(0ms, 250ms)}),
                         [](const ::testing::TestParamInfo<SlowCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(WinHttpRequests, ARefusedPortIsUnreachableAtOnce) {
  fake::FakeReports reports;
  WinHttpRequests requests(kUserAgent, reports);
  Answers answers;
  const Clock::time_point start = Clock::now();
  requests.Get("http://127.0.0.1:" + std::to_string(RefusingPort()) + "/s?q=a", answers.Record());
  ASSERT_TRUE(PumpUntil([&] { return !answers.got.empty(); }, 5s));
  EXPECT_EQ(answers.got[0].answer.failure, WebFailure::Unreachable) << answers.got[0].answer.detail;
  EXPECT_LT(answers.got[0].when - start, 1000ms);
}

TEST(WinHttpRequests, AnAddressThatIsNotForTheWebFailsThroughTheLoop) {
  fake::FakeReports reports;
  WinHttpRequests requests(kUserAgent, reports);
  Answers answers;
  for (const char* address : {"ftp://127.0.0.1/list", "no address at all", ""}) {
    SCOPED_TRACE(address);
    answers.got.clear();
    requests.Get(address, answers.Record());
    EXPECT_TRUE(answers.got.empty()) << "the answer came from inside Get";
    ASSERT_TRUE(PumpUntil([&] { return !answers.got.empty(); }, 2s));
    EXPECT_EQ(answers.got[0].answer.failure, WebFailure::Other);
  }
}

// The server holds the first connection long enough for the test to act on it.
std::vector<Reply> FirstHeldBack(std::chrono::milliseconds delay) {
  Reply held = Answer("200 OK", "\"old\"");
  held.delay = delay;
  return {held, Answer("200 OK", "\"new\"")};
}

TEST(WinHttpRequests, ANewerRequestCancelsTheOlderOne) {
  LoopbackServer server(FirstHeldBack(1000ms));
  fake::FakeReports reports;
  WinHttpRequests requests(kUserAgent, reports);
  Answers answers;
  const Clock::time_point start = Clock::now();
  requests.Get(server.Address("/s?q=ol"), answers.Record("older"));
  ASSERT_TRUE(PumpUntil([&] { return server.received() == 1; }, 5s));
  requests.Get(server.Address("/s?q=new"), answers.Record("newer"));
  ASSERT_TRUE(PumpUntil([&] { return !answers.got.empty(); }, 5s));
  // Past the older one's answer and its time limit: it never comes.
  PumpFor(kWebRequestLimit + 500ms - Since(start));
  EXPECT_EQ(answers.tags, std::vector<std::string>{"newer"});
  EXPECT_EQ(answers.got[0].answer.body, "\"new\"");
}

TEST(WinHttpRequests, ACancelledRequestIsNeverAnswered) {
  LoopbackServer server(FirstHeldBack(1000ms));
  fake::FakeReports reports;
  WinHttpRequests requests(kUserAgent, reports);
  Answers answers;
  const Clock::time_point start = Clock::now();
  requests.Get(server.Address("/s?q=a"), answers.Record());
  ASSERT_TRUE(PumpUntil([&] { return server.received() == 1; }, 5s));
  const Clock::time_point cancelling = Clock::now();
  requests.Cancel();
  EXPECT_LT(Since(cancelling), 200ms);
  PumpFor(kWebRequestLimit + 500ms - Since(start));
  EXPECT_TRUE(answers.got.empty());
  requests.Cancel();  // nothing runs: a second one is harmless
  // The object goes on serving.
  requests.Get(server.Address("/s?q=b"), answers.Record());
  ASSERT_TRUE(PumpUntil([&] { return !answers.got.empty(); }, 5s));
  EXPECT_EQ(answers.got[0].answer.body, "\"new\"");
}

TEST(WinHttpRequests, DestroyingTheObjectDuringARequestIsQuickAndAnswersNothing) {
  LoopbackServer server(FirstHeldBack(1000ms));
  fake::FakeReports reports;
  auto requests = std::make_unique<WinHttpRequests>(kUserAgent, reports);
  Answers answers;
  const Clock::time_point start = Clock::now();
  requests->Get(server.Address("/s?q=a"), answers.Record());
  ASSERT_TRUE(PumpUntil([&] { return server.received() == 1; }, 5s));
  const Clock::time_point destroying = Clock::now();
  requests.reset();
  EXPECT_LT(Since(destroying), 200ms);
  PumpFor(kWebRequestLimit + 500ms - Since(start));
  EXPECT_TRUE(answers.got.empty());
}

TEST(WinHttpRequests, AHandlerMayStartTheNextRequestAndOneThatThrowsIsReported) {
  LoopbackServer server({Answer("200 OK", "[1]"), Answer("200 OK", "[2]")});
  fake::FakeReports reports;
  WinHttpRequests requests(kUserAgent, reports);
  Answers answers;
  const WebRequests::Done second = [&](const WebAnswer& answer) {
    answers.Record()(answer);
    throw std::runtime_error("handler broke");
  };
  requests.Get(server.Address("/1"), [&](const WebAnswer& answer) {
    answers.Record()(answer);
    requests.Get(server.Address("/2"), second);
  });
  ASSERT_TRUE(PumpUntil([&] { return answers.got.size() == 2; }, 5s));
  EXPECT_EQ(answers.got[0].answer.body, "[1]");
  EXPECT_EQ(answers.got[1].answer.body, "[2]");
  EXPECT_EQ(reports.lines,
            std::vector<std::string>{"web requests: an answer's handler failed: handler broke"});
}

}  // namespace
}  // namespace vexmira::win32
