#include "info/web_links.h"

#include <cstddef>
#include <iterator>

namespace vexmira {
namespace {

struct Row {
  WebLink link;
  WebLinkTarget target;
};

constexpr Row kLinks[] = {
    {WebLink::Home, {"https://www.vexmira.com", "0", ShowCommand::ShowNormal}},
    {WebLink::Support, {"https://www.vexmira.com/support/", "0", ShowCommand::ShowNormal}},
    {WebLink::Recommendation, {"https://www.vexmira.com/support-us", "0", ShowCommand::ShowNormal}},
    {WebLink::Donation, {"https://www.buymeacoffee.com/vexmira", "", ShowCommand::Hide}},
};

constexpr bool RowsInEnumOrder() {
  for (std::size_t i = 0; i < std::size(kLinks); ++i) {
    if (static_cast<std::size_t>(kLinks[i].link) != i) return false;
  }
  return std::size(kLinks) == static_cast<std::size_t>(WebLink::Donation) + 1;
}
static_assert(RowsInEnumOrder(), "one row per link, in the order of WebLink");

}  // namespace

const WebLinkTarget& WebLinkTargetOf(WebLink link) {
  return kLinks[static_cast<std::size_t>(link)].target;
}

void OpenWebLink(Shell& shell, WebLink link, WindowId owner) {
  const WebLinkTarget& target = WebLinkTargetOf(link);
  shell.Execute({owner, "OPEN", target.address, target.parameters, "", target.show});
}

}  // namespace vexmira
