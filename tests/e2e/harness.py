"""What the e2e tests use: a fresh Wine prefix per test class, the programs under
test, a Wine window to send hotkeys to, and the helpers of the modules beside it."""
import json
import unittest

import look
from recorder_log import ENV_VAR as RECORDER_ENV_VAR, RecorderLog
from waiting import DEFAULT_TIMEOUT, WaitTimeout, wait_until
from wine import ROOT, Program, WinePrefix, windows_path
from xwin import (SCREENSHOTS, Geometry, capture_painted, click, clipboard_text, find_windows, focus, geometry, is_visible,
                  give_keyboard_to_pointer, key_down, key_up, png_size, screen_size, screenshot,
                  send_keys, send_keys_to_focus, settle, type_text, wait_for_window,
                  save_png, wait_until_hidden, window_name, windows_of, windows_of_class)

WIN_BUILD = ROOT / "build" / "win"
VEXMIRA_EXE = ROOT / "dist" / "vexmira.exe"
BASELINE_EXE = WIN_BUILD / "bench" / "baseline.exe"
TOOLS = WIN_BUILD / "tools"
KEY_SINK_EXE = TOOLS / "keysink.exe"
KEY_SINK_TITLE = "e2e key sink"
CONTROLS_PROBE_EXE = TOOLS / "controls_probe.exe"

__all__ = [
    "BASELINE_EXE", "CONTROLS_PROBE_EXE", "DEFAULT_TIMEOUT", "E2ETestCase", "Geometry", "KEY_SINK_EXE", "Program",
    "RECORDER_ENV_VAR", "ROOT", "RecorderLog", "TOOLS", "VEXMIRA_EXE", "WaitTimeout",
    "WinePrefix", "click", "clipboard_text", "find_windows", "focus", "geometry", "is_visible",
    "give_keyboard_to_pointer", "key_down", "key_up", "png_size", "screen_size", "screenshot",
    "send_keys", "send_keys_to_focus", "settle", "type_text", "wait_for_window", "wait_until",
    "wait_until_hidden", "window_name", "windows_of", "windows_of_class", "windows_path",
]


class E2ETestCase(unittest.TestCase):
    """Base of the e2e test classes: cls.prefix is a new prefix at cls.dpi for the class;
    programs started with self.start() are ended after each test."""

    dpi = 96

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.prefix = WinePrefix.fresh(cls.__name__, dpi=cls.dpi)
        cls.addClassCleanup(cls.prefix.close)
        cls._key_sink = None

    def start(self, exe, *args, env=None, windows_language=None):
        """Starts a Windows program in the class's prefix; it is ended after the test.
        windows_language ("ja-JP"): the Windows language it runs under."""
        program = self.prefix.start(exe, *args, env=env, windows_language=windows_language)
        self.addCleanup(program.end)
        return program

    def recorder_log(self, name="recorder"):
        """An empty recorder log for this test and the environment that points the recorder at it."""
        path = self.prefix.logs / f"{self.id().rsplit('.', 1)[-1]}-{name}.jsonl"
        path.unlink(missing_ok=True)
        return RecorderLog(path), {RECORDER_ENV_VAR: windows_path(path)}

    @classmethod
    def key_target(cls):
        """A Wine X window to send hotkeys to: a small window of our own, started once per
        class, since a program whose windows are all hidden has no X window of its own."""
        if cls._key_sink is None:
            program = cls.prefix.start(KEY_SINK_EXE)
            cls._key_sink = wait_for_window(KEY_SINK_TITLE, pid=program.pid)
        return cls._key_sink

    def check_look(self, name, window, touching=(), dark=False, face="MS Sans Serif"):
        """Saves build/screenshots/<name>.png of the window once it is painted and fails
        when a control that shows text or a picture is one colour in it, or a text runs
        into another control (see look.py). `touching`: pairs of texts the design lets
        overlap. Texts are measured in the forms' font. `dark`: the window is in a dark
        look, so every text must be light too. Of a window taller than the screen, the
        part on the screen is saved and judged, and the controls below it are named in
        the test's output. `face`: the face the window's texts are drawn in."""
        image = capture_painted(window)
        SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        path = SCREENSHOTS / f"{name}.png"
        save_png(image, path)
        out = self.prefix.logs / f"{name}-controls.jsonl"
        self.prefix.run(CONTROLS_PROBE_EXE, window_name(window), windows_path(out),
                        face, "8.25", self.prefix.dpi())
        controls = [json.loads(line) for line in out.read_text(encoding="utf-8").splitlines()]
        unseen = look.off_screen(image, controls, geometry(window).height)
        if unseen:  # said, so that what is not checked is not mistaken for checked
            print(f"\n  {name}: below the screen's edge, not judged by their paint: "
                  f"{', '.join(repr(c['text'] or c['class']) for c in unseen)}", end="")
        found = look.problems(image, controls, touching, unseen)
        if dark:
            found += look.unlit_texts(image, controls, unseen)
        self.assertEqual(found, [], f"look of {path}")
        return path

    def press(self, *combos):
        """Presses key combinations ("ctrl+alt+s", "alt+i") as system-wide input."""
        send_keys(self.key_target(), *combos)

    def press_until(self, combo, condition, what, timeout=DEFAULT_TIMEOUT, every=1.0):
        """Presses `combo` again every `every` seconds until condition() is truthy; for a
        just-started program whose hotkeys may not be registered yet. Only for presses
        that do no harm when repeated."""
        def pressed_and_true():
            self.press(combo)
            try:
                return wait_until(condition, what, timeout=every)
            except WaitTimeout:
                return None

        return wait_until(pressed_and_true, f"{what} after pressing {combo}", timeout, interval=0)
