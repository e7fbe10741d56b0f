#include "app/browser_warning.h"

#include <cstddef>

namespace vexmira {
namespace {

// The balloon holds 255 characters; the sentences around the path take about
// 110, and every character is at least one byte of UTF-8.
constexpr std::size_t kPathBytes = 140;
constexpr char kEllipsis[] = "...";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The end of the path is what tells one browser from another.
std::string ShortenedPath(const std::string& path) {
  if (path.size() <= kPathBytes) return path;
  std::size_t from = path.size() - (kPathBytes - (sizeof kEllipsis - 1));
  while (from < path.size() && IsContinuationByte(path[from])) ++from;
  return kEllipsis + path.substr(from);
}

}  // namespace

BrowserWarning BrowserNotStartedWarning(const std::string& browser, bool set_by_organisation) {
  constexpr char kClipboard[] = " The addresses are on the clipboard.";
  if (set_by_organisation)
    return {"Browser not started", "The browser \"" + ShortenedPath(browser) +
                                       "\", set by your organisation, could not be started." +
                                       kClipboard};
  if (browser.empty())
    return {"Browser not started",
            std::string("No browser is chosen.") + kClipboard + " Click here to choose one."};
  return {"Browser not started", "The browser \"" + ShortenedPath(browser) +
                                     "\" could not be started." + kClipboard +
                                     " Click here to choose another."};
}

}  // namespace vexmira
