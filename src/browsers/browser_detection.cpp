#include "browsers/browser_detection.h"


#include "platform/registry_text.h"
#include "platform/text.h"

namespace vexmira {
namespace {

struct Browser {
  const char* name;       // upper case
  const char* key;
  bool checked_as_installed;
};

constexpr Browser kBrowsers[] = {
    {"CHROME", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\chrome.exe", true},
    {"FIREFOX", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\firefox.exe", true},
    {"OPERA", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\opera.exe", false},
    {"EDGE", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\msedge.exe", true},
    {"INTERNET EXPLORER", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\IEXPLORE.EXE",
     true},
    {"IE", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\IEXPLORE.EXE", false},
};

// A buffer of 260 UTF-16 units, the terminating zero included.
constexpr std::size_t kPathBufferBytes = 260 * 2;

const Browser* FindBrowser(const std::string& name, bool for_installed_check) {
  const std::string upper = ToUpper(name);
  for (const Browser& browser : kBrowsers) {
    if (for_installed_check && !browser.checked_as_installed) continue;
    if (upper == browser.name) return &browser;
  }
  return nullptr;
}

}  // namespace

bool IsBrowserInstalled(Registry& registry, const std::string& name) {
  const Browser* browser = FindBrowser(name, true);
  return browser != nullptr &&
         registry.Open(RegistryRoot::LocalMachine, browser->key, reg::kRead) != nullptr;
}

std::string GetBrowserPath(Registry& registry, const std::string& name) {
  const Browser* browser = FindBrowser(name, false);
  if (browser == nullptr) return {};
  const auto key = registry.Open(RegistryRoot::LocalMachine, browser->key, reg::kRead);
  if (!key) return {};
  const QueryResult result = key->Query("", kPathBufferBytes);
  if (result.status != QueryStatus::Ok || result.value.type != reg::kSz) return {};
  return StringUpToFirstNul(result.value.data);
}

}  // namespace vexmira
