"""The tray icon and its menu in Wine's system tray: the icon appears, a right click
opens the menu, its entries open the about and support windows and the web pages,
and Exit ends the program and takes the icon with it. The icon's glyph follows the
taskbar's theme, switched live."""
import subprocess

from harness import (TOOLS, VEXMIRA_EXE, E2ETestCase, click, find_windows, geometry, is_visible,
                     screen_size, screenshot, send_keys, wait_for_window, wait_until,
                     wait_until_hidden, windows_path)

RECORDER_EXE = TOOLS / "recorder.exe"
TRAY_TITLE = "Wine System Tray"
SETTINGS_KEY = r"HKCU\Software\VB and VBA Program Settings\vexmira\default"
# Wine's ShellExecute ignores per-user URL handlers.
HTTPS_HANDLER_KEY = r"HKLM\Software\Classes\https\shell\open\command"
MSINFO_KEY = r"HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO"
PERSONALIZE_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize"
BROADCAST_EXE = TOOLS / "themebroadcast.exe"

# The middle of each entry, in pixels from the menu's top-left corner at 96 DPI; the
# menu opens with that corner at the pointer. Wine's menus take no keys sent by xdotool.
MENU_ROWS = {"About": 11, "Get Help": 27, "Launch": 52, "Settings": 68, "Support Vexmira": 93,
             "Exit": 118}
MENU_COLUMN = 27


def icon_cell_levels(png, width, height):
    """The grey levels (0..255) of the first icon's cell of a tray screenshot: the
    square at its left end, as high as the tray."""
    levels = subprocess.run(["convert", str(png), "-colorspace", "Gray", "-depth", "8", "gray:-"],
                            check=True, capture_output=True).stdout
    return [levels[y * width + x] for y in range(height) for x in range(min(height, width))]


class TrayCase(E2ETestCase):
    """A configured program with its icon in the tray, and the menu's helpers."""

    def setUp(self):
        super().setUp()
        # Configured already, so no window opens at start: only the icon is there.
        self.prefix.reg_set(SETTINGS_KEY, "configured", "true")
        self.prefix.reg_set(HTTPS_HANDLER_KEY, None, f'"{windows_path(RECORDER_EXE)}" "%1"')
        self.browser, env = self.recorder_log()
        self.program = self.start(VEXMIRA_EXE, env=env)
        # Ended by its own hotkey, the program takes its icon along; a killed one
        # would leave it in the tray, in the way of the next test's clicks.
        self.addCleanup(self.end_with_alt_i)
        self.tray = wait_for_window(TRAY_TITLE)

    def end_with_alt_i(self):
        if self.program.is_running():
            self.press("alt+i")
            self.program.wait_exit()

    def icon_point(self):
        return 10, geometry(self.tray).height // 2

    def open_menu(self):
        """Right-clicks the icon (the first in the tray) and returns the menu's X window."""
        click(self.tray, *self.icon_point(), button=3)
        screen = screen_size()

        def menu():
            found = [w for w in find_windows("", True, self.program.pid)
                     if (geometry(w).width, geometry(w).height) != screen]
            return found[0] if found else None

        return wait_until(menu, "the tray menu")

    def choose(self, entry, menu=None):
        if menu is None:
            menu = self.open_menu()
        x, y = self.icon_point()
        click(self.tray, x + MENU_COLUMN, y + MENU_ROWS[entry])


class TrayTest(TrayCase):
    def opened_addresses(self, count):
        return [entry["argv"][1:] for entry in self.browser.wait_for(count)]

    def test_right_click_opens_the_menu_and_about_shows_the_about_window(self):
        menu = self.open_menu()
        screenshot("tray-menu", region=self._menu_and_icon(menu))
        self.choose("About", menu)
        about = wait_for_window("About Vexmira", pid=self.program.pid)
        self.check_look("about-window", about)

        self.choose("About")  # the same window again, not a second one
        wait_until(lambda: len(find_windows("About Vexmira", True, self.program.pid)) == 1,
                   "one about window")

        size = geometry(about)
        click(about, size.width // 2, round(1440 * size.height / 3555) + 12)  # the link
        self.assertEqual(self.opened_addresses(1), [["https://www.vexmira.com"]])

    def test_get_help_and_the_support_window_open_their_pages(self):
        # Get Help first: the support window opens over the tray, in the way of its clicks.
        self.choose("Get Help")
        self.assertEqual(self.opened_addresses(1), [["https://www.vexmira.com/support/"]])

        self.choose("Support Vexmira")
        support = wait_for_window("Support us", pid=self.program.pid)
        self.check_look("support-window", support)
        size = geometry(support)
        click(support, size.width * 5900 // 7725, size.height * 2800 // 4275)  # "Click here"
        self.assertEqual(self.opened_addresses(2)[1], ["https://www.vexmira.com/support-us"])
        self.assertTrue(is_visible(support))

    def test_launch_and_settings_show_their_windows(self):
        self.choose("Launch")
        search = wait_for_window("Vexmira search form", pid=self.program.pid)
        send_keys(search, "alt+F4")  # it opens over the tray
        wait_until_hidden(search)
        self.choose("Settings")
        wait_for_window("Vexmira configuration", pid=self.program.pid)

    def test_system_info_starts_the_program_its_registry_entry_names(self):
        self.prefix.reg_set(MSINFO_KEY, "PATH", windows_path(RECORDER_EXE))
        self.addCleanup(self.prefix.reg_delete, MSINFO_KEY)
        self.choose("About")
        about = wait_for_window("About Vexmira", pid=self.program.pid)
        size = geometry(about)
        # The middle of "System Info..." (4260, 3075, 1245 x 345 twips in a 5730 x 3555 client).
        click(about, size.width * 4882 // 5730, size.height * 3247 // 3555)
        started = self.browser.wait_for(1)[0]
        self.assertEqual(started["argv"], [windows_path(RECORDER_EXE)])

    def test_exit_ends_the_program_and_removes_the_icon(self):
        before = screenshot("tray-with-icon", self.tray)
        self.choose("Exit")
        self.program.wait_exit()
        wait_until(lambda: not is_visible(self.tray) or self._icon_gone(before),
                   "the icon to leave the tray")

    def test_the_icon_follows_the_taskbar_theme(self):
        """Screenshots of the icon for a dark taskbar (a light glyph), after the switch to a
        light taskbar (a dark glyph) and back: (mean grey level, number of dark pixels)."""
        def shown(name, dark_glyph):
            size = geometry(self.tray)

            def glyph():
                levels = icon_cell_levels(screenshot(name, self.tray), size.width, size.height)
                found = (sum(levels) / len(levels), sum(1 for level in levels if level < 80))
                return found if (found[1] > 0) == dark_glyph else None
            # The shell redraws the icon a moment after it is changed.
            return wait_until(glyph, f"the {'dark' if dark_glyph else 'light'} glyph in {name}")

        self.addCleanup(self.prefix.reg_delete, PERSONALIZE_KEY, "SystemUsesLightTheme")

        def switch(light):
            self.prefix.reg_set(PERSONALIZE_KEY, "SystemUsesLightTheme", str(light), "REG_DWORD")
            self.prefix.run(BROADCAST_EXE, "ImmersiveColorSet")

        # Wine keeps no taskbar theme: the value is missing, which is the dark taskbar.
        # Wine's tray is white, so the light glyph leaves no mark on it; that the icon is
        # there all along, the tray's staying visible shows (it hides once empty).
        on_dark = shown("tray-icon-dark-taskbar", dark_glyph=False)
        switch(1)
        on_light = shown("tray-icon-light-taskbar", dark_glyph=True)
        switch(0)
        shown("tray-icon-dark-taskbar-again", dark_glyph=False)
        self.assertTrue(is_visible(self.tray))
        self.assertGreater(on_light[1], 20)
        self.assertGreater(on_dark[0] - on_light[0], 20)

    def _icon_gone(self, with_icon):
        return screenshot("tray-after-exit", self.tray).read_bytes() != with_icon.read_bytes()

    def _menu_and_icon(self, menu):
        tray, shown = geometry(self.tray), geometry(menu)
        left, top = min(tray.x, shown.x), min(tray.y, shown.y)
        right = max(tray.x + tray.width, shown.x + shown.width)
        bottom = max(tray.y + tray.height, shown.y + shown.height)
        return type(tray)(left, top, right - left, bottom - top)
