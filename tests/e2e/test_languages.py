"""The real program in German, Japanese and the pseudo-locale: chosen by the language
Windows runs in (the process's locale) and by the stored `language`. Every window
opens in the language, painted, with no text cut or running into another; the
screenshots stay in build/screenshots/language-<tag>-<window>.png. A search from the
German window sends and stores exactly what one from the English window does."""
import importlib.util
import re

from harness import (VEXMIRA_EXE, clipboard_text, find_windows, send_keys, settle,
                     wait_for_window)
from test_look_matrix import bring_in, close, from_tray_menu
from vexmira_app import SETTINGS, VexmiraTestCase
from wine import ROOT

_spec = importlib.util.spec_from_file_location("make_texts", ROOT / "scripts" / "make-texts.py")
make_texts = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(make_texts)

TRAY_TITLE = "Wine System Tray"
# The face the forms draw Japanese in (see platform/form_face.h).
FACES = {"ja": "Yu Gothic UI"}


def language_texts(tag):
    """{id: text} of a language as the program has it, English where it lacks one."""
    english, others = make_texts.read_all(ROOT / "res" / "languages")
    if tag == make_texts.PSEUDO_TAG:
        return {key: make_texts.pseudo(text) for key, text in english["texts"].items()}
    chosen = next(language for language in [english, *others] if language["tag"] == tag)
    return {**english["texts"], **chosen["texts"]}


def fill(pattern, *values):
    for n, value in enumerate(values, 1):
        pattern = pattern.replace("{%d}" % n, value)
    return pattern


def alt_letter(text):
    """The key that Alt takes with for a caption whose letter "&" marks."""
    return "alt+" + re.search(r"&(.)", text).group(1).lower()


class LanguagesTest(VexmiraTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.prefix.reg_set(SETTINGS + r"\engines", "1", "Site\thttps://site.example/find?q={q}")

    def tearDown(self):
        self.prefix.reg_delete(SETTINGS + r"\default", "language")
        super().tearDown()

    def test_every_window_in_german_from_the_windows_language(self):
        self.every_window("de", windows_language="de-DE")

    def test_every_window_in_japanese_from_the_setting_on_an_english_windows(self):
        self.prefix.reg_set(SETTINGS + r"\default", "language", "ja")
        self.every_window("ja")

    def test_every_window_in_the_pseudo_locale_from_the_setting(self):
        self.prefix.reg_set(SETTINGS + r"\default", "language", "qps-ploc")
        self.every_window("qps-ploc")

    def test_japanese_windows_give_the_search_window_in_japanese(self):
        program, _ = self.start_vexmira(windows_language="ja-JP")
        window = self.open_search_window_in(program, language_texts("ja"))
        self.check_look("language-ja-windows-search-window", window, face=FACES["ja"])

    def test_a_german_search_sends_and_stores_what_an_english_one_does(self):
        outcomes = {}
        for tag in ("en", "de"):
            for section in ("history", "remember"):
                self.prefix.reg_delete(SETTINGS + "\\" + section)
            self.prefix.reg_delete(SETTINGS + r"\default", "ran")
            if tag == "de":
                self.prefix.reg_set(SETTINGS + r"\default", "language", "de")
            program, log = self.start_vexmira()
            window = self.open_search_window_in(program, language_texts(tag))
            self.type_phrase(window, "tea & biscuits #1")
            send_keys(window, "Return")
            argv = log.wait_for(1)[0]["argv"][1:]
            self.wait_for_setting("default", "ran", "1")
            stored = {section: self.prefix.reg_values(SETTINGS + "\\" + section)
                      for section in ("default", "history", "remember", "start")}
            stored["default"].pop("language", None)
            outcomes[tag] = (argv, clipboard_text(), stored)
            program.end()
        self.assertEqual(outcomes["de"], outcomes["en"])

    def open_search_window_in(self, program, texts):
        def shown():
            found = find_windows(texts["SearchCaption"], visible_only=True, pid=program.pid)
            return found[0] if found else None

        window = self.press_until("ctrl+alt+s", shown, "the search window")
        settle(window)
        return window

    def every_window(self, tag, windows_language=None):
        texts = language_texts(tag)
        face = FACES.get(tag, "MS Sans Serif")
        # A past phrase, so that a typed "w" opens the suggestion list.
        self.prefix.reg_set(SETTINGS + r"\history", "1", "weather paris")
        self.program, _ = self.start_vexmira(windows_language=windows_language)
        self.tray = wait_for_window(TRAY_TITLE)

        def check(name, window, touching=()):
            with self.subTest(window=name, language=tag):
                self.check_look(f"language-{tag}-{name}", window, touching, face=face)

        about = from_tray_menu(self.tray, self.program, "Down", fill(texts["AboutCaptionNamed"], "Vexmira"))
        check("about-window", about)
        close(about)
        support = from_tray_menu(self.tray, self.program, "Up", "Up", texts["SupportCaption"])
        check("support-window", support)
        close(support)

        search = self.open_search_window_in(self.program, texts)
        check("search-window", search)
        self.type_phrase(search, "w")
        suggestions = wait_for_window(texts["SuggestionListCaption"], pid=self.program.pid)
        check("suggestion-list", suggestions)
        send_keys(search, "Escape")
        close(search)

        self.start(VEXMIRA_EXE, "--settings")
        configuration = wait_for_window(texts["ConfigCaption"], pid=self.program.pid)
        letters = [("S", fill(texts["ConfigSearchHotkeySentence"], "S")),
                   ("E", fill(texts["ConfigSecondHotkeySentence"], "S")),
                   ("H", fill(texts["ConfigSelectionHotkeySentence"], "F"))]
        check("configuration-window", configuration, letters)
        bring_in(configuration)
        send_keys(configuration, alt_letter(texts["ConfigEngines"]))
        engines = wait_for_window(texts["EnginesCaption"], pid=self.program.pid)
        check("engines-window", engines)
        bring_in(engines)
        send_keys(engines, alt_letter(texts["EnginesEdit"]))
        edit = wait_for_window(texts["EngineEditCaption"], pid=self.program.pid)
        check("engine-edit-window", edit)
        for window in (edit, engines, configuration):
            close(window)
        self.program.end()
