#include "app/browser_warning.h"

#include <algorithm>
#include <cstddef>

namespace vexmira {
namespace {

// The balloon holds 255 UTF-16 units. The path gets at most 140 bytes, and
// fewer when the sentence around it is long; a byte of UTF-8 is never less
// than one unit, so counting bytes keeps the whole within the balloon.
constexpr std::size_t kBalloonUnits = 255;
constexpr std::size_t kPathBytes = 140;
constexpr char kEllipsis[] = "...";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The UTF-16 units of a UTF-8 text: four-byte sequences take two.
std::size_t Utf16Units(const std::string& text) {
  std::size_t units = 0;
  for (char c : text) {
    if (IsContinuationByte(c)) continue;
    units += (static_cast<unsigned char>(c) >= 0xF0) ? 2 : 1;
  }
  return units;
}

// The end of the path is what tells one browser from another.
std::string ShortenedPath(const std::string& path, std::size_t bytes) {
  if (path.size() <= bytes) return path;
  std::size_t from = path.size() - (bytes - (sizeof kEllipsis - 1));
  while (from < path.size() && IsContinuationByte(path[from])) ++from;
  return kEllipsis + path.substr(from);
}

std::string NamingThePath(const std::string& pattern, const std::string& path) {
  const std::size_t around = Utf16Units(Fill(pattern, {""}));
  const std::size_t room = around < kBalloonUnits ? kBalloonUnits - around : 0;
  return Fill(pattern, {ShortenedPath(path, std::max(std::min(kPathBytes, room),
                                                     sizeof kEllipsis + 8))});
}

}  // namespace

BrowserWarning BrowserNotStartedWarning(const Texts& texts, const std::string& browser,
                                        bool set_by_organisation) {
  const std::string title = texts[TextId::BalloonBrowserNotStartedTitle];
  if (set_by_organisation)
    return {title, NamingThePath(texts[TextId::BalloonBrowserOrgNotStarted], browser)};
  if (browser.empty()) return {title, texts[TextId::BalloonBrowserNotChosen]};
  return {title, NamingThePath(texts[TextId::BalloonBrowserNotStarted], browser)};
}

}  // namespace vexmira
