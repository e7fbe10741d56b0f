"""The search window of the real program: hotkey, Enter, the browser start, the clipboard,
the usage counter and the remembered choices."""
import unittest

from harness import TOOLS, clipboard_text, geometry, send_keys, wait_until, wait_until_hidden
from vexmira_app import SETTINGS, VexmiraTestCase

GOOGLE = "https://www.google.com/search?q="
YAHOO = "https://search.yahoo.com/search?p="


class SearchTest(VexmiraTestCase):
    def test_enter_starts_the_browser_once_per_search_and_counts(self):
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        self.type_phrase(window, "cheap flights")
        send_keys(window, "Return")

        entry = log.wait_for(1)[0]
        self.assertEqual(entry["argv"][1:], [GOOGLE + "cheap flights"])
        expected_clip = f'{GOOGLE}"cheap flights" '
        wait_until(lambda: clipboard_text() == expected_clip, "the argument string on the clipboard")
        self.wait_for_setting("default", "ran", "1")

        send_keys(window, "Return")
        self.wait_for_setting("default", "ran", "2")
        self.assertEqual(len(log.wait_for(2)), 2)
        self.assertEqual(log.entries()[1]["argv"], entry["argv"])

    def test_a_hostile_phrase_stays_one_argument(self):
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        self.type_phrase(window, 'a" --evil "b \\" c# & 100%')
        send_keys(window, "Return")
        entry = log.wait_for(1)[0]
        self.assertEqual(entry["argv"][1:], [GOOGLE + "a%22 --evil %22b %5C%22 c%23 %26 100%25"])

    def test_alt_i_ends_the_program(self):
        program, _ = self.start_vexmira()
        self.open_search_window(program)
        self.press("alt+i")
        self.assertEqual(program.wait_exit(), 0)


class KillOptionTest(VexmiraTestCase):
    def test_the_running_browser_is_ended_and_the_new_one_started(self):
        # The idler stands for the running browser: the kill option ends what
        # "browserfilename" names, whatever "browser" starts.
        running = self.start(TOOLS / "idler.exe")
        self.prefix.reg_set(SETTINGS + r"\default", "browserfilename", "idler.exe")
        for key in ("remember", "google", "killbrowser"):
            self.prefix.reg_set(SETTINGS + r"\remember", key, "1")
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        self.type_phrase(window, "fresh start")
        send_keys(window, "Return")

        self.assertEqual(log.wait_for(1)[0]["argv"][1:], [GOOGLE + "fresh start"])
        self.assertEqual(running.wait_exit(), 0)
        self.assertTrue(program.is_running())


class RememberTest(VexmiraTestCase):
    def test_remembered_choices_survive_closing_and_a_restart(self):
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        self.type_phrase(window, "night trains")
        # Tab order: phrase, Go!, Google, Yahoo ... Kill, Remember.
        send_keys(window, *["Tab"] * 3, "space", *["Tab"] * 6, "space", *["shift+Tab"] * 9)
        send_keys(window, "Return")
        first = log.wait_for(1)[0]["argv"]
        self.assertEqual(first[1:], [GOOGLE + "night trains", YAHOO + "night trains"])
        self.wait_for_setting("remember", "search", "night trains")
        self.assertEqual(self.setting("remember", "remember"), "1")
        self.assertEqual(self.setting("remember", "yahoo"), "1")

        # What was typed and ticked but not searched is gone at the next showing, though
        # the window behind it is kept.
        self.type_phrase(window, "typed, not searched")
        send_keys(window, "Tab", "Tab", "space")
        send_keys(window, "alt+F4")
        wait_until_hidden(window)
        window = self.open_search_window(program)
        send_keys(window, "Return")
        self.assertEqual(log.wait_for(2)[1]["argv"], first)

        self.press("alt+i")
        program.wait_exit()
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        send_keys(window, "Return")
        self.assertEqual(log.wait_for(1)[0]["argv"], first)
        self.wait_for_setting("default", "ran", "3")


class SearchWindowLookTest(VexmiraTestCase):
    """Screenshots for people to look at, checked for unpainted controls and texts that run
    into others; the client area must scale with the DPI."""

    def check_at(self, dpi):
        self.prefix.set_dpi(dpi)
        program, _ = self.start_vexmira()
        window = self.open_search_window(program)
        self.check_look(f"search-window-{dpi}", window)
        size = geometry(window)
        # 535 x 258 pixels at 96 DPI; the X window may add Wine's own frame.
        self.assertGreaterEqual(size.width, 535 * dpi // 96)
        self.assertLess(size.width, 535 * dpi // 96 + 40)

    def test_96_dpi(self):
        self.check_at(96)

    def test_144_dpi(self):
        self.check_at(144)

    def test_192_dpi(self):
        self.check_at(192)


if __name__ == "__main__":
    unittest.main()
