"""One search end to end, for ./run on a machine without a display: the real program in
a prefix of its own under a virtual display, its browser set to the recording browser.
Presses Ctrl+Alt+S, types a phrase, ticks all six engines, presses Enter and prints what
the browser received and what the clipboard holds."""
import sys

from harness import (KEY_SINK_EXE, KEY_SINK_TITLE, VEXMIRA_EXE, RecorderLog, WinePrefix,
                     clipboard_text, find_windows, focus, send_keys, type_text, wait_for_window,
                     wait_until, windows_path)
from recorder_log import ENV_VAR
from vexmira_app import RECORDER_EXE, SEARCH_CAPTION, SETTINGS

PHRASE = "cheap flights to Lisbon"


def main():
    prefix = WinePrefix.fresh("ScriptedSearch")
    try:
        default = SETTINGS + r"\default"
        prefix.reg_set(default, "browser", windows_path(RECORDER_EXE))
        prefix.reg_set(default, "configured", "true")
        log = RecorderLog(prefix.logs / "browser.jsonl")
        program = prefix.start(VEXMIRA_EXE, env={ENV_VAR: windows_path(log.path)})
        sink = wait_for_window(KEY_SINK_TITLE, pid=prefix.start(KEY_SINK_EXE).pid)

        def search_window():
            send_keys(sink, "ctrl+alt+s")
            found = find_windows(SEARCH_CAPTION, visible_only=True, pid=program.pid)
            return found[0] if found else None

        window = wait_until(search_window, "the search window", interval=1.0)
        print(f"Ctrl+Alt+S opened \"{SEARCH_CAPTION}\"; typing \"{PHRASE}\", ticking all six engines.")
        focus(window)
        send_keys(window, "ctrl+a")
        type_text(window, PHRASE)
        # Tab order: phrase, Go!, Google (ticked already), Yahoo, Bing, DuckDuckGo, Brave, Dogpile.
        send_keys(window, "Tab", "Tab", *["Tab", "space"] * 5, *["shift+Tab"] * 7)
        send_keys(window, "Return")

        entry = log.wait_for(1)[0]
        print("The browser was started once with these arguments:")
        for argument in entry["argv"][1:]:
            print("  " + argument)
        expected = wait_until(clipboard_text, "the clipboard")
        print("The clipboard holds:")
        print("  " + expected)
        send_keys(sink, "alt+i")
        program.wait_exit()
        print("Alt+I ended Vexmira.")
        return 0
    finally:
        prefix.close()


if __name__ == "__main__":
    sys.exit(main())
