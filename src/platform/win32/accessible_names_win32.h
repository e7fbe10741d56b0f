#pragma once

#include <windows.h>
#include <oleacc.h>

#include <optional>
#include <set>
#include <string>

#include "platform/win32/com_init.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/unique_handle.h"

namespace vexmira::win32 {

// Gives controls the names a screen reader says, when one first asks
// (WM_GETOBJECT): until then nothing is loaded, so a run without such a
// reader pays nothing. Where the system takes annotations (IAccPropServices)
// the control is annotated and answers as usual, keeping everything the
// system's own objects offer; elsewhere (Wine) it answers with its standard
// object under the given name. One per backend, on the UI thread.
class AccessibleNames {
 public:
  AccessibleNames() = default;
  AccessibleNames(const AccessibleNames&) = delete;
  AccessibleNames& operator=(const AccessibleNames&) = delete;

  // The answer to WM_GETOBJECT of a control named `name`; nothing: the
  // control's own answer.
  std::optional<LRESULT> Answer(HWND control, const std::wstring& name, WPARAM wparam,
                                LPARAM lparam);
  // A control going away takes its annotation with it.
  void Forget(HWND control);

 private:
  bool Ready();

  bool tried_ = false;
  std::set<HWND> annotated_;
  std::optional<ComInit> com_;
  UniqueLibrary oleacc_;
  ComPtr<IAccPropServices> annotations_;
  decltype(&CreateStdAccessibleObject) create_standard_ = nullptr;
  decltype(&LresultFromObject) lresult_from_object_ = nullptr;
};

}  // namespace vexmira::win32
