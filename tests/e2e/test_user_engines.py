"""The user's own search engines in the real program: seeded through the registry and
ticked through the remembered choices, searched with Enter and with a keyword, and
kept through the engines window's import and export with the real file dialogs."""
import time

from harness import (clipboard_text, click, find_windows, focus, geometry, screenshot, send_keys, type_text,
                     wait_for_window, wait_until, wait_until_hidden)
from reg_file import RegValue
from vexmira_app import SETTINGS, VexmiraTestCase

GOOGLE = "https://www.google.com/search?q="
YAHOO = "https://search.yahoo.com/search?p="
ENGINES_CAPTION = "Vexmira search engines"
EDIT_CAPTION = "Vexmira search engine"
CONFIGURATION_CAPTION = "Vexmira configuration"

# Seven engines: two rows of boxes under the six. The third has a keyword.
SEEDED = [(f"Site {n}", f"https://site{n}.example/find?q={{q}}", "news" if n == 3 else "")
          for n in range(1, 8)]


def line(name, template, keyword="", suggestions=""):
    if suggestions:
        return f"{name}\t{template}\t{keyword}\t{suggestions}"
    return f"{name}\t{template}" + (f"\t{keyword}" if keyword else "")


def px(twips, dpi):
    """Twips as pixels, halves rounded up as the program's layout does."""
    return (twips * dpi + 720) // 1440


class UserEnginesCase(VexmiraTestCase):
    def seed_engines(self, engines):
        self.prefix.reg_delete(SETTINGS + r"\engines")
        self.prefix.reg_import(SETTINGS + r"\engines",
                               {str(i + 1): RegValue("REG_SZ", line(*engine))
                                for i, engine in enumerate(engines)})


class UserEngineSearchTest(UserEnginesCase):
    def setUp(self):
        super().setUp()
        self.seed_engines(SEEDED)
        self.prefix.reg_import(SETTINGS + r"\remember", {
            key: RegValue("REG_SZ", value) for key, value in {
                "remember": "1", "google": "1", "yahoo": "1", "bing": "0", "duckduckgo": "0",
                "brave": "0", "dogpile": "0", "killbrowser": "0", "search": "",
                "engine2": "1", "engine7": "1"}.items()})

    def test_enter_sends_the_six_then_the_ticked_user_engines_in_order(self):
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        self.type_phrase(window, "rain gauge")
        # Tab order: phrase, Go!, the six, then the user boxes: the eighth Tab is Site 1.
        send_keys(window, *["Tab"] * 8, "space", *["shift+Tab"] * 8)
        send_keys(window, "Return")

        user = [f"https://site{n}.example/find?q=rain%20gauge" for n in (1, 2, 7)]
        entry = log.wait_for(1)[0]
        self.assertEqual(entry["argv"][1:], [GOOGLE + "rain gauge", YAHOO + "rain gauge", *user])
        expected_clip = f'{GOOGLE}"rain gauge" {YAHOO}"rain gauge" ' + "".join(u + " " for u in user)
        wait_until(lambda: clipboard_text() == expected_clip, "the addresses on the clipboard")
        self.wait_for_setting("remember", "engine1", "1")
        self.assertEqual(self.setting("remember", "engine2"), "1")
        self.assertEqual(self.setting("remember", "engine3"), "0")

    def test_a_keyword_reaches_only_its_engine(self):
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        self.type_phrase(window, "!NEWS tide tables")
        send_keys(window, "Return")
        entry = log.wait_for(1)[0]
        self.assertEqual(entry["argv"][1:], ["https://site3.example/find?q=tide%20tables"])
        wait_until(lambda: clipboard_text() == "https://site3.example/find?q=tide%20tables ",
                   "the keyword's address on the clipboard")


class SkippedEngineSearchTest(UserEnginesCase):
    """A stored engine that does not load moves no tick onto the engines after it."""

    def setUp(self):
        super().setUp()
        self.prefix.reg_delete(SETTINGS + r"\engines")
        self.prefix.reg_import(SETTINGS + r"\engines", {
            "1": RegValue("REG_SZ", line(*SEEDED[0])),
            "2": RegValue("REG_SZ", "Broken, no address"),
            "3": RegValue("REG_SZ", line(*SEEDED[2]))})
        self.prefix.reg_import(SETTINGS + r"\remember", {
            key: RegValue("REG_SZ", value) for key, value in {
                "remember": "1", "google": "0", "yahoo": "0", "bing": "0", "duckduckgo": "0",
                "brave": "0", "dogpile": "0", "killbrowser": "0", "search": "",
                "engine1": "0", "engine2": "0", "engine3": "1"}.items()})

    def test_only_the_ticked_engine_after_the_skipped_one_is_searched(self):
        program, log = self.start_vexmira()
        window = self.open_search_window(program)
        self.type_phrase(window, "tide")
        send_keys(window, "Return")

        entry = log.wait_for(1)[0]
        self.assertEqual(entry["argv"][1:], ["https://site3.example/find?q=tide"])
        self.wait_for_setting("remember", "search", "tide")
        self.assertEqual(self.setting("remember", "engine1"), "0")
        self.assertEqual(self.setting("remember", "engine2"), "0")
        self.assertEqual(self.setting("remember", "engine3"), "1")


class GrownSearchWindowLookTest(UserEnginesCase):
    """Screenshots of the search window with two rows of user engines, for people to look at."""

    def check_at(self, dpi):
        self.prefix.set_dpi(dpi)
        self.seed_engines(SEEDED)
        program, _ = self.start_vexmira()
        window = self.open_search_window(program)
        self.check_look(f"search-window-7-engines-{dpi}", window)
        size = geometry(window)
        # The plain window's 3870 twips and two rows of 360; Wine may add its own frame.
        self.assertGreaterEqual(size.height, px(3870 + 720, dpi))
        self.assertLess(size.height, px(3870 + 720, dpi) + 60)
        self.assertGreaterEqual(size.width, px(8025, dpi))
        self.assertLess(size.width, px(8025, dpi) + 40)

    def test_96_dpi(self):
        self.check_at(96)

    def test_144_dpi(self):
        self.check_at(144)


class EnginesWindowCase(UserEnginesCase):
    """The configuration window shows at start (the program is not configured yet)."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.prefix.reg_delete(SETTINGS + r"\default", "configured")

    def open_engines_window(self):
        _, self.browser_log = self.start_vexmira()
        configuration = wait_for_window(CONFIGURATION_CAPTION)
        focus(configuration)
        # "Engines..." at 4200, 4080 twips, 1965 x 375.
        click(configuration, px(4200 + 982, self.dpi), px(4080 + 187, self.dpi))
        window = wait_for_window(ENGINES_CAPTION)
        focus(window)
        return window

    def click_button(self, window, row):
        """The engines window's buttons stand in one column at 5640 twips, 450 apart."""
        click(window, px(5640 + 727, self.dpi), px(420 + row * 450 + 187, self.dpi))

    def answer_file_dialog(self, caption, path):
        dialog = wait_for_window(caption)
        focus(dialog)
        # The file name box has the focus; its first key may be lost without a window
        # manager, so the name is typed after a harmless key and replaced whole.
        send_keys(dialog, "End")
        send_keys(dialog, "ctrl+a")
        # The file lies in drive_c: its short C: name is the least to type.
        type_text(dialog, "C:\\" + path.name)
        screenshot(f"engines-file-dialog-{self.id().rsplit('.', 1)[-1]}", dialog)
        send_keys(dialog, "Return")
        wait_until_hidden(dialog)

    def dismiss_message(self, name):
        """Closes the program's message box with Enter, after a screenshot of it (its text
        is not readable from X, so the tests check what the step left behind)."""
        box = wait_for_window("Vexmira")
        screenshot(f"engines-message-{name}", box)
        send_keys(box, "Return")
        wait_until_hidden(box)
        return box

    def stored_engines(self):
        values = self.prefix.reg_values(SETTINGS + r"\engines")
        return [values[str(n)].data for n in range(1, len(values) + 1)]


class EnginesWindowLookTest(EnginesWindowCase):
    def test_shows_the_list_at_its_size(self):
        self.seed_engines(SEEDED[:3])
        window = self.open_engines_window()
        self.check_look(f"engines-window-{self.dpi}", window)
        size = geometry(window)
        self.assertEqual((size.width, size.height), (px(7320, self.dpi), px(4560, self.dpi)))

        send_keys(window, "alt+e")  # Edit... the selected first engine
        edit = wait_for_window(EDIT_CAPTION)
        self.check_look(f"engine-edit-window-{self.dpi}", edit)
        size = geometry(edit)
        self.assertEqual((size.width, size.height), (px(7320, self.dpi), px(4260, self.dpi)))


class EnginesWindowLookAt144DpiTest(EnginesWindowLookTest):
    dpi = 144


class EditWithTheKeyboardTest(EnginesWindowCase):
    def add_engine_named(self, name):
        """Opens the engine window for a new engine over one seeded engine and types the
        name; answers the engine window."""
        self.seed_engines(SEEDED[:1])
        window = self.open_engines_window()
        send_keys(window, "alt+a")
        edit = wait_for_window(EDIT_CAPTION)
        focus(edit)
        # Into the name box by a click: the first key sent to a new window may be lost.
        click(edit, px(1560 + 200, self.dpi), px(210 + 150, self.dpi))
        type_text(edit, name)
        return edit

    def test_the_form_says_what_is_wrong_and_stores_only_a_valid_engine(self):
        edit = self.add_engine_named("News")
        send_keys(edit, "Tab")
        # An address that tries to bring a browser option along.
        type_text(edit, "https://news.example/?q={q} --incognito")
        send_keys(edit, "Tab")
        type_text(edit, "nw")
        send_keys(edit, "Return")
        time.sleep(1)
        screenshot("engine-edit-window-refused", edit)
        self.assertTrue(find_windows(EDIT_CAPTION, visible_only=True))
        self.assertEqual(self.stored_engines(), [line(*SEEDED[0])])

        send_keys(edit, "shift+Tab", "ctrl+a")  # back to the address
        type_text(edit, "https://news.example/?q={q}")
        send_keys(edit, "Return")
        wait_until_hidden(edit)
        wait_until(lambda: self.stored_engines() == [
            line(*SEEDED[0]), line("News", "https://news.example/?q={q}", "nw")], "the new engine stored")

    def test_the_captions_letters_reach_their_boxes(self):
        edit = self.add_engine_named("News")
        # Alt and the underlined letter of "Keyword:", "Address:", "Suggestions:" and "Name:",
        # out of the tab order; a box reached so has its text selected, so typing replaces it.
        send_keys(edit, "alt+k")
        type_text(edit, "nw")
        send_keys(edit, "alt+a")
        type_text(edit, "https://news.example/?q={q}")
        # Plain http to another host is refused in words; to this computer it is taken.
        send_keys(edit, "alt+s")
        type_text(edit, "http://news.example/ac?q={q}")
        send_keys(edit, "Return")
        time.sleep(1)
        screenshot("engine-edit-window-suggestions-refused", edit)
        self.assertTrue(find_windows(EDIT_CAPTION, visible_only=True))
        self.assertEqual(self.stored_engines(), [line(*SEEDED[0])])
        send_keys(edit, "alt+s")
        type_text(edit, "http://localhost:8080/ac?q={q}")
        send_keys(edit, "alt+n")
        type_text(edit, "Daily")
        send_keys(edit, "Return")
        wait_until_hidden(edit)
        wait_until(lambda: self.stored_engines() == [
            line(*SEEDED[0]),
            line("Daily", "https://news.example/?q={q}", "nw", "http://localhost:8080/ac?q={q}")],
            "the engine typed through the captions' letters")

    def test_alt_y_takes_the_focus_back_to_the_list(self):
        self.seed_engines(SEEDED[:3])
        window = self.open_engines_window()
        click(window, px(240 + 1000, self.dpi), px(420 + 90, self.dpi))  # the first entry
        send_keys(window, "Tab")  # on to "Add..."
        # "&Your search engines": back to the list, where Down picks the second entry.
        send_keys(window, "alt+y", "Down", "alt+d")
        wait_until(lambda: self.stored_engines() == [line(*SEEDED[i]) for i in (0, 2, 1)],
                   "the second engine moved down")

    def test_try_opens_the_selected_template_for_a_sample_phrase(self):
        self.seed_engines(SEEDED[:3])
        window = self.open_engines_window()
        # A click on the first entry, since a new window may lose its first key; then down twice.
        click(window, px(240 + 1000, self.dpi), px(420 + 90, self.dpi))
        send_keys(window, "Down", "Down")
        send_keys(window, "alt+t")
        entry = self.browser_log.wait_for(1)[0]
        self.assertEqual(entry["argv"][1:], ["https://site3.example/find?q=vexmira%20test%20search"])


class ImportExportTest(EnginesWindowCase):
    def test_import_keeps_the_good_lines_on_yes_and_export_writes_them_back(self):
        self.seed_engines(SEEDED[:1])
        source = self.prefix.drive_c / "engines in.txt"
        source.write_text("# mine\n\n" + line("Wiki", "https://en.wikipedia.org/?search={q}", "w") +
                          "\nEvil\thttps://evil.example/?q={q} --disable-web-security\n" +
                          line("Maps", "https://maps.example/?q=%s") + "\n", encoding="utf-8")
        window = self.open_engines_window()
        self.click_button(window, 6)  # Import...
        self.answer_file_dialog("Import search engines", source)
        question = wait_for_window("Vexmira")
        screenshot("engines-import-question", question)
        send_keys(question, "y")  # Yes
        wait_until_hidden(question)
        self.dismiss_message("imported")
        self.assertEqual(self.stored_engines(), [
            line(*SEEDED[0]), line("Wiki", "https://en.wikipedia.org/?search={q}", "w"),
            line("Maps", "https://maps.example/?q=%s")])

        target = self.prefix.drive_c / "engines out.txt"
        self.click_button(window, 7)  # Export...
        self.answer_file_dialog("Export search engines", target)
        self.dismiss_message("exported")
        lines = [text for text in target.read_bytes().decode("utf-8").split("\r\n")
                 if text and not text.startswith("#")]
        self.assertEqual(lines, self.stored_engines())

    def test_binary_data_named_txt_is_refused_and_nothing_stored_is_lost(self):
        self.seed_engines(SEEDED[:2])
        source = self.prefix.drive_c / "picture.txt"
        source.write_bytes(b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR" + bytes(range(256)))
        window = self.open_engines_window()
        self.click_button(window, 6)
        self.answer_file_dialog("Import search engines", source)
        self.dismiss_message("binary-refused")
        self.assertEqual(self.stored_engines(), [line(*e) for e in SEEDED[:2]])
        # The program goes on: the window still answers.
        self.click_button(window, 7)
        dialog = wait_for_window("Export search engines")
        send_keys(dialog, "Escape")
        wait_until_hidden(dialog)
