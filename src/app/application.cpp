#include "app/application.h"

namespace vexmira {

Application::Application(PlatformServices& platform)
    : settings_(platform.registry, platform.module),
      search_services_{settings_, platform.processes, platform.shell, platform.clipboard},
      search_(platform.forms, search_services_),
      configuration_services_{settings_, platform.registry, platform.module,
                              platform.message_boxes, platform.file_dialogs},
      configuration_link_(state_, startup_, configuration_),
      configuration_(platform.forms, configuration_services_, configuration_link_),
      actions_(search_.form(), configuration_link_, platform.message_boxes, platform.shell,
               platform.module, platform.program_end),
      hotkeys_(state_, settings_, platform.hotkeys, platform.procedures, actions_),
      startup_(platform.forms, hotkeys_, settings_, configuration_link_) {}

}  // namespace vexmira
