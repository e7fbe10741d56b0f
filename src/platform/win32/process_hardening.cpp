#include "platform/win32/process_hardening.h"

#include <windows.h>

namespace vexmira::win32 {

namespace {

std::string Refusal(const char* what) {
  return std::string(what) + " refused (error " + std::to_string(GetLastError()) + ")";
}

template <typename Policy>
void SetPolicy(PROCESS_MITIGATION_POLICY kind, Policy policy, const char* what,
               std::vector<std::string>& refused) {
  if (!SetProcessMitigationPolicy(kind, &policy, sizeof policy)) refused.push_back(Refusal(what));
}

}  // namespace

std::vector<std::string> HardenProcess() {
  std::vector<std::string> refused;
  // Every later LoadLibrary, and the imports of what it loads, look in System32 only:
  // not in the program's folder, the current folder or PATH.
  if (!SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32))
    refused.push_back(Refusal("the DLL search limited to System32"));

  PROCESS_MITIGATION_IMAGE_LOAD_POLICY images{};
  images.NoRemoteImages = 1;
  images.NoLowMandatoryLabelImages = 1;
  images.PreferSystem32Images = 1;
  SetPolicy(ProcessImageLoadPolicy, images, "the image load policy", refused);

  // AppInit DLLs, global hooks' DLLs and Winsock providers are other ways in.
  PROCESS_MITIGATION_EXTENSION_POINT_DISABLE_POLICY extension_points{};
  extension_points.DisableExtensionPoints = 1;
  SetPolicy(ProcessExtensionPointDisablePolicy, extension_points,
            "disabling extension points", refused);

  // A handle used after it was closed ends the process instead of reaching
  // whatever object got its number.
  PROCESS_MITIGATION_STRICT_HANDLE_CHECK_POLICY handles{};
  handles.RaiseExceptionOnInvalidHandleReference = 1;
  handles.HandleExceptionsPermanentlyEnabled = 1;
  SetPolicy(ProcessStrictHandleCheckPolicy, handles, "strict handle checks", refused);
  return refused;
}

}  // namespace vexmira::win32
