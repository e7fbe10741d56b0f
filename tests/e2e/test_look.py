"""The look of the real program's windows: the system's dark app theme, the stored
`theme` choice, and a live switch when Windows says the theme changed."""
import subprocess
import time

from harness import TOOLS, VEXMIRA_EXE, screenshot, wait_for_window, wait_until
from vexmira_app import SETTINGS, VexmiraTestCase

PERSONALIZE = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize"
BROADCAST_EXE = TOOLS / "themebroadcast.exe"


def client_stats(path):
    """(mean brightness 0..1, share of light pixels) of a window screenshot: Wine
    without a window manager draws no frame, so the X window is the client area."""
    out = subprocess.run(
        ["convert", str(path), "-colorspace", "Gray",
         "(", "+clone", "-threshold", "70%", ")",
         "-format", "%[fx:mean] ", "info:"],
        check=True, capture_output=True, text=True).stdout.split()
    return float(out[0]), float(out[1])


class LookTest(VexmiraTestCase):
    """One prefix for the looks: the system's theme and the stored choice are
    changed between and within its tests."""

    def setUp(self):
        super().setUp()
        self.prefix.reg_set(PERSONALIZE, "AppsUseLightTheme", "1", "REG_DWORD")
        self.prefix.reg_delete(SETTINGS + r"\default", "theme")

    def shot(self, name, window, condition=None, what=""):
        """A screenshot of the window once condition(mean, light share) holds; answers
        the path and the two numbers."""
        taken = {}

        def looks_right():
            path = screenshot(name, window)
            taken["shot"] = (path, *client_stats(path))
            return condition is None or condition(*taken["shot"][1:])

        wait_until(looks_right, what or name)
        return taken["shot"]

    def test_the_search_window_turns_dark_when_the_system_does_and_back(self):
        program, _ = self.start_vexmira()
        window = self.open_search_window(program)
        _, light_mean, _ = self.shot("search-window-light", window, lambda mean, _: mean > 0.6,
                                     "a light search window")

        started = time.monotonic()
        self.prefix.reg_set(PERSONALIZE, "AppsUseLightTheme", "0", "REG_DWORD")
        self.prefix.run(BROADCAST_EXE)
        _, dark_mean, light_share = self.shot(
            "search-window-dark", window, lambda mean, _: mean < light_mean - 0.4,
            "the search window dark after the broadcast")
        print(f"\n  live switch to dark seen after {time.monotonic() - started:.2f} s", end="")
        self.assertLess(dark_mean, 0.35)
        self.assertGreater(light_share, 0.01)  # its texts, light on dark

        self.prefix.reg_set(PERSONALIZE, "AppsUseLightTheme", "1", "REG_DWORD")
        self.prefix.run(BROADCAST_EXE)
        self.shot("search-window-light-again", window, lambda mean, _: mean > light_mean - 0.05,
                  "the search window light again")
        self.assertTrue(program.is_running())

    def test_a_stored_dark_theme_wins_over_a_light_system(self):
        self.prefix.reg_set(SETTINGS + r"\default", "theme", "dark")
        program, _ = self.start_vexmira()
        window = self.open_search_window(program)
        _, mean, light_share = self.shot("search-window-theme-dark", window,
                                         lambda mean, _: mean < 0.35, "a dark search window")
        self.assertGreater(light_share, 0.01)

        # A later start hands its command to the running program.
        self.start(VEXMIRA_EXE, "--settings")
        configuration = wait_for_window("Vexmira configuration", pid=program.pid)
        _, mean, light_share = self.shot("configuration-window-dark", configuration,
                                         lambda mean, _: mean < 0.35,
                                         "a dark configuration window")
        self.assertGreater(light_share, 0.01)
