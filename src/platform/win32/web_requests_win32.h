#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "platform/report.h"
#include "platform/web_requests.h"
#include "platform/win32/unique_handle.h"

namespace vexmira::win32 {

// GET requests through WinHTTP in its asynchronous mode: the calls return at
// once, WinHTTP's own threads carry each request, and the answer is posted to
// a message-only window of this object, so `done` runs from the message loop
// of the thread that made the object. Use it from that thread only.
// WinHTTP is loaded on the first Get, so a program that never asks the web
// never carries it. Set-up failures are reported and answered as Other; only
// when its window could not be made is nothing answered, for want of a way.
class WinHttpRequests : public WebRequests {
 public:
  // `user_agent` names the program in every request, e.g. "Vexmira/1.2".
  WinHttpRequests(std::string user_agent, Reports& reports);
  ~WinHttpRequests() override;
  WinHttpRequests(const WinHttpRequests&) = delete;
  WinHttpRequests& operator=(const WinHttpRequests&) = delete;

  void Get(const std::string& address, Done done) override;
  void Cancel() override;

 private:
  struct Api;
  struct Request;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  // WinHTTP's status callback (its first parameter is an HINTERNET).
  static void CALLBACK StatusCallback(void* handle, DWORD_PTR context, DWORD status, void* info,
                                      DWORD length) noexcept;
  bool Start(const std::shared_ptr<Request>& request, const std::string& address, std::string& why);
  const Api* LoadApi(std::string& why);
  bool OpenSession(std::string& why);
  void Deliver();
  void Expire(UINT_PTR timer);
  void Complete(WebAnswer answer);

  std::wstring user_agent_;
  Reports& reports_;
  std::shared_ptr<const Api> api_;
  bool api_failed_ = false;  // loading failed once: it is not tried again
  void* session_ = nullptr;  // HINTERNET, closed through api_
  std::shared_ptr<Request> current_;
  Done done_;
  UINT_PTR timer_ = 0;  // the running request's deadline; each request has its own id
  UINT_PTR last_timer_ = 0;
  UniqueWindow window_;
};

}  // namespace vexmira::win32
