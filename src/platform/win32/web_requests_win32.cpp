#include "platform/win32/web_requests_win32.h"

// Types and constants only: every call goes through entry points found at run
// time, so the program does not import winhttp.dll.
#include <winhttp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/win32/critical_section.h"
#include "platform/win32/system_library.h"
#include "platform/win32/wide.h"

namespace vexmira::win32 {
namespace {

constexpr wchar_t kClassName[] = L"Vexmira.WebRequests";
constexpr UINT kAnswered = WM_APP + 1;  // a request has its answer; lparam and wparam unused

std::string ErrorText(DWORD error) { return "WinHTTP error " + std::to_string(error); }

WebAnswer FailureFor(DWORD error) {
  WebFailure failure = WebFailure::Other;
  switch (error) {
    case ERROR_WINHTTP_CANNOT_CONNECT:
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
      failure = WebFailure::Unreachable;
      break;
    case ERROR_WINHTTP_TIMEOUT:
      failure = WebFailure::TimedOut;
      break;
    default:
      break;
  }
  return WebAnswer{failure, 0, {}, ErrorText(error)};
}

}  // namespace

struct WinHttpRequests::Api {
  decltype(&WinHttpOpen) Open = nullptr;
  decltype(&WinHttpCrackUrl) CrackUrl = nullptr;
  decltype(&WinHttpConnect) Connect = nullptr;
  decltype(&WinHttpOpenRequest) OpenRequest = nullptr;
  decltype(&WinHttpSetOption) SetOption = nullptr;
  decltype(&WinHttpSetTimeouts) SetTimeouts = nullptr;
  decltype(&WinHttpSetStatusCallback) SetStatusCallback = nullptr;
  decltype(&WinHttpSendRequest) SendRequest = nullptr;
  decltype(&WinHttpReceiveResponse) ReceiveResponse = nullptr;
  decltype(&WinHttpQueryHeaders) QueryHeaders = nullptr;
  decltype(&WinHttpReadData) ReadData = nullptr;
  decltype(&WinHttpCloseHandle) CloseHandle = nullptr;

  bool complete() const {
    return Open && CrackUrl && Connect && OpenRequest && SetOption && SetTimeouts &&
           SetStatusCallback && SendRequest && ReceiveResponse && QueryHeaders && ReadData &&
           CloseHandle;
  }
};

// One request, shared by the object (while it is the running one) and by
// WinHTTP's threads (until its handle is closed). Every call on its handles is
// made under the mutex, and a handle is closed under it exactly once, so no
// call ever reaches a handle that was closed and whose value a newer request
// may have got. Recursive: WinHTTP may call back from inside a call.
struct WinHttpRequests::Request {
  Request(std::shared_ptr<const Api> api, HWND window) : api(std::move(api)), window(window) {}

  // Each of these runs under the mutex.

  // Ends the request with the answer and tells the object's window; false
  // when it had already ended (answered, timed out or cancelled).
  bool Settle(WebAnswer result) {
    if (over) return false;
    over = true;
    answered = true;
    answer = std::move(result);
    CloseHandles();
    PostMessageW(window, kAnswered, 0, 0);
    return true;
  }

  // Ends it without an answer: nothing is posted.
  void Abandon() {
    over = true;
    CloseHandles();
  }

  void CloseHandles() {
    if (request != nullptr) api->CloseHandle(std::exchange(request, nullptr));
    if (connect != nullptr) api->CloseHandle(std::exchange(connect, nullptr));
  }

  void ReadMore() {
    // One byte past the limit is enough to know the answer is too long.
    const std::size_t want = std::min(buffer.size(), kWebAnswerLimit + 1 - body.size());
    if (!api->ReadData(request, buffer.data(), static_cast<DWORD>(want), nullptr))
      Settle(FailureFor(GetLastError()));
  }

  void OnStatus(DWORD status, void* info, DWORD length) {
    // The object left the request while this thread held the lock.
    if (left) Abandon();
    if (over) return;
    switch (status) {
      case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
        if (!api->ReceiveResponse(request, nullptr)) Settle(FailureFor(GetLastError()));
        break;
      case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE: {
        DWORD code = 0;
        DWORD size = sizeof code;
        if (!api->QueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                               WINHTTP_HEADER_NAME_BY_INDEX, &code, &size,
                               WINHTTP_NO_HEADER_INDEX)) {
          Settle(FailureFor(GetLastError()));
        } else if (code != 200) {
          Settle(WebAnswer{WebFailure::NotOk, static_cast<int>(code), {},
                           "status " + std::to_string(code)});
        } else {
          ReadMore();
        }
        break;
      }
      case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
        if (length == 0) {
          Settle(WebAnswer{WebFailure::None, 200, std::move(body), {}});
        } else {
          body.append(static_cast<const char*>(info), length);
          if (body.size() > kWebAnswerLimit)
            Settle(WebAnswer{WebFailure::TooLong, 200, {},
                             "more than " + std::to_string(kWebAnswerLimit) + " bytes"});
          else
            ReadMore();
        }
        break;
      case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
        Settle(FailureFor(static_cast<const WINHTTP_ASYNC_RESULT*>(info)->dwError));
        break;
      default:
        break;
    }
  }

  const std::shared_ptr<const Api> api;
  const HWND window;
  CriticalSection mutex;
  // Set by the object when it times the request out or cancels it without the
  // lock: WinHTTP's thread may hold it for as long as a slow server trickles
  // (its reads can complete inside the call that asked for them), and the
  // program's thread never waits for the network. That thread ends it then.
  std::atomic<bool> left{false};
  HINTERNET connect = nullptr;
  HINTERNET request = nullptr;
  bool over = false;
  bool answered = false;
  WebAnswer answer;
  std::string body;
  std::array<char, 16 * 1024> buffer{};
};

// Runs on WinHTTP's threads, or inside a call of ours.
void CALLBACK WinHttpRequests::StatusCallback(void*, DWORD_PTR context, DWORD status, void* info,
                                              DWORD length) noexcept {
  if (context == 0) return;
  auto* slot = reinterpret_cast<std::shared_ptr<Request>*>(context);
  if (status == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) {
    delete slot;
    return;
  }
  try {
    // Held here too: closing the handle below may drop the slot's reference.
    const std::shared_ptr<Request> request = *slot;
    const SectionLock lock(request->mutex);
    request->OnStatus(status, info, length);
  } catch (...) {
    // Nothing may leave into WinHTTP; a request that failed this way times out.
  }
}

WinHttpRequests::WinHttpRequests(std::string user_agent, Reports& reports)
    : user_agent_(Wide(user_agent)), reports_(reports) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = Procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kClassName;
  RegisterClassExW(&window_class);  // a second object finds it registered
  window_.reset(CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), this));
  if (!window_)
    reports_.Report("web requests", "no window for the answers: " + SystemErrorText(GetLastError()));
}

WinHttpRequests::~WinHttpRequests() {
  Cancel();
  // Answers already posted go with the window.
  window_.reset();
  if (session_ != nullptr) api_->CloseHandle(session_);
  // winhttp.dll stays loaded: its threads may still be closing a cancelled
  // request, and unloading it under them would end the process.
}

void WinHttpRequests::Get(const std::string& address, Done done) {
  Cancel();
  if (!window_) return;  // no way to answer; reported when the window failed
  timer_ = ++last_timer_;
  SetTimer(window_.get(), timer_, static_cast<UINT>(kWebRequestLimit.count()), nullptr);
  done_ = std::move(done);
  std::string why;
  const bool ready = LoadApi(why) != nullptr && OpenSession(why);
  current_ = std::make_shared<Request>(api_, window_.get());
  if (!ready || !Start(current_, address, why)) {
    const SectionLock lock(current_->mutex);
    current_->Settle(WebAnswer{WebFailure::Other, 0, {}, why});
  }
}

void WinHttpRequests::Cancel() {
  if (timer_ != 0 && window_) KillTimer(window_.get(), timer_);
  timer_ = 0;
  if (current_) {
    current_->left = true;
    const SectionTryLock lock(current_->mutex);
    if (lock.owns()) current_->Abandon();
  }
  current_.reset();
  done_ = nullptr;
}

const WinHttpRequests::Api* WinHttpRequests::LoadApi(std::string& why) {
  if (api_) return api_.get();
  if (api_failed_) {
    why = "WinHTTP is not available";
    return nullptr;
  }
  // Kept loaded for the rest of the run (see the destructor), so the handle is let go.
  const HMODULE library = LoadSystemLibrary(L"winhttp.dll").release();
  const DWORD load_error = GetLastError();
  auto api = std::make_shared<Api>();
  auto entry = [library](auto& function, const char* name) {
    using Function = std::remove_pointer_t<std::remove_reference_t<decltype(function)>>;
    function = LibraryEntry<Function>(library, name);
  };
  entry(api->Open, "WinHttpOpen");
  entry(api->CrackUrl, "WinHttpCrackUrl");
  entry(api->Connect, "WinHttpConnect");
  entry(api->OpenRequest, "WinHttpOpenRequest");
  entry(api->SetOption, "WinHttpSetOption");
  entry(api->SetTimeouts, "WinHttpSetTimeouts");
  entry(api->SetStatusCallback, "WinHttpSetStatusCallback");
  entry(api->SendRequest, "WinHttpSendRequest");
  entry(api->ReceiveResponse, "WinHttpReceiveResponse");
  entry(api->QueryHeaders, "WinHttpQueryHeaders");
  entry(api->ReadData, "WinHttpReadData");
  entry(api->CloseHandle, "WinHttpCloseHandle");
  if (!api->complete()) {
    api_failed_ = true;
    why = library == nullptr ? "winhttp.dll could not be loaded: " + SystemErrorText(load_error)
                             : std::string("winhttp.dll lacks a function it needs");
    reports_.Report("web requests", why);
    return nullptr;
  }
  api_ = std::move(api);
  return api_.get();
}

bool WinHttpRequests::OpenSession(std::string& why) {
  if (session_ != nullptr) return true;
  // The system's proxy settings, automatic ones included where the system has
  // that access type (Windows 8.1 and later); the older default otherwise.
  session_ = api_->Open(user_agent_.c_str(), WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY,
                        WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, WINHTTP_FLAG_ASYNC);
  if (session_ == nullptr)
    session_ = api_->Open(user_agent_.c_str(), WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                          WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, WINHTTP_FLAG_ASYNC);
  if (session_ != nullptr) return true;
  why = "no WinHTTP session: " + ErrorText(GetLastError());
  reports_.Report("web requests", why);
  return false;
}

bool WinHttpRequests::Start(const std::shared_ptr<Request>& shared, const std::string& address,
                            std::string& why) {
  Request& request = *shared;
  const Api* api = api_.get();

  const std::wstring url = Wide(address);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!api->CrackUrl(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts) ||
      (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) ||
      parts.dwHostNameLength == 0) {
    why = "not a web address: " + address;
    return false;
  }
  const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  std::wstring object(parts.lpszUrlPath, parts.dwUrlPathLength);
  object.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  if (object.empty()) object = L"/";

  // Callbacks of this request wait here until it is fully set up.
  const SectionLock lock(request.mutex);
  request.connect = api->Connect(session_, host.c_str(), parts.nPort, 0);
  if (request.connect == nullptr) {
    why = "no connection handle: " + ErrorText(GetLastError());
    return false;
  }
  request.request = api->OpenRequest(request.connect, L"GET", object.c_str(), nullptr,
                                     WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                     parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0);
  if (request.request == nullptr) {
    why = "no request handle: " + ErrorText(GetLastError());
    request.CloseHandles();
    return false;
  }
  auto fail = [&](const char* what) {
    why = std::string(what) + ": " + ErrorText(GetLastError());
    request.CloseHandles();
    return false;
  };

  DWORD no_cookies = WINHTTP_DISABLE_COOKIES;
  if (!api->SetOption(request.request, WINHTTP_OPTION_DISABLE_FEATURE, &no_cookies, sizeof no_cookies))
    return fail("cookies could not be turned off");
  DWORD redirects = WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP;
  if (!api->SetOption(request.request, WINHTTP_OPTION_REDIRECT_POLICY, &redirects, sizeof redirects))
    return fail("the redirect policy could not be set");
  // The user's Windows credentials are never offered to a server.
  DWORD logon = WINHTTP_AUTOLOGON_SECURITY_LEVEL_HIGH;
  if (!api->SetOption(request.request, WINHTTP_OPTION_AUTOLOGON_POLICY, &logon, sizeof logon))
    return fail("the logon policy could not be set");
  // Per phase only; the object's timer holds the whole request to the limit.
  const int limit = static_cast<int>(kWebRequestLimit.count());
  if (!api->SetTimeouts(request.request, limit, limit, limit, limit))
    return fail("the time limits could not be set");

  // WinHTTP's context value: a reference that keeps the request alive for its
  // callbacks, dropped on the last one, when the handle closes.
  auto* slot = new std::shared_ptr<Request>(shared);
  DWORD_PTR context = reinterpret_cast<DWORD_PTR>(slot);
  if (!api->SetOption(request.request, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context)) {
    delete slot;
    return fail("the request could not be tied to its answer");
  }
  if (api->SetStatusCallback(request.request, StatusCallback,
                             WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_FLAG_HANDLES,
                             0) == WINHTTP_INVALID_STATUS_CALLBACK) {
    // No callback comes for the closing either: the slot is ours to free.
    const bool failed = fail("no status callback");
    delete slot;
    return failed;
  }
  if (!api->SendRequest(request.request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA,
                        0, 0, context)) {
    request.Settle(FailureFor(GetLastError()));
  }
  return true;
}

void WinHttpRequests::Deliver() {
  if (!current_) return;
  WebAnswer answer;
  {
    const SectionLock lock(current_->mutex);
    // An answer posted for a request since cancelled finds a newer one here.
    if (!current_->answered) return;
    answer = std::move(current_->answer);
  }
  Complete(std::move(answer));
}

void WinHttpRequests::Expire(UINT_PTR timer) {
  // A tick of an earlier request's timer may still have been queued.
  if (timer != timer_ || !current_) return;
  WebAnswer answer{WebFailure::TimedOut, 0, {},
                   "no answer within " + std::to_string(kWebRequestLimit.count()) + " ms"};
  current_->left = true;
  {
    const SectionTryLock lock(current_->mutex);
    if (lock.owns() && current_->answered)
      answer = std::move(current_->answer);  // it came just in time
    else if (lock.owns())
      current_->Abandon();
  }
  Complete(std::move(answer));
}

void WinHttpRequests::Complete(WebAnswer answer) {
  if (timer_ != 0) KillTimer(window_.get(), timer_);
  timer_ = 0;
  current_.reset();
  // `done` may start the next request.
  const Done done = std::exchange(done_, nullptr);
  if (!done) return;
  try {
    done(answer);
  } catch (const std::exception& error) {
    reports_.Report("web requests", std::string("an answer's handler failed: ") + error.what());
  } catch (...) {
    reports_.Report("web requests", "an answer's handler failed");
  }
}

LRESULT CALLBACK WinHttpRequests::Procedure(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  if (message == kAnswered || message == WM_TIMER) {
    auto* self = reinterpret_cast<WinHttpRequests*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return 0;
    try {
      if (message == kAnswered)
        self->Deliver();
      else
        self->Expire(static_cast<UINT_PTR>(wparam));
    } catch (...) {
      // Complete reports what `done` throws; this only keeps anything else inside.
    }
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vexmira::win32
