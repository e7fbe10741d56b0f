"""Browsers as the registry lists them: the configuration window's list, its window
options reaching the browser's command line, following the default browser from one
search to the next, and a browser that will not start told in a tray balloon.

Every browser is a copy of the recording program under the executable name of its kind."""
import json
import shutil
import tempfile
from pathlib import Path

from harness import (TOOLS, clipboard_text, click, find_windows, focus, geometry, screenshot,
                     send_keys, wait_for_window, wait_until, wait_until_hidden, windows_of_class,
                     windows_path)
from vexmira_app import RECORDER_EXE, SETTINGS, VexmiraTestCase

CAPTION = "Vexmira configuration"
TRAY_TITLE = "Wine System Tray"
CONTROLS_PROBE_EXE = TOOLS / "controls_probe.exe"
GOOGLE = "https://www.google.com/search?q="
CLIENTS = r"HKLM\SOFTWARE\Clients\StartMenuInternet"
CLASSES = r"HKLM\Software\Classes"
USER_CHOICE = (r"HKCU\Software\Microsoft\Windows\Shell\Associations\UrlAssociations"
               r"\{}\UserChoice")

# (StartMenuInternet key, the name it gives, executable); listed in this order on purpose,
# so that the list's order is the program's doing.
BROWSERS = [
    ("VexTest.Zeta", "Zeta Browser", r"C:\Browsers\Zeta\zeta.exe"),
    ("VexTest.Edge", "Microsoft Edge", r"C:\Browsers\Edge\msedge.exe"),
    ("VexTest.Firefox", "Mozilla Firefox", r"C:\Browsers\Firefox\firefox.exe"),
    ("VexTest.Chrome", "Google Chrome", r"C:\Browsers\Chrome\chrome.exe"),
]
PATH = {name: path for _, name, path in BROWSERS}
# ProgIds that web addresses may be handed to.
PROG_IDS = {"VexTestZetaURL": PATH["Zeta Browser"], "VexTestFirefoxURL": PATH["Mozilla Firefox"]}


def reg_text(keys):
    """A file for `reg import` that sets {key: {name or None for the default: text}}."""
    def quoted(text):
        return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'

    lines = ["Windows Registry Editor Version 5.00", ""]
    for key, values in keys.items():
        root, _, rest = key.partition("\\")
        full = {"HKLM": "HKEY_LOCAL_MACHINE", "HKCU": "HKEY_CURRENT_USER"}[root]
        lines.append(f"[{full}\\{rest}]")
        lines += [f"{'@' if name is None else quoted(name)}={quoted(data)}"
                  for name, data in values.items()]
        lines.append("")
    return "\r\n".join(lines)


class BrowsersCase(VexmiraTestCase):
    """A prefix with four registered browsers, Zeta the default for web addresses."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        keys = {}
        for key, name, path in BROWSERS:
            target = cls.prefix.drive_c / Path(*path.split("\\")[1:])
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(RECORDER_EXE, target)
            keys[rf"{CLIENTS}\{key}"] = {None: name}
            keys[rf"{CLIENTS}\{key}\shell\open\command"] = {None: f'"{path}"'}
        for prog_id, path in PROG_IDS.items():
            keys[rf"{CLASSES}\{prog_id}\shell\open\command"] = {None: f'"{path}" "%1"'}
        with tempfile.TemporaryDirectory(dir=cls.prefix.path) as scratch:
            source = Path(scratch) / "browsers.reg"
            source.write_text(reg_text(keys), encoding="utf-16")
            cls.prefix.run("reg", "import", windows_path(source))

    def setUp(self):
        super().setUp()
        for key in ("followdefault", "privatewindow", "newwindow"):
            self.prefix.reg_delete(SETTINGS + r"\default", key)
        self.prefix.reg_set(SETTINGS + r"\default", "browser", windows_path(RECORDER_EXE))
        self.choose_default("VexTestZetaURL")

    def choose_default(self, prog_id):
        for scheme in ("http", "https"):
            self.prefix.reg_set(USER_CHOICE.format(scheme), "ProgId", prog_id)

    def px(self, twips):
        return (twips * self.dpi + 720) // 1440

    def click_at(self, window, left, top):
        click(window, self.px(left), self.px(top))

    def controls(self):
        """What the configuration window's controls show: {text or class: probe entry}."""
        out = self.prefix.logs / "controls.jsonl"
        self.prefix.run(CONTROLS_PROBE_EXE, CAPTION, windows_path(out))
        return [json.loads(line) for line in out.read_text(encoding="utf-8").splitlines()]

    def control(self, predicate):
        found = [c for c in self.controls() if predicate(c)]
        self.assertEqual(len(found), 1, found)
        return found[0]

    def browser_list(self):
        return self.control(lambda c: c["class"].lower() == "listbox")

    def option_box(self, text):
        return self.control(lambda c: c["text"] == text)

    def path_box(self):
        # The one edit box that holds a path, not a hotkey letter.
        return self.control(lambda c: c["class"].lower() == "edit" and len(c["text"]) > 2)

    def reason(self):
        return [c["text"] for c in self.controls() if c["text"].startswith("Not available")]

    def open_configuration(self):
        """Starts the program unconfigured, so its configuration window shows."""
        self.prefix.reg_delete(SETTINGS + r"\default", "configured")
        program, log = self.start_vexmira()
        window = wait_for_window(CAPTION, pid=program.pid)
        focus(window)
        return program, log, window

    def press_ok(self, window):
        self.click_at(window, 5760 + 622, 5640 + 247)
        box = wait_for_window("Vexmira")
        send_keys(box, "Return")
        wait_until_hidden(window)


class BrowserListTest(BrowsersCase):
    PRIVATE = "Open searches in a private window"
    NEW = "Open searches in a new window"

    def test_list_order_and_window_options_reach_the_browser(self):
        program, log, window = self.open_configuration()
        listed = self.browser_list()
        self.assertEqual(listed["entries"], [
            "Zeta Browser (default browser)", "Google Chrome", "Mozilla Firefox",
            "Microsoft Edge", "Internet Explorer"])  # the last is Wine's own
        # The stored recorder is of no known family: both boxes greyed, and why.
        self.assertFalse(self.option_box(self.PRIVATE)["enabled"])
        self.assertFalse(self.option_box(self.NEW)["enabled"])
        self.assertEqual(self.reason(), ["Not available: unknown browser"])
        screenshot(f"configuration-window-options-greyed-{self.dpi}dpi", window)

        # The default entry, then one down with the key: Google Chrome.
        self.click_at(window, 360 + 600, 2880 + 90)
        send_keys(window, "Down")
        wait_until(lambda: self.path_box()["text"] == PATH["Google Chrome"], "Chrome's path")
        self.assertTrue(self.option_box(self.PRIVATE)["enabled"])
        self.assertTrue(self.option_box(self.NEW)["enabled"])
        self.assertEqual(self.reason(), [])

        # Private by a click, new window by Tab and the space bar.
        self.click_at(window, 4200 + 100, 2880 + 127)
        send_keys(window, "Tab", "space")
        wait_until(lambda: self.option_box(self.NEW)["checked"] == 1, "the new-window tick")
        self.assertEqual(self.option_box(self.PRIVATE)["checked"], 1)
        screenshot(f"configuration-window-browsers-{self.dpi}dpi", window)
        self.press_ok(window)

        self.assertEqual(self.setting("default", "browser"), PATH["Google Chrome"])
        self.assertEqual(self.setting("default", "followdefault"), "0")
        self.assertEqual(self.setting("default", "privatewindow"), "1")
        self.assertEqual(self.setting("default", "newwindow"), "1")

        self.search(program, "quiet lakes")
        entry = log.wait_for(1)[0]
        self.assertEqual(entry["argv"], [PATH["Google Chrome"], "--incognito", "--new-window",
                                         GOOGLE + "quiet lakes"])


class BrowserListAt144Dpi(BrowserListTest):
    dpi = 144


class FollowDefaultTest(BrowsersCase):
    def test_a_change_of_default_between_two_searches_takes_the_second(self):
        program, log, window = self.open_configuration()
        self.click_at(window, 360 + 600, 2880 + 90)  # "Zeta Browser (default browser)"
        wait_until(lambda: self.path_box()["text"] == PATH["Zeta Browser"], "Zeta's path")
        self.press_ok(window)
        self.assertEqual(self.setting("default", "followdefault"), "1")
        # The chosen path stays stored, for a program that does not follow.
        self.assertEqual(self.setting("default", "browser"), PATH["Zeta Browser"])

        self.search(program, "first")
        self.assertEqual(log.wait_for(1)[0]["argv"], [PATH["Zeta Browser"], GOOGLE + "first"])

        # The user makes Firefox the default elsewhere; no visit to the configuration window.
        self.choose_default("VexTestFirefoxURL")
        self.search(program, "second")
        self.assertEqual(log.wait_for(2)[1]["argv"],
                         [PATH["Mozilla Firefox"], GOOGLE + "second"])


class MissingBrowserTest(BrowsersCase):
    """The stored browser's file is gone, as after an uninstall."""

    GONE = r"C:\Browsers\Uninstalled\gone.exe"

    @staticmethod
    def balloons():
        """Visible windows of Wine's tray process but the tray itself: a balloon is one.
        Wine's balloons have no title and take a couple of seconds to come up."""
        return set(windows_of_class("explorer.exe", True)) - set(find_windows(TRAY_TITLE, True))

    def test_the_addresses_reach_the_clipboard_and_a_balloon_names_the_browser(self):
        self.prefix.reg_set(SETTINGS + r"\default", "browser", self.GONE)
        self.prefix.reg_set(SETTINGS + r"\default", "browserfilename", "gone.exe")
        program, browser_log = self.start_vexmira()
        wait_for_window(TRAY_TITLE)
        self.assertEqual(self.balloons(), set())

        self.search(program, "lost browser")
        wait_until(lambda: clipboard_text() == f'{GOOGLE}"lost browser" ',
                   "the search's text on the clipboard")
        self.wait_for_setting("default", "ran", "1")

        balloon = wait_until(self.balloons, "the tray's balloon")
        screenshot("browser-not-started-balloon", region=geometry(next(iter(balloon))))
        self.assertEqual(browser_log.entries(), [])
