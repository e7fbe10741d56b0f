"""The configuration window of the real program: first start, picking a browser,
changing a hotkey letter, OK and what it leaves in the registry and the hotkeys."""
import shutil

from harness import (TOOLS, VEXMIRA_EXE, E2ETestCase, click, focus, geometry,
                     screenshot, send_keys, type_text, wait_for_window, wait_until_hidden)

CAPTION = "Vexmira configuration"
APP_PATHS = r"HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths"
EDGE = r"C:\Browsers\Edge\msedge.exe"
FIREFOX = r"C:\Program Files\Mozilla Firefox\firefox.exe"
# A program folder with a blank in it, so the start-with-Windows value must be quoted.
FOLDER = r"C:\Program Files\Vexmira Test"
PROGRAM = FOLDER + r"\vexmira.exe"
SETTINGS = r"HKCU\Software\VB and VBA Program Settings\vexmira"
USER_RUN = r"HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Run"
HOTKEY_PROBE = TOOLS / "hotkey_probe.exe"


class ConfigurationWindowCase(E2ETestCase):
    """A prefix where Edge and Firefox are installed and the program lives in FOLDER."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.prefix.reg_set(APP_PATHS + r"\msedge.exe", None, EDGE)
        cls.prefix.reg_set(APP_PATHS + r"\firefox.exe", None, FIREFOX)
        folder = cls.prefix.drive_c / "Program Files" / "Vexmira Test"
        folder.mkdir(parents=True)
        shutil.copy2(VEXMIRA_EXE, folder / "vexmira.exe")

    def px(self, twips):
        """Twips of the window's design as pixels at the class's DPI, halves rounded up
        as the program's layout does."""
        return (twips * self.dpi + 720) // 1440

    def click_at(self, window, left, top):
        click(window, self.px(left), self.px(top))

    def open_window(self):
        self.start(PROGRAM)
        window = wait_for_window(CAPTION)
        focus(window)
        return window

    def hotkey_is_free(self, letter):
        return self.prefix.run(HOTKEY_PROBE, letter, check=False).returncode == 0


class FirstStart(ConfigurationWindowCase):
    def test_first_start_shows_the_window_at_its_size(self):
        window = self.open_window()
        size = geometry(window)
        self.assertEqual((size.width, size.height), (self.px(8580), self.px(8205)))
        # Each letter box lies over the S of its sentence, which it replaces.
        self.check_look(f"configuration-window-{self.dpi}dpi", window, touching=[
            ("S", "Press Ctrl+Alt+S to launch browser search window"),
            ("E", "Press Ctrl+Alt+S to kill browser"),
            ("H", "Press Ctrl+Alt+F to search the selected text")])


class FirstStartAt144Dpi(FirstStart):
    dpi = 144


class ConfigureAndSave(ConfigurationWindowCase):
    def test_ok_saves_the_choices_and_moves_the_hotkey(self):
        window = self.open_window()
        self.assertFalse(self.hotkey_is_free("S"))  # the program holds its default hotkey

        # The list offers Wine's default browser, then Firefox before Edge: the first
        # entry, then the one below it.
        self.click_at(window, 360 + 600, 2880 + 90)
        send_keys(window, "Down")
        # The search hotkey's letter: S becomes K.
        self.click_at(window, 2040 + 127, 720 + 142)
        send_keys(window, "End", "BackSpace")
        type_text(window, "k")
        self.click_at(window, 240 + 90, 5760 + 67)  # Load with windows
        screenshot("configuration-window-before-ok", window)
        self.click_at(window, 5760 + 622, 5640 + 247)  # OK

        box = wait_for_window("Vexmira")
        screenshot("configuration-window-settings-saved", box)
        send_keys(box, "Return")
        wait_until_hidden(window)

        default = {name: value.data for name, value in
                   self.prefix.reg_values(SETTINGS + r"\default").items()}
        self.assertEqual(default, {"key": "k", "key2": "E", "browser": FIREFOX,
                                   "browserfilename": "firefox.exe", "followdefault": "0",
                                   "privatewindow": "0", "newwindow": "0",
                                   "configured": "true",
                                   "key3": "H", "selectionatonce": "0", "keephistory": "1"})
        self.assertEqual(self.prefix.reg_query(SETTINGS + r"\start", "autoboot"), "1")
        self.assertEqual(self.prefix.reg_query(USER_RUN, "Vexmira"), f'"{PROGRAM}"')

        # The reload let go of Ctrl+Alt+S and took Ctrl+Alt+K, which opens the search window.
        self.assertTrue(self.hotkey_is_free("S"))
        self.assertFalse(self.hotkey_is_free("K"))
        self.press("ctrl+alt+k")
        wait_for_window("Vexmira search form")


class SuggestionsFromChoice(ConfigurationWindowCase):
    def test_suggestions_from_is_stored_as_the_engines_keyword(self):
        window = self.open_window()
        # "(none)", then Google, Bing: the drop-down opens at a click and takes the keys.
        self.click_at(window, 5760 + 600, 6330 + 120)
        send_keys(window, "Down", "Down", "Return")
        screenshot("configuration-window-suggestions-from", window)
        self.click_at(window, 5760 + 622, 5640 + 247)  # OK
        send_keys(wait_for_window("Vexmira"), "Return")
        wait_until_hidden(window)
        self.assertEqual(self.prefix.reg_query(SETTINGS + r"\default", "suggestfrom"), "b")
