#include "platform/win32/form_controls.h"

#include <algorithm>

#include "platform/form_accessibility.h"

#include "platform/win32/wide.h"

namespace vexmira::win32 {
// Siblings are stacked and tabbed in creation order: first the controls that
// take the focus, in their tab sequence; then pictures; labels last, under the rest.
std::vector<int> CreationOrder(const FormSpec& spec) {
  std::vector<int> order = TabSequence(spec);
  for (ControlKind layer : {ControlKind::Picture, ControlKind::Label})
    for (std::size_t i = 0; i < spec.controls.size(); ++i)
      if (spec.controls[i].kind == layer) order.push_back(static_cast<int>(i));
  return order;
}

std::optional<ControlClass> ClassOf(const ControlSpec& control) {
  // Without clipping, a label repainting later draws over a text box stacked above it.
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  switch (control.kind) {
    case ControlKind::Label:
      return ControlClass{L"STATIC",
                          kChild | SS_LEFT | SS_NOTIFY |
                              (control.literal_text ? SS_NOPREFIX | SS_ENDELLIPSIS : 0),
                          0};
    case ControlKind::TextBox:
      return ControlClass{L"EDIT", kChild | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL,
                          WS_EX_CLIENTEDGE};
    case ControlKind::Button:
      return ControlClass{
          L"BUTTON",
          kChild | WS_TABSTOP | (control.default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0};
    case ControlKind::CheckBox:
      // The form decides the value, so not "auto".
      return ControlClass{L"BUTTON", kChild | WS_TABSTOP | BS_3STATE, 0};
    case ControlKind::ListBox:
      return ControlClass{L"LISTBOX",
                          kChild | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                          WS_EX_CLIENTEDGE};
    case ControlKind::DropDownList:
      return ControlClass{L"COMBOBOX", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    case ControlKind::Picture:
      return ControlClass{L"STATIC", kChild | SS_OWNERDRAW | SS_NOTIFY,
                          control.border ? static_cast<DWORD>(WS_EX_CLIENTEDGE) : 0};
    case ControlKind::Line:
      break;
  }
  return std::nullopt;
}

void FillList(HWND list, ControlKind kind, const std::vector<std::string>& entries, int selected) {
  const bool drop_down = kind == ControlKind::DropDownList;
  SendMessageW(list, drop_down ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
  for (const std::string& entry : entries)
    SendMessageW(list, drop_down ? CB_ADDSTRING : LB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(Wide(entry).c_str()));
  SelectEntry(list, kind, selected);
}

void SelectEntry(HWND list, ControlKind kind, int selected) {
  SendMessageW(list, kind == ControlKind::DropDownList ? CB_SETCURSEL : LB_SETCURSEL,
               static_cast<WPARAM>(selected), 0);
}

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(copied, 0)));
  return Narrow(text);
}

}  // namespace vexmira::win32
