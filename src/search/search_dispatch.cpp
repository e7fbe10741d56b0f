#include "search/search_dispatch.h"

#include "search/process_killer.h"
#include "search/search_addresses.h"
#include "browsers/browser_choice.h"
#include "browsers/search_browser.h"

namespace vexmira {
namespace {

// The chosen options that the browser's family can honour.
WindowOptions HonouredOptions(const WindowOptions& chosen, BrowserFamily family) {
  const WindowOptionSupport support = SupportedWindowOptions(family);
  return {chosen.private_window && support.private_window, chosen.new_window && support.new_window};
}

// The argument strings of the browser starts. Without window options they are
// the addresses each followed by a blank, as they have always been; with them,
// the family's flags go in too, and each address counts with the flags it may
// bring along, so no start passes the limit.
std::vector<std::string> StartArguments(const SearchBrowser& browser, const WindowOptions& options,
                                        const std::vector<SearchAddress>& addresses,
                                        Reports& reports) {
  if (!options.private_window && !options.new_window)
    return SplitIntoCommandLines(browser.executable, addresses, reports).arguments;
  std::vector<SearchAddress> with_flags = addresses;
  for (SearchAddress& address : with_flags)
    address.argument = BrowserArguments(browser.family, options, {address.argument});
  const CommandLineBatches batches = SplitIntoCommandLines(browser.executable, with_flags, reports);
  std::vector<std::string> starts;
  for (const std::vector<std::size_t>& members : batches.members) {
    std::vector<std::string> arguments;
    for (std::size_t i : members) arguments.push_back(addresses[i].argument);
    starts.push_back(BrowserArguments(browser.family, options, arguments));
  }
  return starts;
}

}  // namespace

SearchOutcome DispatchSearch(const SearchRequest& request, SearchServices& services) {
  const Policies& policies = services.policies.values;
  const std::vector<SearchAddress> addresses =
      BuildSearchAddresses(request.phrase, request.ticked, request.user_engines,
                           request.user_ticked, services.policies.disabled);
  const SearchBrowser browser = ResolveSearchBrowser(services.settings, services.registry,
                                                     services.reports, &services.environment,
                                                     policies.browser);
  WindowOptions chosen = ReadBrowserChoice(services.settings).options;
  chosen.private_window = policies.private_window.value_or(chosen.private_window);
  chosen.new_window = policies.new_window.value_or(chosen.new_window);
  const WindowOptions options = HonouredOptions(chosen, browser.family);

  if (request.kill_browser && policies.allow_kill_browser != false)
    KillProcessesByName(services.processes, browser.image_name, services.reports);

  SearchOutcome outcome{browser.executable, true};
  for (const std::string& arguments :
       StartArguments(browser, options, addresses, services.reports)) {
    ShellRequest start;
    start.owner = request.owner;
    start.operation = "open";
    start.file = browser.executable;
    start.parameters = arguments;
    start.directory = std::string();
    start.show = ShowCommand::Show;
    if (!services.shell.Execute(start)) outcome.browser_started = false;
  }
  if (!outcome.browser_started)
    services.reports.Report("search", "the browser \"" + browser.executable + "\" did not start");

  services.clipboard.SetText(JoinArguments(addresses));
  return outcome;
}

}  // namespace vexmira
