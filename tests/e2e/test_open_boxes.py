"""A modal box waits in a loop that lets the hotkeys and the tray menu in. With the
second hotkey's box open: the hotkey again opens no second box, OK in the
configuration window saves and takes the hotkeys again, and Exit ends the program
at once, starting nothing."""
import shutil

from harness import (TOOLS, VEXMIRA_EXE, E2ETestCase, click, find_windows, focus, geometry,
                     send_keys, wait_for_window, wait_until, wait_until_hidden)
from test_tray import SETTINGS_KEY, TRAY_TITLE, TrayCase

BOX = "Vexmira"
SEARCH = "Vexmira search form"
CONFIGURATION = "Vexmira configuration"
FOLDER = r"C:\Vexmira Boxes"


class OpenBoxCase(TrayCase):
    """The program in FOLDER with the recorder as its companion program, so that each
    start of the companion is one line in the recorder's log."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        folder = cls.prefix.drive_c / "Vexmira Boxes"
        folder.mkdir(parents=True)
        shutil.copy2(VEXMIRA_EXE, folder / "vexmira.exe")
        shutil.copy2(TOOLS / "recorder.exe", folder / "plovrin2.exe")

    def setUp(self):
        E2ETestCase.setUp(self)
        self.prefix.reg_set(SETTINGS_KEY, "configured", "true")
        self.companion, env = self.recorder_log("companion")
        self.program = self.start(FOLDER + r"\vexmira.exe", env=env)
        self.addCleanup(self.end_with_alt_i)
        self.tray = wait_for_window(TRAY_TITLE)
        # Its hotkeys are in place once the search hotkey answers.
        self.press_until("ctrl+alt+s", lambda: find_windows(SEARCH, True, self.program.pid),
                         "the search window")
        self.close_search_window()

    def close_search_window(self):
        search = wait_for_window(SEARCH, pid=self.program.pid)
        focus(search)
        send_keys(search, "alt+F4")
        wait_until_hidden(search)

    def boxes(self):
        return find_windows(BOX, True, self.program.pid)

    def open_companion_box(self):
        self.press("ctrl+alt+e")
        return wait_for_window(BOX, pid=self.program.pid)

    def close(self, box):
        """Clicks the box's OK: keys would go to whichever window Wine keeps active."""
        size = geometry(box)
        click(box, size.width // 2, size.height * 2 // 3)
        wait_until_hidden(box)

    def companion_starts(self, count):
        return self.companion.wait_for(count)


class OpenBoxTest(OpenBoxCase):
    def test_the_second_hotkey_again_opens_no_second_box(self):
        box = self.open_companion_box()
        self.press("ctrl+alt+e")
        # The keys arrive in order: once the search window shows, the second press was handled.
        self.press("ctrl+alt+s")
        wait_for_window(SEARCH, pid=self.program.pid)
        self.assertEqual(self.boxes(), [box])
        self.close(box)
        self.assertEqual(len(self.companion_starts(1)), 1)
        # Closed, the box comes again on the next press.
        self.close(self.open_companion_box())
        self.assertEqual(len(self.companion_starts(2)), 2)

    def test_ok_in_the_configuration_window_while_the_box_is_open(self):
        box = self.open_companion_box()
        self.choose("Settings")
        window = wait_for_window(CONFIGURATION, pid=self.program.pid)
        px = lambda twips: (twips * self.dpi + 720) // 1440
        click(window, px(5760 + 622), px(5640 + 247))  # OK
        saved = wait_until(lambda: [w for w in self.boxes() if w != box], "the settings box")[0]
        self.close(saved)
        wait_until_hidden(window)
        # The hotkeys were taken again while the box waited, and they work.
        self.press("ctrl+alt+s")
        wait_for_window(SEARCH, pid=self.program.pid)
        self.close(box)
        self.assertEqual(len(self.companion_starts(1)), 1)
        self.assertTrue(self.program.is_running())

    def test_exit_from_the_tray_while_the_box_is_open_ends_the_program(self):
        self.open_companion_box()
        self.choose("Exit")
        self.assertEqual(self.program.wait_exit(), 0)
        self.assertEqual(self.companion.entries(), [])
