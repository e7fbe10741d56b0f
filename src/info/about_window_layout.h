#pragma once

#include "platform/form_declaration.h"

namespace vexmira {

// The declaration of the about window: caption, size, place and every control.
FormSpec AboutWindowSpec();

namespace about_window {
inline constexpr char kIcon[] = "picIcon";
inline constexpr char kOk[] = "cmdOK";
inline constexpr char kSysInfo[] = "cmdSysInfo";
inline constexpr char kLink[] = "Label1";
inline constexpr char kDescription[] = "lblDescription";
inline constexpr char kTitle[] = "lblTitle";
inline constexpr char kVersion[] = "lblVersion";
}  // namespace about_window

}  // namespace vexmira
