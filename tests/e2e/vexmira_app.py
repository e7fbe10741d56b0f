"""The real dist/vexmira.exe in an e2e prefix: its settings, its start and its search window."""
from contextlib import contextmanager

from harness import (TOOLS, VEXMIRA_EXE, E2ETestCase, WaitTimeout, find_windows, focus, send_keys,
                     type_text, settle, wait_until, windows_of, windows_path)

SETTINGS = r"HKCU\Software\VB and VBA Program Settings\vexmira"
SEARCH_CAPTION = "Vexmira search form"
RECORDER_EXE = TOOLS / "recorder.exe"


def program_log(prefix):
    """The last lines of the program's log in the prefix, or "" when it wrote none (the
    log is on only in classes that set "log")."""
    for log_file in prefix.drive_c.glob("users/*/AppData/Local/Vexmira/vexmira.log"):
        return "\n".join(log_file.read_text(encoding="utf-8", errors="replace").splitlines()[-20:])
    return ""


class VexmiraTestCase(E2ETestCase):
    """A test class whose prefix has Vexmira configured to search with the recording browser."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.prefix.reg_set(SETTINGS + r"\default", "browser", windows_path(RECORDER_EXE))
        cls.prefix.reg_set(SETTINGS + r"\default", "browserfilename", "recorder.exe")
        cls.prefix.reg_set(SETTINGS + r"\default", "configured", "true")

    def setUp(self):
        super().setUp()
        # Tests of a class share the prefix; each starts with no count and nothing remembered.
        self.prefix.reg_delete(SETTINGS + r"\default", "ran")
        self.prefix.reg_delete(SETTINGS + r"\remember")

    @contextmanager
    def telling_on_timeout(self, program):
        """A wait in the block that times out also says whether `program` still runs,
        its windows (a message box among them) and the program's log."""
        try:
            yield
        except WaitTimeout as timeout:
            raise WaitTimeout(f"{timeout}; {program.name} {program.state()}; its windows: "
                              f"{windows_of(program.pid) or 'none'}; the program's log: "
                              f"{program_log(self.prefix)!r}") from None

    def setting(self, section, key):
        return self.prefix.reg_query(SETTINGS + "\\" + section, key)

    def wait_for_setting(self, section, key, expected):
        return wait_until(lambda: self.setting(section, key) == expected,
                          f"{section}/{key} = {expected!r}")

    def start_vexmira(self, windows_language=None):
        """Starts the program with a fresh recorder log, under the Windows language
        given ("ja-JP"; None: the session's); answers (program, log)."""
        log, env = self.recorder_log()
        return self.start(VEXMIRA_EXE, env=env, windows_language=windows_language), log

    def open_search_window(self, program):
        """Presses the search hotkey until the search window shows and has the keyboard;
        answers its X window."""
        def shown():
            found = find_windows(SEARCH_CAPTION, visible_only=True, pid=program.pid)
            return found[0] if found else None

        window = self.press_until("ctrl+alt+s", shown, "the search window")
        settle(window)
        return window

    def search(self, program, phrase):
        """Opens the search window, types the phrase and presses Enter; answers the window."""
        window = self.open_search_window(program)
        self.type_phrase(window, phrase)
        send_keys(window, "Return")
        return window

    @staticmethod
    def type_phrase(window, phrase):
        """Replaces the phrase box's text (it has the focus when the window opens)."""
        focus(window)
        send_keys(window, "ctrl+a")
        type_text(window, phrase)
