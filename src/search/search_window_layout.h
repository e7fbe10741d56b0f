#pragma once

#include "platform/form_declaration.h"

namespace vexmira {

// The declaration of the search window: caption, size and every control.
FormSpec SearchWindowSpec();

namespace search_window {
inline constexpr char kPhrase[] = "txtSearch";
inline constexpr char kGo[] = "cmdSearch";
inline constexpr char kKillBrowser[] = "chkKillFireFox";
inline constexpr char kRemember[] = "chkRemember";
inline constexpr char kCounter[] = "txtTimes";
inline constexpr char kDonation[] = "Picture1";
}  // namespace search_window

}  // namespace vexmira
