"""Every window of the real program in light and in dark, at 96, 144 and 192 DPI: each
painted, no text running into another, and in dark each far darker than in light with
its texts still light. One program start per DPI: the light pass, then the system's app
theme turns dark and Windows' broadcast tells the running program so, and the windows
open again. The screenshots stay in build/screenshots/<window>-<theme>-<dpi>.png."""
from harness import (VEXMIRA_EXE, click, focus, geometry, give_keyboard_to_pointer, screen_size,
                     send_keys, send_keys_to_focus, wait_for_window, wait_until_hidden)
from test_look import BROADCAST_EXE, PERSONALIZE, client_stats
from vexmira_app import SETTINGS, VexmiraTestCase

TRAY_TITLE = "Wine System Tray"
CONFIGURATION_TOUCHING = [("S", "Press Ctrl+Alt+S to launch browser search window"),
                          ("E", "Press Ctrl+Alt+S to kill browser"),
                          ("H", "Press Ctrl+Alt+F to search the selected text")]


class LookMatrix(VexmiraTestCase):
    """The subclasses below name the DPI; this one is taken out of the module."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.prefix.reg_set(PERSONALIZE, "AppsUseLightTheme", "1", "REG_DWORD")
        cls.prefix.reg_set(SETTINGS + r"\history", "1", "weather paris")
        cls.prefix.reg_set(SETTINGS + r"\engines", "1", "Site\thttps://site.example/find?q={q}")
        # The program's log, for a window that does not come to say why.
        cls.prefix.reg_set(SETTINGS + r"\default", "log", "1")

    def test_every_window_light_then_dark(self):
        self.program, _ = self.start_vexmira()
        self.tray = wait_for_window(TRAY_TITLE)
        light = self.every_window("light")

        self.prefix.reg_set(PERSONALIZE, "AppsUseLightTheme", "0", "REG_DWORD")
        self.prefix.run(BROADCAST_EXE)
        dark = self.every_window("dark")

        # A window whose look failed above has no numbers to compare.
        for window in light.keys() & dark.keys():
            with self.subTest(window=window):
                (light_mean, _), (dark_mean, light_share) = light[window], dark[window]
                self.assertLess(dark_mean, light_mean - 0.4, "far darker than in light")
                self.assertGreater(light_share, 0.01, "light texts on dark")
        self.assertTrue(self.program.is_running())

    def every_window(self, theme):
        """Opens each window in turn, checks its look and closes it; answers
        {window: (mean brightness, share of light pixels)}."""
        seen = {}

        def check(name, window, touching=()):
            with self.subTest(window=name, theme=theme):
                path = self.check_look(f"{name}-{theme}-{self.dpi}", window, touching,
                                       dark=theme == "dark")
                seen[name] = client_stats(path)

        # The tray's windows first: the others open over the tray.
        about = self.from_tray_menu("Down", "About Vexmira")
        check("about-window", about)
        close(about)
        support = self.from_tray_menu("Up", "Up", "Support us")
        check("support-window", support)
        close(support)

        search = self.open_search_window(self.program)
        check("search-window", search)
        self.type_phrase(search, "w")
        suggestions = wait_for_window("Suggestions", pid=self.program.pid)
        check("suggestion-list", suggestions)
        send_keys(search, "Escape")
        wait_until_hidden(suggestions)
        close(search)

        settings = self.start(VEXMIRA_EXE, "--settings")
        with self.telling_on_timeout(settings):
            configuration = wait_for_window("Vexmira configuration", pid=self.program.pid)
        check("configuration-window", configuration, CONFIGURATION_TOUCHING)
        engines = self.by_mnemonic(configuration, "alt+e", "Vexmira search engines")
        check("engines-window", engines)
        edit = self.by_mnemonic(engines, "alt+e", "Vexmira search engine")
        check("engine-edit-window", edit)
        for window in (edit, engines, configuration):
            close(window)
        return seen

    def from_tray_menu(self, *keys_and_caption):
        return from_tray_menu(self.tray, self.program, *keys_and_caption)

    def by_mnemonic(self, window, combo, caption):
        bring_in(window)
        send_keys(window, combo)
        return wait_for_window(caption, pid=self.program.pid)


def from_tray_menu(tray, program, *keys_and_caption):
    """Chooses an entry of the icon's menu with real key presses (Wine's menus take
    none sent as events) and answers the window it opens."""
    *keys, caption = keys_and_caption
    click(tray, 10, geometry(tray).height // 2, button=3)
    give_keyboard_to_pointer()
    send_keys_to_focus(*keys, "Return")
    return wait_for_window(caption, pid=program.pid)


def bring_in(window):
    """Focus and a click on a blank spot: the first key to a newly opened window may
    otherwise be lost."""
    focus(window)
    where = geometry(window)
    click(window, 6, min(where.height, screen_size()[1] - where.y) - 6)


def close(window):
    focus(window)
    try:
        send_keys(window, "alt+F4")
    except RuntimeError:
        pass  # gone before the key's release
    wait_until_hidden(window)


class LookMatrixAt96Dpi(LookMatrix):
    dpi = 96


class LookMatrixAt144Dpi(LookMatrix):
    dpi = 144


class LookMatrixAt192Dpi(LookMatrix):
    """The configuration window is taller than the 1280 x 1024 test screen here (1094 px
    of design): Wine, as Windows does, makes a window no taller than the screen, so its
    client area loses the design's last ~100 px ("Press ALT+I to exit" and the lower
    half of the Appearance choice), and its bottom rows lie past the screen's edge.
    The look check judges the part on the screen and names the controls below it in
    the test's output."""

    dpi = 192


del LookMatrix
