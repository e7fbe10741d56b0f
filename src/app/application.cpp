#include "app/application.h"

namespace vexmira {

Application::Application(PlatformServices& platform)
    : settings_(platform.registry, platform.module),
      search_services_{settings_, platform.processes, platform.shell, platform.clipboard},
      search_(platform.forms, search_services_),
      actions_(search_.form(), configuration_, platform.message_boxes, platform.shell,
               platform.module, platform.program_end),
      hotkeys_(state_, settings_, platform.hotkeys, platform.procedures, actions_),
      startup_(platform.forms, hotkeys_, settings_, configuration_) {}

}  // namespace vexmira
