#pragma once

#include <array>
#include <string_view>

namespace vexmira {

// Where an organisation's policies live, under HKEY_LOCAL_MACHINE (which wins)
// and HKEY_CURRENT_USER. The program reads them and never writes them.
inline constexpr std::string_view kPolicyKey = "SOFTWARE\\Policies\\Vexmira";

enum class PolicyKind {
  Flag,  // REG_DWORD 0 or 1
  Text,  // REG_SZ
  List,  // a subkey of that name, values "1" ... "n", each REG_SZ
};

struct PolicySpec {
  std::string_view name;  // the registry value's (or, for a list, the subkey's) name
  PolicyKind kind;
};

// Every policy the program knows; the administrative templates hold the same.
inline constexpr std::array kPolicies{
    PolicySpec{"Engines", PolicyKind::List},
    PolicySpec{"DisabledEngines", PolicyKind::Text},
    PolicySpec{"AllowUserEngines", PolicyKind::Flag},
    PolicySpec{"Suggestions", PolicyKind::Flag},
    PolicySpec{"SuggestionsFrom", PolicyKind::Text},
    PolicySpec{"Browser", PolicyKind::Text},
    PolicySpec{"PrivateWindow", PolicyKind::Flag},
    PolicySpec{"NewWindow", PolicyKind::Flag},
    PolicySpec{"AllowKillBrowser", PolicyKind::Flag},
    PolicySpec{"KeepHistory", PolicyKind::Flag},
    PolicySpec{"StartWithWindows", PolicyKind::Flag},
};

}  // namespace vexmira
