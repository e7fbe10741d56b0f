#pragma once

#include "platform/form_declaration.h"

namespace vexmira {

// The declaration of the configuration window: caption, size and every control.
FormSpec ConfigurationWindowSpec();

namespace configuration_window {
inline constexpr char kFormName[] = "frmMain";
inline constexpr char kCaption[] = "Vexmira configuration";
inline constexpr char kOk[] = "cmdOK";
inline constexpr char kCancel[] = "cmdCancel";
inline constexpr char kLoadWithWindows[] = "Check1";
inline constexpr char kSearchLetter[] = "Text2";
inline constexpr char kSecondLetter[] = "Text3";
inline constexpr char kBrowserPath[] = "txtSelected";
inline constexpr char kSelectManually[] = "cmdSelect";
inline constexpr char kBrowserList[] = "lstSelect";
}  // namespace configuration_window

}  // namespace vexmira
