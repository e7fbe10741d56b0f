"""The suggestion list under the search window's phrase box, with real key presses: the
user's own past phrases while typing."""
import unittest

from harness import (Geometry, click, find_windows, geometry, screenshot, send_keys, settle,
                     type_text, wait_until)
from suggestion_server import SuggestionServer
from vexmira_app import SETTINGS, VexmiraTestCase

GOOGLE = "https://www.google.com/search?q="
LIST_CAPTION = "Suggestions"


class SuggestionsTestCase(VexmiraTestCase):
    def setUp(self):
        super().setUp()
        self.prefix.reg_delete(SETTINGS + r"\history")
        # Newest first.
        for number, phrase in enumerate(["weather paris", "news", "cheap weather", "weather rome"], 1):
            self.prefix.reg_set(SETTINGS + r"\history", str(number), phrase)

    def list_window(self, program):
        found = find_windows(LIST_CAPTION, visible_only=True, pid=program.pid)
        return found[0] if found else None

    def wait_for_list(self, program):
        return wait_until(lambda: self.list_window(program), "the suggestion list to show")

    def wait_for_no_list(self, program):
        wait_until(lambda: self.list_window(program) is None, "the suggestion list to close")

    def history(self):
        return [self.setting("history", str(n)) for n in range(1, 6)]


class HistorySuggestionsTest(SuggestionsTestCase):
    def test_rows_follow_the_typing_and_keys_and_clicks_search_them(self):
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        self.type_phrase(window, "weath")
        rows = self.wait_for_list(program)
        settle(window)
        box, frame = geometry(rows), geometry(window)
        screenshot("suggestions-history", region=Geometry(
            frame.x, frame.y, frame.width, box.y + box.height - frame.y))
        # Under the phrase box, inside the window's width, three rows high.
        self.assertGreater(box.y, frame.y)
        self.assertGreaterEqual(box.x, frame.x)
        self.assertLessEqual(box.x + box.width, frame.x + frame.width)
        self.assertGreater(box.height, 3 * 14)

        # Typing went on in the box while the list showed: the keys stayed there.
        type_text(window, "er")
        send_keys(window, "Down", "Down", "Return")
        self.assertEqual(log.wait_for(1)[0]["argv"][1:], [GOOGLE + "weather rome"])
        self.wait_for_no_list(program)

        # Esc closes the list and leaves the window.
        self.type_phrase(window, "new")
        self.wait_for_list(program)
        send_keys(window, "Escape")
        self.wait_for_no_list(program)
        self.assertTrue(find_windows("Vexmira search form", visible_only=True, pid=program.pid))

        # A click on a row searches its phrase.
        self.type_phrase(window, "chea")
        rows = self.wait_for_list(program)
        click(rows, 20, geometry(rows).height // 2)
        self.assertEqual(log.wait_for(2)[1]["argv"][1:], [GOOGLE + "cheap weather"])

    def test_shift_delete_forgets_the_highlighted_phrase(self):
        program, _ = self.start_vexmira()
        window = self.open_search_window(program)
        self.type_phrase(window, "pari")
        self.wait_for_list(program)
        send_keys(window, "Down", "shift+Delete")
        wait_until(lambda: "weather paris" not in self.history(), "the phrase to leave the history")
        self.assertEqual(self.history()[:3], ["news", "cheap weather", "weather rome"])
        self.wait_for_no_list(program)


class WebSuggestionsTest(SuggestionsTestCase):
    """A user engine whose suggestion address is a server of the test's on a loopback port."""

    def setUp(self):
        super().setUp()
        self.server = SuggestionServer()
        self.addCleanup(self.server.close)
        self.prefix.reg_set(SETTINGS + r"\engines", "1",
                            "Loop\thttps://loop.example/s?q={q}\tlp\t"
                            f"http://127.0.0.1:{self.server.port}/s?q={{q}}")
        self.prefix.reg_set(SETTINGS + r"\default", "suggestfrom", "lp")
        self.prefix.reg_set(SETTINGS + r"\history", "2", "wea & co old")
        self.addCleanup(self.prefix.reg_delete, SETTINGS + r"\engines")
        self.addCleanup(self.prefix.reg_delete, SETTINGS + r"\default", "suggestfrom")

    def test_the_engines_rows_follow_the_past_ones_and_go_to_the_browser_encoded(self):
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        self.type_phrase(window, "wea & co")
        wait_until(lambda: self.server.queries()[-1:] == ["wea & co"],
                   "the phrase to reach the suggestion service")
        rows = self.wait_for_list(program)
        # One past phrase, then the engine's two.
        wait_until(lambda: geometry(rows).height > 3 * 14, "the engine's two rows to show")
        settle(window)
        frame, box = geometry(window), geometry(rows)
        screenshot("suggestions-web", region=Geometry(
            frame.x, frame.y, frame.width, box.y + box.height - frame.y))
        self.assertTrue(self.server.requests[-1][1].startswith("Vexmira/"), self.server.requests)
        send_keys(window, "Down", "Down", "Down", "Return")
        self.assertEqual(log.wait_for(1)[0]["argv"][1:], [GOOGLE + "wea %26 co two"])

    def test_typing_goes_on_while_the_service_is_slow(self):
        self.server.delay = 3
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        self.type_phrase(window, "slow")
        wait_until(lambda: self.server.queries(), "the first request")
        type_text(window, " typing goes on")
        send_keys(window, "Return")
        self.assertEqual(log.wait_for(1)[0]["argv"][1:], [GOOGLE + "slow typing goes on"])

    def test_nothing_is_sent_while_no_engine_is_chosen(self):
        self.prefix.reg_set(SETTINGS + r"\default", "suggestfrom", "")
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        self.type_phrase(window, "weather")
        self.wait_for_list(program)  # the past phrases still come
        send_keys(window, "Escape", "Return")
        log.wait_for(1)
        self.assertEqual(self.server.requests, [])


if __name__ == "__main__":
    unittest.main()
