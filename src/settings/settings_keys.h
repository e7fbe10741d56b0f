#pragma once

// Sections and keys of the settings store, in one place so that every reader
// and writer names the same value.
namespace vexmira::settings {

inline constexpr char kDefault[] = "default";
inline constexpr char kStart[] = "start";
inline constexpr char kRemember[] = "remember";
// The user's search engines: values "1", "2", ... (see search/engine_store.h).
inline constexpr char kEngines[] = "engines";
// The last phrases searched for: values "1" (the newest) to "20".
inline constexpr char kHistory[] = "history";

// section "default"
inline constexpr char kKey[] = "key";
inline constexpr char kKey2[] = "key2";
inline constexpr char kKey3[] = "key3";  // the letter of the selection hotkey
// key3 when none is stored: H types nothing with AltGr on the common European
// layouts, where E, Q, M, F, S and the vowels all do on some.
inline constexpr char kKey3Default[] = "H";
// "1": the selection hotkey searches at once with the remembered engines.
inline constexpr char kSelectionAtOnce[] = "selectionatonce";
// "0": the phrase box keeps no history.
inline constexpr char kKeepHistory[] = "keephistory";
// The keyword of the engine whose suggestions the search window shows; missing,
// empty or unknown: none.
inline constexpr char kSuggestFrom[] = "suggestfrom";
inline constexpr char kBrowser[] = "browser";
inline constexpr char kBrowserFileName[] = "browserfilename";
inline constexpr char kConfigured[] = "configured";
inline constexpr char kRan[] = "ran";
inline constexpr char kLog[] = "log";  // "1": reports also go to the log file
// "1": every search starts the browser that is the default at that moment.
inline constexpr char kFollowDefault[] = "followdefault";
// "1": searches open in a private window / in a new window.
inline constexpr char kPrivateWindow[] = "privatewindow";
inline constexpr char kNewWindow[] = "newwindow";
// "light" or "dark": the windows' look whatever the system's; anything else or
// missing: the system's app theme.
inline constexpr char kTheme[] = "theme";
// The language of the windows as a tag ("de", "pt-BR"); missing or one the
// program does not speak: the user's Windows languages.
inline constexpr char kLanguage[] = "language";

// section "start"
inline constexpr char kAutoboot[] = "autoboot";

// section "remember" (the engine keys live in the engine table)
inline constexpr char kRememberFlag[] = "remember";
inline constexpr char kKillBrowser[] = "killbrowser";
inline constexpr char kSearch[] = "search";
// The tick of user engine n is "engine<n>", n counted from 1.
inline constexpr char kEngineTickPrefix[] = "engine";
// The tick of the organisation's engine of "Engines" entry n is "org<n>".
inline constexpr char kOrgEngineTickPrefix[] = "org";

}  // namespace vexmira::settings
