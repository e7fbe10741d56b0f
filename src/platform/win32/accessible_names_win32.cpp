#include "platform/win32/accessible_names_win32.h"

#include <type_traits>

#include "platform/win32/named_accessible.h"
#include "platform/win32/system_library.h"

namespace vexmira::win32 {

bool AccessibleNames::Ready() {
  if (tried_) return static_cast<bool>(oleacc_);
  tried_ = true;
  // A reader asking from another process needs COM on this thread to take the answer.
  com_.emplace();
  if (!com_->ok()) return false;
  oleacc_ = LoadSystemLibrary(L"oleacc.dll");
  create_standard_ = LibraryEntry<std::remove_pointer_t<decltype(create_standard_)>>(
      oleacc_.get(), "CreateStdAccessibleObject");
  lresult_from_object_ = LibraryEntry<std::remove_pointer_t<decltype(lresult_from_object_)>>(
      oleacc_.get(), "LresultFromObject");
  if (create_standard_ == nullptr || lresult_from_object_ == nullptr) {
    oleacc_.reset();
    return false;
  }
  CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                   annotations_.put_void());
  return true;
}

std::optional<LRESULT> AccessibleNames::Answer(HWND control, const std::wstring& name,
                                               WPARAM wparam, LPARAM lparam) {
  if (annotated_.contains(control) || !Ready()) return std::nullopt;
  if (annotations_ &&
      SUCCEEDED(annotations_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                             CHILDID_SELF, PROPID_ACC_NAME, name.c_str()))) {
    annotated_.insert(control);
    return std::nullopt;
  }
  if (static_cast<LONG>(lparam) != OBJID_CLIENT) return std::nullopt;
  ComPtr<IAccessible> standard;
  if (FAILED(create_standard_(control, OBJID_CLIENT, IID_IAccessible, standard.put_void())))
    return std::nullopt;
  auto* named = new NamedAccessible(standard.get(), name);
  const LRESULT answer = lresult_from_object_(IID_IAccessible, wparam, named);
  named->Release();  // the answer holds its own reference
  if (FAILED(static_cast<HRESULT>(answer))) return std::nullopt;
  return answer;
}

void AccessibleNames::Forget(HWND control) {
  if (annotated_.erase(control) == 0) return;
  MSAAPROPID name = PROPID_ACC_NAME;
  annotations_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
}

}  // namespace vexmira::win32
