#pragma once

#include <string>
#include <vector>

#include "platform/environment_strings.h"
#include "platform/registry.h"
#include "platform/report.h"
#include "browsers/detected_browser.h"
#include "texts/texts.h"

namespace vexmira {

// Every browser the registry names, for the configuration window's list:
// - the default browser (see FindDefaultBrowser);
// - the browsers Windows lists under SOFTWARE\Clients\StartMenuInternet of
//   HKCU and HKLM, named by each key's default value, started by its
//   shell\open\command;
// - the App Paths entries of HKCU and HKLM for the known browsers' executables.
// One entry per executable (paths compared ignoring case), named by the first
// of StartMenuInternet HKCU, HKLM, App Paths HKCU, HKLM that lists it; App
// Paths entries and a default browser listed nowhere else are named after
// their family. Ordered: the default browser first, then the Chrome,
// Firefox, Edge and Internet Explorer families in that order, then the rest by
// name. Entries that are refused or lead nowhere are reported and left out.
std::vector<DetectedBrowser> DiscoverBrowsers(Registry& registry, Reports& reports,
                                              const EnvironmentStrings* environment);

// The entry's text in the list: its name, with " (default browser)" for the default.
std::string BrowserListLabel(const Texts& texts, const DetectedBrowser& browser);

}  // namespace vexmira
