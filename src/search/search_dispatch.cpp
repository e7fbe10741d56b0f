#include "search/search_dispatch.h"

#include "search/process_killer.h"
#include "settings/settings_keys.h"

namespace vexmira {

void DispatchSearch(const SearchRequest& request, SearchServices& services) {
  const std::string arguments = BuildSearchArguments(request.phrase, request.ticked);

  if (request.kill_browser) {
    KillProcessesByName(services.processes,
                        services.settings.Read(settings::kDefault, settings::kBrowserFileName));
  }

  ShellRequest start;
  start.owner = request.owner;
  start.operation = "open";
  start.file = services.settings.Read(settings::kDefault, settings::kBrowser);
  start.parameters = arguments;
  start.directory = std::string();
  start.show = ShowCommand::Show;
  services.shell.Execute(start);

  services.clipboard.SetText(arguments);
}

}  // namespace vexmira
