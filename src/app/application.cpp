#include "app/application.h"

#include "info/web_links.h"

namespace vexmira {

Application::Application(PlatformServices& platform)
    : settings_(platform.registry, platform.module),
      search_services_{settings_, platform.processes, platform.shell, platform.clipboard},
      search_(platform.forms, search_services_,
              [&shell = platform.shell](WindowId owner) {
                OpenWebLink(shell, WebLink::Donation, owner);
              }),
      about_(platform.forms,
             {platform.registry, platform.launcher, platform.shell, platform.message_boxes}),
      support_(platform.forms, platform.shell),
      actions_(search_.form(), configuration_, platform.message_boxes, platform.shell,
               platform.module, platform.program_end),
      hotkeys_(state_, settings_, platform.hotkeys, platform.procedures, actions_),
      startup_(platform.forms, hotkeys_, settings_, configuration_),
      tray_({platform.tray_icons, platform.activation, platform.popup_menus, platform.shell,
             platform.program_end},
            TrayTargets()) {
  // Alt+I ends the program without unloading anything; the icon goes first.
  actions_.before_end = [this] { tray_.Delete(); };
}

TrayWindows Application::TrayTargets() {
  TrayWindows targets;
  targets.show_about = [this] { about_.form().Show(); };
  targets.show_search = [this] { search_.form().Show(); };
  targets.show_configuration = [this] { configuration_.Show(); };
  targets.show_support = [this] { support_.form().Show(); };
  targets.unload_configuration = [this] { configuration_.Unload(); };
  targets.unload_startup = [this] { startup_.Unload(); };
  targets.unload_about = [this] { about_.form().Unload(); };
  return targets;
}

}  // namespace vexmira
