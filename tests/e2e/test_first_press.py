"""Esc, Enter and Tab at their first press in every window that gives them a meaning, with
real key presses, and the same method on a plain Win32 window of the test tools as the
yardstick. The windows are opened as a new user would: About from the tray menu with the
keyboard, the search window with its hotkey, the configuration window at the first start.
Each key is sent once, so a lost one never takes effect: the waits for the effect are the
suite's usual ones, since a short wait would call a slow but handled key lost."""
from harness import (TOOLS, click, focus, geometry, give_keyboard_to_pointer, send_keys,
                     send_keys_to_focus, wait_for_window, wait_until_hidden)
from test_tray import TrayCase
from vexmira_app import SETTINGS, VexmiraTestCase

PLAIN_EXE = TOOLS / "plainwindow.exe"


def bring_in(window):
    """Focuses the window and clicks a blank spot of it, as the suite does before typing:
    without a window manager the first key sent to a newly opened window is often lost."""
    focus(window)
    click(window, 6, geometry(window).height - 6)


def press_closing(window, key):
    """Presses a key that closes the window: it may be gone before the key's release."""
    try:
        send_keys(window, key)
    except RuntimeError:
        pass


class PlainWindowYardstick(VexmiraTestCase):
    def test_esc_and_enter_reach_a_plain_window_at_the_first_press(self):
        for key, exit_code in (("Escape", 0), ("Return", 3)):
            plain = self.start(PLAIN_EXE)
            window = wait_for_window("e2e plain window", pid=plain.pid)
            bring_in(window)
            press_closing(window, key)
            self.assertEqual(plain.wait_exit(), exit_code, key)


class AboutFirstPress(TrayCase):
    def about_by_keyboard(self):
        """Opens the tray menu and chooses About with Down and Enter, as real key presses."""
        self.open_menu()
        give_keyboard_to_pointer()
        send_keys_to_focus("Down", "Return")
        about = wait_for_window("About Vexmira", pid=self.program.pid)
        bring_in(about)
        return about

    def test_esc_closes_the_about_window_at_the_first_press(self):
        about = self.about_by_keyboard()
        press_closing(about, "Escape")
        wait_until_hidden(about)

    def test_enter_closes_the_about_window_at_the_first_press(self):
        about = self.about_by_keyboard()
        press_closing(about, "Return")
        wait_until_hidden(about)


class SearchWindowFirstPress(VexmiraTestCase):
    def test_enter_and_tab_then_enter_search_at_the_first_press(self):
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        bring_in(window)
        send_keys(window, "Return")  # in the phrase box
        log.wait_for(1)
        send_keys(window, "Tab", "Return")  # on Go!
        log.wait_for(2)


class ConfigurationWindowFirstPress(VexmiraTestCase):
    def setUp(self):
        super().setUp()
        self.prefix.reg_delete(SETTINGS + r"\default", "configured")

    def open_at_first_start(self):
        self.start_vexmira()
        window = wait_for_window("Vexmira configuration")
        bring_in(window)
        return window

    def test_tabs_reach_cancel_at_the_first_press(self):
        window = self.open_at_first_start()
        # OK, Load with windows, the two letter boxes, Cancel.
        send_keys(window, "Tab", "Tab", "Tab", "Tab", "Return")
        wait_until_hidden(window)
        self.assertIsNone(self.setting("default", "configured"))

    def test_enter_presses_ok_at_the_first_press(self):
        window = self.open_at_first_start()
        send_keys(window, "Return")  # the focus starts on OK
        box = wait_for_window("Vexmira")
        send_keys(box, "Return")
        wait_until_hidden(window)
        self.wait_for_setting("default", "configured", "true")
