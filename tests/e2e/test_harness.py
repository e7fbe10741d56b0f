"""The e2e harness proves itself: if one link of the chain (prefix, wineserver, hotkeys
through Wine's X windows, window lookup, screenshots, clipboard) breaks, these fail
instead of every test of the program failing in confusing ways."""
import json
import tempfile
import unittest
from pathlib import Path

from harness import (BASELINE_EXE, TOOLS, E2ETestCase, RecorderLog, clipboard_text, find_windows, focus,
                     geometry, png_size, screenshot, send_keys, type_text,
                     wait_for_window, wait_until, wait_until_hidden, windows_path)

LANGUAGE_PROBE_EXE = TOOLS / "language_probe.exe"


class HarnessChainTest(E2ETestCase):
    def test_hotkeys_show_the_baseline_window_and_end_the_baseline(self):
        baseline = self.start(BASELINE_EXE)

        window = self.press_until("ctrl+alt+b", lambda: self._baseline_window(baseline),
                                  "the baseline window")

        shot = screenshot("harness-baseline-window", window)
        size = geometry(window)
        self.assertEqual(png_size(shot), (size.width, size.height))

        self.press("alt+q")
        self.assertEqual(baseline.wait_exit(), 0)
        wait_until_hidden(window)

    def test_text_typed_and_copied_in_a_wine_program_reaches_the_linux_clipboard(self):
        text = 'Vexmira e2e "quoted" & 100%'
        notepad = self.start("notepad")
        # Not by process: `wine notepad` starts the built-in program as a process of its own.
        window = wait_for_window("Untitled - Notepad")
        focus(window)
        type_text(window, text)
        send_keys(window, "ctrl+a", "ctrl+c")
        self.assertEqual(wait_until(clipboard_text, "text on the clipboard"), text)

    @staticmethod
    def _baseline_window(baseline):
        found = find_windows("Baseline window", visible_only=True, pid=baseline.pid)
        return found[0] if found else None


class WindowsLanguageTest(E2ETestCase):
    """A program started with a Windows language runs under it, and the prefix
    draws Japanese in the forms' faces with real glyphs, not empty boxes."""

    def probe(self, windows_language):
        out = self.prefix.logs / f"language-{windows_language}.json"
        out.unlink(missing_ok=True)
        program = self.start(LANGUAGE_PROBE_EXE, windows_path(out),
                             windows_language=windows_language)
        self.assertEqual(program.wait_exit(), 0)
        return json.loads(out.read_text(encoding="utf-8"))

    def test_the_program_runs_under_the_windows_language_it_was_started_with(self):
        for language in ("de-DE", "ja-JP"):
            with self.subTest(language):
                self.assertEqual(self.probe(language)["ui_languages"][0], language)

    def test_japanese_shows_real_glyphs_in_the_forms_faces(self):
        # Under a Japanese Windows every face has them; elsewhere only the face
        # the forms take for Japanese does, the declared bitmap face shows boxes
        # (as on Windows), which also shows the probe tells boxes from glyphs.
        cases = [("ja-JP", {"MS Sans Serif": True, "Yu Gothic UI": True}),
                 ("en-US", {"MS Sans Serif": False, "Yu Gothic UI": True})]
        for language, expected in cases:
            with self.subTest(language):
                self.assertEqual(self.probe(language)["japanese_glyphs"], expected)


class RecorderLogTest(unittest.TestCase):
    """The log is read while the recorder may be appending to it."""

    def test_reads_complete_lines_and_leaves_a_partial_last_line(self):
        cases = [
            ("missing file", None, []),
            ("empty file", "", []),
            ("two entries", '{"pid": 1}\n{"pid": 2}\n', [1, 2]),
            ("append in progress", '{"pid": 1}\n{"pid": 2, "argv": ["a', [1]),
            ("no line complete yet", '{"pid": 1', []),
        ]
        for label, content, pids in cases:
            with self.subTest(label), tempfile.TemporaryDirectory() as folder:
                path = Path(folder) / "log.jsonl"
                if content is not None:
                    path.write_text(content, encoding="utf-8")
                self.assertEqual([e["pid"] for e in RecorderLog(path).entries()], pids)

    def test_keeps_unicode_arguments(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "log.jsonl"
            path.write_text('{"pid": 7, "argv": ["b\\u00fccher \\u4e2d"]}\n', encoding="utf-8")
            self.assertEqual(RecorderLog(path).entries()[0]["argv"], ["bücher 中"])


if __name__ == "__main__":
    unittest.main()
