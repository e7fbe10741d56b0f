#include "browsers/browser_family.h"

#include <vector>

#include "platform/text.h"

namespace vexmira {
namespace {

std::vector<std::string> UpperComponents(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('\\', start);
    parts.push_back(ToUpper(std::string(path.substr(start, slash - start))));
    if (slash == std::string_view::npos) return parts;
    start = slash + 1;
  }
}

}  // namespace

BrowserFamily FamilyOfExecutable(std::string_view path) {
  const std::vector<std::string> parts = UpperComponents(path);
  const std::string& file = parts.back();
  const auto some_folder = [&](auto matches) {
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
      if (matches(parts[i])) return true;
    return false;
  };

  if (file == "CHROME.EXE")
    return some_folder([](const std::string& f) { return f == "CHROMIUM"; })
               ? BrowserFamily::Chromium
               : BrowserFamily::Chrome;
  if (file == "CHROMIUM.EXE") return BrowserFamily::Chromium;
  if (file == "MSEDGE.EXE") return BrowserFamily::Edge;
  if (file == "FIREFOX.EXE") return BrowserFamily::Firefox;
  if (file == "BRAVE.EXE") return BrowserFamily::Brave;
  if (file == "VIVALDI.EXE") return BrowserFamily::Vivaldi;
  if (file == "OPERA.EXE") return BrowserFamily::Opera;
  if (file == "LAUNCHER.EXE" &&
      some_folder([](const std::string& f) { return f.rfind("OPERA", 0) == 0; }))
    return BrowserFamily::Opera;
  if (file == "IEXPLORE.EXE") return BrowserFamily::InternetExplorer;
  return BrowserFamily::Unknown;
}

std::string_view FamilyName(BrowserFamily family) {
  switch (family) {
    case BrowserFamily::Chrome: return "Chrome";
    case BrowserFamily::Edge: return "Edge";
    case BrowserFamily::Firefox: return "Firefox";
    case BrowserFamily::Brave: return "Brave";
    case BrowserFamily::Vivaldi: return "Vivaldi";
    case BrowserFamily::Opera: return "Opera";
    case BrowserFamily::Chromium: return "Chromium";
    case BrowserFamily::InternetExplorer: return "Internet Explorer";
    case BrowserFamily::Unknown: break;
  }
  return "";
}

std::string BrowserNameOf(std::string_view path) {
  const BrowserFamily family = FamilyOfExecutable(path);
  if (family != BrowserFamily::Unknown) return std::string(FamilyName(family));
  const std::string_view file = path.substr(path.rfind('\\') + 1);
  return std::string(file.substr(0, file.rfind('.')));
}

std::string BrowserImageName(std::string_view path) {
  const std::string_view file = path.substr(path.rfind('\\') + 1);
  if (FamilyOfExecutable(path) == BrowserFamily::Opera) return "opera.exe";
  return std::string(file);
}

}  // namespace vexmira
