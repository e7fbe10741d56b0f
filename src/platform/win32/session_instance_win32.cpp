#include "platform/win32/session_instance_win32.h"

#include <exception>

#include "platform/win32/wide.h"

namespace vexmira::win32 {
namespace {

// Marks a WM_COPYDATA as a command of this program; others' copies are refused.
constexpr ULONG_PTR kCommandTag = 0x56584D43;  // "VXMC"
constexpr UINT kRunWaiting = WM_APP + 0x56;
constexpr DWORD kAnswerIn = 3000;   // milliseconds the running copy has to answer
constexpr DWORD kLookEvery = 50;

// The user's name keeps two users of one session apart (Run as another user);
// a backslash is not allowed in a kernel object's name.
std::wstring UserName() {
  wchar_t name[257] = {};
  DWORD length = static_cast<DWORD>(std::size(name));
  if (!GetUserNameW(name, &length)) return L"unknown";
  std::wstring user(name);
  for (wchar_t& c : user)
    if (c == L'\\') c = L'_';
  return user;
}

}  // namespace

Win32SessionInstance::Win32SessionInstance(Reports& reports, const std::wstring& name,
                                           DWORD look_for_ms)
    : reports_(reports), look_for_ms_(look_for_ms) {
  const std::wstring user = UserName();
  mutex_name_ = L"Local\\" + name + L".Session." + user;
  class_name_ = name + L".Session";
  window_title_ = name + L" session of " + user;
}

Win32SessionInstance::~Win32SessionInstance() {
  if (owned_ && mutex_) ReleaseMutex(mutex_.get());
}

bool Win32SessionInstance::Claim() {
  if (owned_) return true;
  if (!mutex_) {
    mutex_.reset(CreateMutexW(nullptr, TRUE, mutex_name_.c_str()));
    if (!mutex_) {
      // Running without the guard beats not running at all.
      reports_.Report("session", "no session mutex: " + SystemErrorText(GetLastError()));
      owned_ = true;
      return true;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) return owned_ = true;
  }
  // Open elsewhere; free or abandoned when no copy runs any more.
  const DWORD state = WaitForSingleObject(mutex_.get(), 0);
  owned_ = state == WAIT_OBJECT_0 || state == WAIT_ABANDONED;
  return owned_;
}

bool Win32SessionInstance::Hand(const std::string& command) {
  HWND running = nullptr;
  for (DWORD waited = 0;; waited += kLookEvery) {
    running = FindWindowW(class_name_.c_str(), window_title_.c_str());
    // A copy of an earlier version listens on a message-only window of the same names.
    if (running == nullptr)
      running = FindWindowExW(HWND_MESSAGE, nullptr, class_name_.c_str(), window_title_.c_str());
    if (running != nullptr || waited >= look_for_ms_) break;
    Sleep(kLookEvery);
  }
  if (running == nullptr) return false;
  // This start came from the user, so it may pass on the right to take the foreground.
  DWORD process = 0;
  GetWindowThreadProcessId(running, &process);
  if (process != 0) AllowSetForegroundWindow(process);
  COPYDATASTRUCT data{};
  data.dwData = kCommandTag;
  data.cbData = static_cast<DWORD>(command.size());
  data.lpData = const_cast<char*>(command.data());
  DWORD_PTR answer = FALSE;
  const LRESULT sent = SendMessageTimeoutW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                                           SMTO_ABORTIFHUNG, kAnswerIn, &answer);
  return sent != 0 && answer == TRUE;
}

bool Win32SessionInstance::WaitForEnd(int milliseconds) {
  if (owned_ || !mutex_) return true;
  const DWORD state = WaitForSingleObject(mutex_.get(), static_cast<DWORD>(milliseconds));
  if (state != WAIT_OBJECT_0 && state != WAIT_ABANDONED) return false;
  ReleaseMutex(mutex_.get());
  return true;
}

std::optional<LRESULT> Win32SessionInstance::Message(HWND window, UINT message, WPARAM,
                                                     LPARAM lparam) {
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    if (data == nullptr || data->dwData != kCommandTag) return FALSE;
    waiting_.push_back(data->cbData == 0 || data->lpData == nullptr
                           ? std::string()
                           : std::string(static_cast<const char*>(data->lpData), data->cbData));
    // The command may open a modal box: the sender must not wait for it.
    PostMessageW(window, kRunWaiting, 0, 0);
    return TRUE;
  }
  if (message == kRunWaiting) {
    RunWaiting();
    return 0;
  }
  return std::nullopt;
}

void Win32SessionInstance::RunWaiting() {
  if (waiting_.empty()) return;
  const std::string command = std::move(waiting_.front());
  waiting_.pop_front();
  if (!receiver_) return;
  try {
    receiver_(command);
  } catch (const std::exception& error) {
    reports_.Report("session", error.what());
  } catch (...) {
    reports_.Report("session", "a handed command failed");
  }
}

}  // namespace vexmira::win32
