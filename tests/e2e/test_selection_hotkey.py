"""The hotkeys a user can trust: the selection hotkey takes the text selected in the program
in front and puts the clipboard back, and a hotkey another program holds is told at start."""
import json
import shutil

from harness import (TOOLS, click, clipboard_text, find_windows, focus, geometry, key_down,
                     key_up, screenshot, send_keys, wait_for_window, wait_until, window_name,
                     windows_path)
from vexmira_app import SEARCH_CAPTION, SETTINGS, VexmiraTestCase

GOOGLE = "https://www.google.com/search?q="
SOURCE_EXE = TOOLS / "selectionsource.exe"
SOURCE_TITLE = "e2e selection source"
HOLDER_EXE = TOOLS / "hotkeyholder.exe"
HOTKEY_PROBE = TOOLS / "hotkey_probe.exe"
CLIPFORMATS_EXE = TOOLS / "clipformats.exe"
ANSWER_PROBE_EXE = TOOLS / "answer_probe.exe"
# The class of the program's own window (a hidden top-level one).
PROGRAM_WINDOW_CLASS = "Vexmira.Session"
PHRASE = "night trains to Vienna"
EARLIER = "earlier clipboard text"
CF_HDROP = 15
PRIVACY_MARKS = ("ExcludeClipboardContentFromMonitorProcessing", "CanIncludeInClipboardHistory",
                 "CanUploadToCloudClipboard")


class SelectionHotkeyTest(VexmiraTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The program's log, for a hotkey that is not registered to say why.
        cls.prefix.reg_set(SETTINGS + r"\default", "log", "1")

    def setUp(self):
        super().setUp()
        self.prefix.reg_delete(SETTINGS + r"\default", "selectionatonce")

    def start_with_selection(self, earlier=EARLIER):
        """Vexmira, with its selection hotkey registered, and a program in front whose text
        box has PHRASE selected while the clipboard holds `earlier` (None: leaves it)."""
        program, log = self.start_vexmira()
        with self.telling_on_timeout(program):
            wait_until(lambda: self.prefix.run(HOTKEY_PROBE, "H", check=False).returncode == 1,
                       "Ctrl+Alt+H registered")
        source = self.start(SOURCE_EXE, PHRASE, *([earlier] if earlier else []))
        window = wait_for_window(SOURCE_TITLE, pid=source.pid)
        focus(window)
        if earlier:
            wait_until(lambda: clipboard_text() == earlier, "the earlier text on the clipboard")
        return program, log, window

    def clipboard_formats(self):
        """What the clipboard holds, as clipformats.exe writes it down."""
        out = self.prefix.logs / "clipformats.json"
        out.unlink(missing_ok=True)
        self.prefix.run(CLIPFORMATS_EXE, "show", windows_path(out))
        return json.loads(out.read_text("utf-8"))

    def search_with_go(self, search, log):
        # Go! (6840, 240, 975 x 495 twips) searches for what the phrase box holds.
        click(search, (6840 + 487) * 96 // 1440, (240 + 247) * 96 // 1440)
        self.assertEqual(log.wait_for(1)[0]["argv"][1:], [GOOGLE + PHRASE])

    def test_the_selection_becomes_the_phrase_and_the_clipboard_comes_back(self):
        program, log, source = self.start_with_selection()
        send_keys(source, "ctrl+alt+h")
        search = wait_for_window(SEARCH_CAPTION, pid=program.pid)
        wait_until(lambda: clipboard_text() == EARLIER, "the earlier text back on the clipboard")
        screenshot("search-window-from-selection", search)
        self.search_with_go(search, log)

    def test_files_and_html_on_the_clipboard_come_back_kept_out_of_the_history(self):
        files = [r"C:\users\Public\report.pdf", r"Z:\tmp\two words.txt"]
        program, log, source = self.start_with_selection(earlier=None)
        self.prefix.run(CLIPFORMATS_EXE, "put", "<b>bold</b> words", *files)
        earlier = self.clipboard_formats()
        self.assertEqual(earlier["files"], files)
        self.assertIn("<!--StartFragment--><b>bold</b> words<!--EndFragment-->", earlier["html"])
        self.assertEqual(earlier["marks"], dict.fromkeys(PRIVACY_MARKS))

        focus(source)
        send_keys(source, "ctrl+alt+h")
        search = wait_for_window(SEARCH_CAPTION, pid=program.pid)
        after = self.clipboard_formats()
        self.assertEqual(after["files"], files)
        self.assertEqual(after["html"], earlier["html"])
        self.assertLess(after["formats"].index(CF_HDROP), after["formats"].index("HTML Format"))
        self.assertEqual(after["marks"], dict.fromkeys(PRIVACY_MARKS, 0))

        # The addresses a search leaves there are for pasting: no marks on them.
        self.search_with_go(search, log)
        wait_until(lambda: clipboard_text() == f'{GOOGLE}"{PHRASE}" ', "the addresses")
        self.assertEqual(self.clipboard_formats()["marks"], dict.fromkeys(PRIVACY_MARKS))

    def test_the_program_answers_while_the_hotkeys_keys_are_held(self):
        program, log, source = self.start_with_selection()
        probe_folder = self.prefix.logs / "answer-probe"
        shutil.rmtree(probe_folder, ignore_errors=True)
        probe_folder.mkdir()
        # Asks the program's window for an answer every 20 ms for 400 ms, 250 ms allowed each.
        probe = self.start(ANSWER_PROBE_EXE, PROGRAM_WINDOW_CLASS, windows_path(probe_folder),
                           400, 250)
        wait_until(lambda: (probe_folder / "ready").exists(), "the probe to find the window")

        focus(source)
        self.addCleanup(key_up, "ctrl", "alt", "h")
        key_down("ctrl", "alt", "h")
        # Ctrl+Alt stay down, as a user's slow fingers keep them; a held H would repeat.
        key_up("h")
        (probe_folder / "go").touch()
        # Let go well within the second the program waits for the keys.
        result = wait_until(lambda: (probe_folder / "result").is_file() and
                            (probe_folder / "result").read_text(), "the probe's result")
        key_up("ctrl", "alt")
        answers = json.loads(result)
        self.assertEqual(probe.wait_exit(), 0, answers)
        self.assertGreater(answers["asked"], 5)

        # Once they are let go, the selection is taken as ever and the clipboard put back.
        search = wait_for_window(SEARCH_CAPTION, pid=program.pid)
        wait_until(lambda: clipboard_text() == EARLIER, "the earlier text back on the clipboard")
        self.search_with_go(search, log)

    def test_with_the_option_on_the_search_runs_at_once(self):
        self.prefix.reg_set(SETTINGS + r"\default", "selectionatonce", "1")
        program, log, source = self.start_with_selection()
        send_keys(source, "ctrl+alt+h")
        self.assertEqual(log.wait_for(1)[0]["argv"][1:], [GOOGLE + PHRASE])
        self.assertEqual(find_windows(SEARCH_CAPTION, visible_only=True, pid=program.pid), [])
        self.wait_for_setting("history", "1", PHRASE)


class TakenHotkeyTest(VexmiraTestCase):
    def test_a_hotkey_held_by_another_program_is_told_at_start(self):
        holder = self.start(HOLDER_EXE, "S")
        wait_for_window("e2e hotkey holder", pid=holder.pid)
        shown_before = set(find_windows("", visible_only=True))
        self.prefix.reg_set(SETTINGS + r"\default", "log", "1")
        self.addCleanup(self.prefix.reg_delete, SETTINGS + r"\default", "log")
        program, _ = self.start_vexmira()

        def logged():
            for log_file in self.prefix.drive_c.glob("users/*/AppData/Local/Vexmira/vexmira.log"):
                if "Ctrl+Alt+S could not be registered" in log_file.read_text("utf-8"):
                    return True
            return False

        wait_until(logged, "the taken hotkey in the log")
        # Wine's tray draws the balloon as a window of its own, with no name; its text is
        # for people to read in the screenshot.
        tray = wait_for_window("Wine System Tray")

        def balloon():
            new = [w for w in set(find_windows("", visible_only=True)) - shown_before
                   if w != tray and window_name(w) == "" and geometry(w).width > 200]
            return new[0] if new else None

        screenshot("taken-hotkey-balloon", wait_until(balloon, "the balloon"))
        self.assertTrue(program.is_running())
