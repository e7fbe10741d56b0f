#pragma once

#include <string>
#include <string_view>

namespace vexmira {

// The browsers whose command-line options the program knows.
enum class BrowserFamily { Chrome, Edge, Firefox, Brave, Vivaldi, Opera, Chromium, InternetExplorer, Unknown };

// Told from the executable's file name (any case): chrome.exe is Chromium
// when one of its folders is named Chromium and Chrome otherwise; chromium.exe
// is Chromium; launcher.exe is Opera only inside a folder whose name starts
// with Opera, since the name alone says nothing.
BrowserFamily FamilyOfExecutable(std::string_view path);

// "Chrome", "Edge", ..., "Internet Explorer"; "" for Unknown.
std::string_view FamilyName(BrowserFamily family);

// A name for a browser that the registry does not name: its family's name,
// or for an unknown family the file name without its extension.
std::string BrowserNameOf(std::string_view path);

// The image name whose processes belong to a browser started from `path`.
// Opera's launcher.exe starts opera.exe and ends, so Opera's is opera.exe;
// otherwise the executable's own file name.
std::string BrowserImageName(std::string_view path);

}  // namespace vexmira
