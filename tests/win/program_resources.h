#pragma once

#include <windows.h>

namespace vexmira::win32 {

// The built program's resources, read as Windows reads another module's.
struct ProgramResources {
  ProgramResources()
      : module(LoadLibraryExW(VEXMIRA_PROGRAM_PATH, nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~ProgramResources() {
    if (module) FreeLibrary(module);
  }
  ProgramResources(const ProgramResources&) = delete;
  ProgramResources& operator=(const ProgramResources&) = delete;
  HMODULE module;
};

}  // namespace vexmira::win32
