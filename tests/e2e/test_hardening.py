"""Robustness of the real program: hundreds of searches without growing, a clipboard that
another program holds, settings of every odd kind, and browsers in awkward places."""
import re
import shutil
import time
import unittest
from pathlib import Path

from harness import (TOOLS, clipboard_text, focus, screenshot, send_keys, wait_for_window,
                     wait_until, windows_path)
from reg_file import RegValue
from vexmira_app import RECORDER_EXE, SETTINGS, VexmiraTestCase

GOOGLE = "https://www.google.com/search?q="
CONFIGURATION_CAPTION = "Vexmira configuration"
RESOURCE_PROBE_EXE = TOOLS / "resource_probe.exe"
CLIPBUSY_EXE = TOOLS / "clipbusy.exe"


def resident_kib(pid):
    """VmRSS of a Linux process (a Wine process is one), in KiB."""
    status = Path(f"/proc/{pid}/status").read_text()
    return int(re.search(r"^VmRSS:\s+(\d+) kB", status, re.M).group(1))


def live_processes_of(prefix, image):
    """Linux pids of the processes of `prefix` still running `image` (zombies left out)."""
    wanted_env = f"WINEPREFIX={prefix.path}".encode()
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            if image.encode() not in (entry / "cmdline").read_bytes():
                continue
            if wanted_env not in (entry / "environ").read_bytes().split(b"\0"):
                continue
            if re.search(r"^State:\s+Z", (entry / "status").read_text(), re.M):
                continue
        except OSError:  # ended while we looked
            continue
        found.append(int(entry.name))
    return found


def expected_clipboard(*addresses):
    """The argument string a search puts on the clipboard, for phrases with nothing to encode."""
    return "".join(f'{prefix}"{phrase}" ' for prefix, phrase in addresses)


class ManySearchesTest(VexmiraTestCase):
    """500 searches through the search window: every one counted and started, and the
    program holding on to nothing more at the end than after the first 50."""

    SEARCHES = 500
    WARM_UP = 50
    BATCH = 50
    # A long phrase makes every per-search buffer (the arguments, their wide copy, the
    # clipboard copy, the saved phrase) about 16 KiB, so leaking any one of them even once
    # in eight searches would pass RESIDENT_GROWTH_KIB over the 450 measured searches.
    PHRASE = "hardening run " * 570
    # Measured under Wine: no growth at all from search 50 to 500 (the heap is warm by
    # then). The bound leaves room for the allocator taking one more arena, not for a leak.
    RESIDENT_GROWTH_KIB = 1024
    # The handle count is taken with nothing in flight; a couple of handles may come and
    # go with Wine's own housekeeping, one per search would be hundreds.
    HANDLE_SLACK = 8

    def setUp(self):
        super().setUp()
        self.prefix.reg_import(SETTINGS + r"\remember", {
            "remember": RegValue("REG_SZ", "1"), "google": RegValue("REG_SZ", "1"),
            "search": RegValue("REG_SZ", self.PHRASE)})

    def probe(self):
        """(handles in the system's table, GDI objects, USER objects) of the program."""
        out = self.prefix.logs / "resource-probe.txt"
        self.prefix.run(RESOURCE_PROBE_EXE, "vexmira.exe", windows_path(out))
        fields = dict(item.split("=") for item in out.read_text().split())
        return int(fields["table"]), int(fields["gdi"]), int(fields["user"])

    def search(self, window, log, count):
        """Presses Enter `count` times in batches and waits until every search has started
        its browser and no browser is left running."""
        done = len(log.entries())
        while count > 0:
            batch = min(count, self.BATCH)
            send_keys(window, *["Return"] * batch)
            done += batch
            count -= batch
            log.wait_for(done, timeout=60)
        wait_until(lambda: not live_processes_of(self.prefix, "recorder.exe"),
                   "every started browser to end", timeout=30)

    def test_five_hundred_searches_count_and_hold_no_more_memory_or_handles(self):
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        focus(window)

        started = time.monotonic()
        self.search(window, log, self.WARM_UP)
        self.wait_for_setting("default", "ran", str(self.WARM_UP))
        warm_kib, warm_handles = resident_kib(program.pid), self.probe()

        self.search(window, log, self.SEARCHES - self.WARM_UP)
        self.wait_for_setting("default", "ran", str(self.SEARCHES))
        end_kib, end_handles = resident_kib(program.pid), self.probe()
        print(f"\n  {self.SEARCHES} searches in {time.monotonic() - started:.1f} s;"
              f" resident {warm_kib} KiB after {self.WARM_UP} searches, {end_kib} KiB after "
              f"{self.SEARCHES}; handles, GDI, USER objects {warm_handles} -> {end_handles}")

        entries = log.entries()
        self.assertEqual(len(entries), self.SEARCHES)
        self.assertEqual({tuple(e["argv"][1:]) for e in entries}, {(GOOGLE + self.PHRASE,)})
        self.assertEqual(clipboard_text(), expected_clipboard((GOOGLE, self.PHRASE)))
        self.assertLessEqual(end_kib - warm_kib, self.RESIDENT_GROWTH_KIB)
        self.assertGreater(warm_handles[0], 0, "the probe saw none of the program's handles")
        self.assertLessEqual(end_handles[0] - warm_handles[0], self.HANDLE_SLACK)
        # Wine's GetGuiResources answers 0 for every process, the program's windows
        # notwithstanding; the objects can be compared only where they are reported.
        if warm_handles[1:] == (0, 0):
            print("  GDI and USER objects: not reported here, not compared")
        else:
            self.assertEqual(end_handles[1:], warm_handles[1:])


class BusyClipboardTest(VexmiraTestCase):
    def test_text_arrives_when_another_program_holds_the_clipboard_during_the_search(self):
        phrase = "held clipboard"
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        self.type_phrase(window, phrase)

        # The clipboard is taken before Enter and let go 50 ms after the browser has
        # started, so the program meets it busy when it comes to set the text.
        held = self.prefix.logs / "clipboard-held"
        held.unlink(missing_ok=True)
        holder = self.start(CLIPBUSY_EXE, windows_path(held), windows_path(log.path), 50)
        wait_until(held.exists, "the clipboard to be held")
        send_keys(window, "Return")

        self.assertEqual(holder.wait_exit(), 0)
        self.assertEqual(log.wait_for(1)[0]["argv"][1:], [GOOGLE + phrase])
        self.wait_for_setting("default", "ran", "1")
        wait_until(lambda: clipboard_text() == expected_clipboard((GOOGLE, phrase)),
                   "the search's text on the clipboard")


HUGE = "s" * 100_000  # "s": as a hotkey letter it still gives the search window's S


def odd_settings(kind):
    """Every value the program reads, of one odd kind. The search hotkey's letter keeps a
    leading s where the kind allows, so the search window can still be opened."""
    def value(text=None, key_letter=False, second_key=False):
        if kind == "REG_DWORD":
            return RegValue("REG_DWORD", 0xFFFFFFFF)
        if kind == "REG_BINARY":
            return RegValue("REG_BINARY", bytes([0x31, 0x00, 0xFF, 0xFE, 0x00]))
        text = {"empty": "", "huge": HUGE, "non-numeric": "yes please",
                "non-ASCII": "Grüße 漢字 ☃"}[kind]
        if second_key and kind == "huge":
            # Not the search hotkey's S too: a taken hotkey brings a balloon up at start,
            # which is tested on its own, and here only races the typing.
            return RegValue("REG_SZ", "q" + text)
        return RegValue("REG_SZ", ("s" + text) if key_letter and kind != "huge" else text)

    return {
        "default": {"key": value(key_letter=True), "key2": value(second_key=True), "browser": value(),
                    "browserfilename": value(), "configured": value(), "ran": value(),
                    "followdefault": value(), "privatewindow": value(), "newwindow": value()},
        "start": {"autoboot": value()},
        "remember": {name: value() for name in (
            "remember", "google", "yahoo", "bing", "duckduckgo", "brave", "dogpile",
            "killbrowser", "search")},
    }


class OddSettingsTest(VexmiraTestCase):
    def write_settings(self, sections):
        for section in ("default", "start", "remember"):
            self.prefix.reg_delete(SETTINGS + "\\" + section)
        for section, values in sections.items():
            self.prefix.reg_import(SETTINGS + "\\" + section, values)

    def test_start_both_windows_and_a_search_work_with_odd_values_everywhere(self):
        # (kind, the text of the usage counter after one search)
        cases = [("empty", "1"), ("huge", "1"), ("non-numeric", "1"), ("non-ASCII", "1"),
                 ("REG_DWORD", "1"), ("REG_BINARY", "1")]
        for kind, counter in cases:
            with self.subTest(kind):
                self.write_settings(odd_settings(kind))
                phrase = f"odd {kind}"
                program, _ = self.start_vexmira()
                try:
                    # Never configured as far as the odd "configured" says: the window shows.
                    configuration = wait_for_window(CONFIGURATION_CAPTION, pid=program.pid)
                    # With huge texts it paints slowly, and a window still coming up can take
                    # the focus back from the search window: wait until it has settled. Two
                    # shots taken at once can match while the program is busy between two
                    # controls' paints, so they are taken a second apart.
                    shot = f"hardening-configuration-{kind}"

                    def painted():
                        before = screenshot(shot, configuration).read_bytes()
                        time.sleep(1.0)
                        return screenshot(shot, configuration).read_bytes() == before

                    wait_until(painted, "the configuration window to finish painting", timeout=60)

                    window = self.open_search_window(program)
                    self.type_phrase(window, phrase)
                    send_keys(window, "Return")
                    self.wait_for_setting("default", "ran", counter)
                    wait_until(lambda: clipboard_text() == expected_clipboard((GOOGLE, phrase)),
                               "the search's text on the clipboard")

                    self.press("alt+i")
                    self.assertEqual(program.wait_exit(), 0)
                finally:
                    # A failed case must not leave its copy holding the hotkeys for the next.
                    program.end()

    def test_odd_remembered_choices_are_read_as_unticked_and_the_search_runs(self):
        phrase = "çà 漢字 ünï"
        self.write_settings({
            "default": {"browser": RegValue("REG_SZ", windows_path(RECORDER_EXE)),
                        "browserfilename": RegValue("REG_SZ", "rec'ördér ☃.exe"),
                        "configured": RegValue("REG_SZ", "true")},
            "remember": {
                "remember": RegValue("REG_SZ", "1"), "google": RegValue("REG_SZ", "1"),
                "yahoo": RegValue("REG_DWORD", 1), "bing": RegValue("REG_BINARY", b"1\0"),
                "duckduckgo": RegValue("REG_SZ", ""), "brave": RegValue("REG_SZ", "1" * 100_000),
                "dogpile": RegValue("REG_SZ", "①"), "killbrowser": RegValue("REG_SZ", "1"),
                "search": RegValue("REG_SZ", phrase)},
        })
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        send_keys(window, "Return")  # the remembered phrase, as remembered

        self.assertEqual(log.wait_for(1)[0]["argv"][1:], [GOOGLE + phrase])
        self.wait_for_setting("default", "ran", "1")
        wait_until(lambda: clipboard_text() == expected_clipboard((GOOGLE, phrase)),
                   "the search's text on the clipboard")
        self.press("alt+i")
        self.assertEqual(program.wait_exit(), 0)


class BrowserPathTest(VexmiraTestCase):
    def install_recorder(self, folder):
        """A copy of the recorder in drive C's `folder`; answers its Windows path."""
        target = self.prefix.drive_c / folder
        target.mkdir(parents=True, exist_ok=True)
        shutil.copy2(RECORDER_EXE, target / "recorder.exe")
        return "C:\\" + folder.replace("/", "\\") + "\\recorder.exe"

    def test_the_browser_starts_from_awkward_paths_and_a_missing_one_still_counts(self):
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        # (label, browser path or None for one that does not exist, folder to install into)
        cases = [
            ("missing", r"C:\No Such Folder\browser.exe", None),
            ("blanks", None, "Program Files/Web Browser 2"),
            ("non-ASCII", None, "Navigatör Ünïcode 漢字"),
        ]
        started = 0
        for searches, (label, path, folder) in enumerate(cases, start=1):
            with self.subTest(label):
                if folder is not None:
                    path = self.install_recorder(folder)
                self.prefix.reg_set(SETTINGS + r"\default", "browser", path)
                phrase = f"browser {label}"
                self.type_phrase(window, phrase)
                send_keys(window, "Return")
                self.wait_for_setting("default", "ran", str(searches))
                wait_until(lambda: clipboard_text() == expected_clipboard((GOOGLE, phrase)),
                           "the search's text on the clipboard")
                if folder is None:
                    continue
                started += 1
                entry = log.wait_for(started)[-1]
                self.assertEqual(entry["argv"][1:], [GOOGLE + phrase])
                self.assertEqual(entry["argv"][0].lower(), path.lower())
        self.assertEqual(len(log.entries()), started)  # the missing browser started nothing


if __name__ == "__main__":
    unittest.main()
