#pragma once

#include <optional>

#include "platform/environment_strings.h"
#include "platform/registry.h"
#include "platform/report.h"
#include "browsers/detected_browser.h"

namespace vexmira {

// The browser the user chose for web addresses: the ProgId of
// HKCU\...\UrlAssociations\http\UserChoiceLatest, else of ...\http\UserChoice,
// then the same two for https; the first ProgId whose
// HKCR\<ProgId>\shell\open\command names a usable executable wins.
// A ProgId or command that is refused or leads nowhere is reported and the
// next one is tried. The result is marked is_default and named after its family
// (or its file name when the family is unknown).
std::optional<DetectedBrowser> FindDefaultBrowser(Registry& registry, Reports& reports,
                                                  const EnvironmentStrings* environment);

}  // namespace vexmira
