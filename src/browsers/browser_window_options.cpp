#include "browsers/browser_window_options.h"

namespace vexmira {
namespace {

struct Flags {
  std::string_view private_window;
  std::string_view new_window;
};

Flags FlagsOf(BrowserFamily family) {
  switch (family) {
    case BrowserFamily::Chrome:
    case BrowserFamily::Brave:
    case BrowserFamily::Vivaldi:
    case BrowserFamily::Chromium: return {"--incognito", "--new-window"};
    case BrowserFamily::Edge: return {"--inprivate", "--new-window"};
    case BrowserFamily::Opera: return {"--private", "--new-window"};
    case BrowserFamily::Firefox: return {"-private-window", "-new-window"};
    case BrowserFamily::InternetExplorer: return {"-private", {}};
    case BrowserFamily::Unknown: break;
  }
  return {};
}

void Append(std::string& out, std::string_view argument) {
  if (!out.empty()) out += ' ';
  out += argument;
}

}  // namespace

WindowOptionSupport SupportedWindowOptions(BrowserFamily family) {
  const Flags flags = FlagsOf(family);
  WindowOptionSupport support{!flags.private_window.empty(), !flags.new_window.empty(), {}};
  if (family == BrowserFamily::Unknown) {
    support.reason = TextId::BrowserUnknown;
  } else if (family == BrowserFamily::InternetExplorer) {
    support.reason = TextId::BrowserOwnWindow;
  }
  return support;
}

std::string BrowserArguments(BrowserFamily family, WindowOptions options,
                             const std::vector<std::string>& addresses) {
  const Flags flags = FlagsOf(family);
  const bool private_window = options.private_window && !flags.private_window.empty();
  const bool new_window = options.new_window && !flags.new_window.empty();
  std::string out;

  if (family == BrowserFamily::Firefox && (private_window || new_window)) {
    const std::string_view flag = private_window ? flags.private_window : flags.new_window;
    if (addresses.empty()) Append(out, flag);
    for (std::size_t i = 0; i < addresses.size(); ++i) {
      if (private_window || i == 0) Append(out, flag);
      Append(out, addresses[i]);
    }
    return out;
  }

  if (private_window) Append(out, flags.private_window);
  if (new_window) Append(out, flags.new_window);
  for (const std::string& address : addresses) Append(out, address);
  return out;
}

}  // namespace vexmira
