#include "browsers/browser_discovery.h"

#include <algorithm>
#include <optional>

#include "platform/registry_text.h"
#include "platform/text.h"
#include "browsers/default_browser.h"
#include "browsers/registered_executable.h"

namespace vexmira {
namespace {

constexpr char kWhere[] = "browser discovery";
constexpr char kStartMenuInternet[] = "SOFTWARE\\Clients\\StartMenuInternet";
constexpr char kAppPaths[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
constexpr const char* kKnownExecutables[] = {"chrome.exe",  "msedge.exe", "firefox.exe",
                                             "brave.exe",   "vivaldi.exe", "opera.exe",
                                             "chromium.exe", "iexplore.exe"};
// Longer names are not meant for a list entry.
constexpr std::size_t kMaxNameBytes = 128 * 2;

// The key's default value as a list name; nothing when it is not a plain,
// short, printable text (an "@file,-id" resource reference is not a name).
std::optional<std::string> DisplayNameAt(Registry& registry, RegistryRoot root,
                                         const std::string& path) {
  const auto key = registry.Open(root, path, reg::kRead);
  if (!key) return std::nullopt;
  const QueryResult result = key->Query("", kMaxNameBytes);
  if (result.status != QueryStatus::Ok || result.value.type != reg::kSz) return std::nullopt;
  const std::string name = StringFromRegistryData(result.value.data);
  if (name.empty() || name.front() == '@') return std::nullopt;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return std::nullopt;
  return name;
}

class Collector {
 public:
  Collector(Registry& registry, Reports& reports, const EnvironmentStrings* environment)
      : registry_(registry), reports_(reports), environment_(environment) {}

  // Marks the default browser's entry, or puts it in when no other source listed it.
  void MarkDefault(DetectedBrowser default_browser) {
    if (DetectedBrowser* same = Find(default_browser.executable)) {
      same->is_default = true;
    } else {
      found_.push_back(std::move(default_browser));
    }
  }

  void AddStartMenuInternet(RegistryRoot root) {
    const auto clients = registry_.Open(root, kStartMenuInternet, reg::kRead);
    if (!clients) return;
    for (const std::string& client : clients->SubkeyNames()) {
      const std::string path = std::string(kStartMenuInternet) + "\\" + client;
      const std::optional<std::string> executable =
          ExecutableAt(root, path + "\\shell\\open\\command", /*absent_is_fault=*/true);
      if (!executable) continue;
      const BrowserFamily family = FamilyOfExecutable(*executable);
      const std::optional<std::string> name = DisplayNameAt(registry_, root, path);
      Add({name ? *name : BrowserNameOf(*executable), *executable, family, false});
    }
  }

  void AddAppPaths(RegistryRoot root) {
    for (const char* file : kKnownExecutables) {
      const std::optional<std::string> executable =
          ExecutableAt(root, kAppPaths + std::string(file), /*absent_is_fault=*/false);
      if (!executable) continue;
      const BrowserFamily family = FamilyOfExecutable(*executable);
      Add({BrowserNameOf(*executable), *executable, family, false});
    }
  }

  std::vector<DetectedBrowser> Take() { return std::move(found_); }

 private:
  std::optional<std::string> ExecutableAt(RegistryRoot root, const std::string& path,
                                          bool absent_is_fault) {
    RegisteredExecutable read = ReadRegisteredExecutable(registry_, root, path, environment_);
    switch (read.status) {
      case RegisteredExecutable::Status::Found: return std::move(read.executable);
      case RegisteredExecutable::Status::Absent:
        if (absent_is_fault) reports_.Report(kWhere, RegistryPathText(root, path) + ": no command");
        return std::nullopt;
      case RegisteredExecutable::Status::Refused:
        reports_.Report(kWhere, RegistryPathText(root, path) + ": " + read.problem);
        return std::nullopt;
    }
    return std::nullopt;
  }

  DetectedBrowser* Find(const std::string& executable) {
    const std::string id = ToUpper(executable);
    for (DetectedBrowser& browser : found_)
      if (ToUpper(browser.executable) == id) return &browser;
    return nullptr;
  }

  void Add(DetectedBrowser browser) {
    if (Find(browser.executable) == nullptr) found_.push_back(std::move(browser));
  }

  Registry& registry_;
  Reports& reports_;
  const EnvironmentStrings* environment_;
  std::vector<DetectedBrowser> found_;
};

int FamilyRank(BrowserFamily family) {
  switch (family) {
    case BrowserFamily::Chrome: return 0;
    case BrowserFamily::Firefox: return 1;
    case BrowserFamily::Edge: return 2;
    case BrowserFamily::InternetExplorer: return 3;
    default: return 4;
  }
}

}  // namespace

std::vector<DetectedBrowser> DiscoverBrowsers(Registry& registry, Reports& reports,
                                              const EnvironmentStrings* environment) {
  Collector collector(registry, reports, environment);
  std::optional<DetectedBrowser> default_browser =
      FindDefaultBrowser(registry, reports, environment);
  collector.AddStartMenuInternet(RegistryRoot::CurrentUser);
  collector.AddStartMenuInternet(RegistryRoot::LocalMachine);
  collector.AddAppPaths(RegistryRoot::CurrentUser);
  collector.AddAppPaths(RegistryRoot::LocalMachine);
  if (default_browser) collector.MarkDefault(std::move(*default_browser));
  std::vector<DetectedBrowser> browsers = collector.Take();

  std::stable_sort(browsers.begin(), browsers.end(),
                   [](const DetectedBrowser& a, const DetectedBrowser& b) {
                     if (a.is_default != b.is_default) return a.is_default;
                     const int rank_a = FamilyRank(a.family), rank_b = FamilyRank(b.family);
                     if (rank_a != rank_b) return rank_a < rank_b;
                     return ToUpper(a.display_name) < ToUpper(b.display_name);
                   });
  return browsers;
}

std::string BrowserListLabel(const Texts& texts, const DetectedBrowser& browser) {
  return browser.is_default ? Fill(texts[TextId::BrowserDefaultEntry], {browser.display_name})
                            : browser.display_name;
}

}  // namespace vexmira
