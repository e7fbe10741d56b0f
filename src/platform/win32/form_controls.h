#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/form_declaration.h"

namespace vexmira::win32 {

// Control identifiers are this plus the control's index in FormSpec::controls;
// clear of IDOK and IDCANCEL, which dialog keys send.
constexpr int kFirstControlId = 100;

// The indexes of a form's controls in the order they are made (see the .cpp).
std::vector<int> CreationOrder(const FormSpec& spec);

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD ex_style;
};

// The window class and styles a control is made with; none for a line.
std::optional<ControlClass> ClassOf(const ControlSpec& control);

// Puts the entries into a list box, replacing what it held, and selects one (-1: none).
// A list box's or drop-down list's entries and selection (-1: none).
void FillList(HWND list, ControlKind kind, const std::vector<std::string>& entries, int selected);
void SelectEntry(HWND list, ControlKind kind, int selected);

// A control's text, UTF-8.
std::string WindowText(HWND window);

}  // namespace vexmira::win32
