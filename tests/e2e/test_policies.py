"""An organisation's policies in the registry, obeyed by the real program: its engines,
the engines it disables, its browser, no killing, no web suggestions, and the
configuration window showing what it set greyed."""
import json
import shutil

from harness import (TOOLS, find_windows, screenshot, wait_for_window, wait_until,
                     windows_path)
from suggestion_server import SuggestionServer
from vexmira_app import SETTINGS, VexmiraTestCase

POLICIES = r"HKCU\SOFTWARE\Policies\Vexmira"
GOOGLE = "https://www.google.com/search?q="
CONTROLS_PROBE_EXE = TOOLS / "controls_probe.exe"
RECORDER_EXE = TOOLS / "recorder.exe"


class PolicyCase(VexmiraTestCase):
    def setUp(self):
        super().setUp()
        self.prefix.reg_delete(POLICIES)
        self.addCleanup(self.prefix.reg_delete, POLICIES)

    def policy(self, name, data, reg_type="REG_SZ"):
        self.prefix.reg_set(POLICIES, name, data, reg_type)


class PolicySearchTest(PolicyCase):
    def test_an_organisation_engine_answers_its_keyword(self):
        self.prefix.reg_set(POLICIES + r"\Engines", "1",
                            "Intranet\thttps://intranet.example/find?q={q}\tin")
        program, log = self.start_vexmira()
        self.search(program, "!in cheap flights")
        self.assertEqual(log.wait_for(1)[0]["argv"][1:],
                         ["https://intranet.example/find?q=cheap%20flights"])

    def test_a_disabled_engine_is_not_searched_though_remembered_as_ticked(self):
        for key in ("remember", "google", "yahoo"):
            self.prefix.reg_set(SETTINGS + r"\remember", key, "1")
        self.policy("DisabledEngines", "y")
        program, log = self.start_vexmira()
        window = self.search(program, "rain")
        self.assertEqual(log.wait_for(1)[0]["argv"][1:], [GOOGLE + "rain"])
        screenshot("search-window-disabled-engine", window)
        # The user's own tick waits for the policy to go.
        self.assertEqual(self.setting("remember", "yahoo"), "1")

    def test_the_organisations_browser_starts(self):
        theirs = self.prefix.drive_c / "Org" / "browser.exe"
        theirs.parent.mkdir(exist_ok=True)
        shutil.copy2(RECORDER_EXE, theirs)
        self.policy("Browser", r"C:\Org\browser.exe")
        program, log = self.start_vexmira()
        self.search(program, "rain")
        self.assertEqual(log.wait_for(1)[0]["argv"], [r"C:\Org\browser.exe", GOOGLE + "rain"])

    def test_no_kill_when_the_organisation_forbids_it(self):
        running = self.start(TOOLS / "idler.exe")
        self.prefix.reg_set(SETTINGS + r"\default", "browserfilename", "idler.exe")
        for key in ("remember", "google", "killbrowser"):
            self.prefix.reg_set(SETTINGS + r"\remember", key, "1")
        self.addCleanup(self.prefix.reg_delete, SETTINGS + r"\default", "browserfilename")
        self.policy("AllowKillBrowser", "0", "REG_DWORD")
        program, log = self.start_vexmira()
        self.search(program, "rain")
        log.wait_for(1)
        self.assertTrue(running.is_running())

    def test_no_web_suggestions_when_the_organisation_says_none(self):
        server = SuggestionServer()
        self.addCleanup(server.close)
        self.prefix.reg_set(SETTINGS + r"\engines", "1",
                            f"Loop\thttps://loop.example/s?q={{q}}\tlp\t"
                            f"http://127.0.0.1:{server.port}/s?q={{q}}")
        self.prefix.reg_set(SETTINGS + r"\default", "suggestfrom", "lp")
        self.addCleanup(self.prefix.reg_delete, SETTINGS + r"\engines")
        self.addCleanup(self.prefix.reg_delete, SETTINGS + r"\default", "suggestfrom")
        self.policy("Suggestions", "0", "REG_DWORD")
        program, log = self.start_vexmira()
        self.search(program, "quiet lakes")
        log.wait_for(1)
        self.assertEqual(server.requests, [])


class PolicyConfigurationLook(PolicyCase):
    """Screenshots for people to look at: the settings a policy sets, greyed."""

    def controls(self):
        out = self.prefix.logs / "controls.jsonl"
        self.prefix.run(CONTROLS_PROBE_EXE, "Vexmira configuration", windows_path(out))
        return [json.loads(line) for line in out.read_text(encoding="utf-8").splitlines()]

    def test_greyed_at_96_and_144_dpi(self):
        self.policy("Browser", r"C:\Org\browser.exe")
        self.policy("PrivateWindow", "1", "REG_DWORD")
        self.policy("StartWithWindows", "0", "REG_DWORD")
        self.policy("Suggestions", "0", "REG_DWORD")
        for dpi in (96, 144):
            with self.subTest(dpi=dpi):
                self.prefix.set_dpi(dpi)
                self.prefix.reg_delete(SETTINGS + r"\default", "configured")
                program, _ = self.start_vexmira()
                window = wait_for_window("Vexmira configuration", pid=program.pid)
                self.check_look(f"configuration-window-policies-{dpi}dpi", window, touching=[
                    ("S", "Press Ctrl+Alt+S to launch browser search window"),
                    ("E", "Press Ctrl+Alt+S to kill browser"),
                    ("H", "Press Ctrl+Alt+F to search the selected text")])
                by_text = {c["text"]: c for c in self.controls()}
                self.assertFalse(by_text[r"C:\Org\browser.exe"]["enabled"])
                self.assertFalse(by_text["Load with windows"]["enabled"])
                self.assertEqual(by_text["Open searches in a private window"]["checked"], 1)
                self.assertIn("Greyed settings: Set by your organisation", by_text)
                program.end()
        self.prefix.set_dpi(96)
