"""An organisation's policies in the registry, obeyed by the real program: its engines,
the engines it disables, its browser, no killing, no web suggestions, and the
configuration window showing what it set greyed."""
import json
import shutil

from harness import (TOOLS, click, find_windows, focus, geometry, screenshot, send_keys,
                     wait_for_window, wait_until, windows_of_class, windows_path)
from suggestion_server import SuggestionServer
from vexmira_app import SETTINGS, VexmiraTestCase

POLICIES = r"HKCU\SOFTWARE\Policies\Vexmira"
GOOGLE = "https://www.google.com/search?q="
CONTROLS_PROBE_EXE = TOOLS / "controls_probe.exe"
RECORDER_EXE = TOOLS / "recorder.exe"
TRAY_TITLE = "Wine System Tray"
ENGINES_CAPTION = "Vexmira search engines"


def balloons():
    """Wine draws a tray balloon as an untitled window of its tray's process."""
    return set(windows_of_class("explorer.exe", True)) - set(find_windows(TRAY_TITLE, True))


def px(twips, dpi):
    return (twips * dpi + 720) // 1440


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

    def test_an_organisations_browser_that_is_missing_is_told_and_nothing_is_sent(self):
        self.policy("Browser", r"C:\Org\missing.exe")
        program, log = self.start_vexmira()
        wait_for_window(TRAY_TITLE)
        self.search(program, "rain")
        balloon = wait_until(balloons, "the tray's balloon")
        screenshot("policy-browser-missing-balloon", region=geometry(next(iter(balloon))))
        self.assertEqual(log.entries(), [])
        self.assertTrue(program.is_running())
        self.assertEqual(self.setting("default", "browser"), windows_path(RECORDER_EXE))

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
    """Screenshots for people to look at: the settings and engines a policy sets, greyed."""

    def controls(self, caption="Vexmira configuration"):
        out = self.prefix.logs / "controls.jsonl"
        self.prefix.run(CONTROLS_PROBE_EXE, caption, windows_path(out))
        return [json.loads(line) for line in out.read_text(encoding="utf-8").splitlines()]

    def test_engines_window_greys_the_changes_of_an_organisations_engine(self):
        self.prefix.reg_set(POLICIES + r"\Engines", "1",
                            "Intranet\thttps://intranet.example/find?q={q}\tin")
        # The user's own engine with the same keyword: theirs again once the policy goes.
        self.prefix.reg_set(SETTINGS + r"\engines", "1", "Mine\thttps://mine.example/?q={q}\tin")
        self.addCleanup(self.prefix.reg_delete, SETTINGS + r"\engines")
        self.prefix.reg_delete(SETTINGS + r"\default", "configured")
        program, _ = self.start_vexmira()
        configuration = wait_for_window("Vexmira configuration", pid=program.pid)
        focus(configuration)
        click(configuration, px(4200 + 982, 96), px(4080 + 187, 96))  # Engines...
        window = wait_for_window(ENGINES_CAPTION, pid=program.pid)
        focus(window)

        def org_engine_selected():
            send_keys(window, "End")
            shown = self.controls(ENGINES_CAPTION)
            listed = next(c for c in shown if c["class"].lower() == "listbox")
            return shown if listed["selected"] == len(listed["entries"]) - 1 else None

        shown = wait_until(org_engine_selected, "the organisation's engine selected")
        screenshot("engines-window-organisation-engine-selected", window)
        listed = next(c for c in shown if c["class"].lower() == "listbox")
        self.assertEqual(listed["entries"], [
            "Mine  (!in is taken by your organisation's Intranet)  -  https://mine.example/?q={q}",
            "Intranet  (!in)  -  https://intranet.example/find?q={q}  (set by your organisation)"])
        enabled = {c["text"]: c["enabled"] for c in shown if c["class"].lower() == "button"}
        for button in ("&Edit...", "&Remove", "Move &up", "Move &down"):
            self.assertFalse(enabled[button], button)
        for button in ("&Add...", "&Try"):
            self.assertTrue(enabled[button], button)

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
