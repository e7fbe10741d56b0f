"""The setup in a fresh prefix: the silent install and what it leaves in place,
the installed program searching, an upgrade over a running copy, the silent uninstall
with and without /PURGE, and the refusals that must leave nothing half-done; the same
for every user of the machine (/ALLUSERS), and both installs side by side; and the
setup on a German system: German on its pages, the same install when silent."""
import hashlib
import json
import os
import shutil
import signal
from pathlib import Path

from harness import (CONTROLS_PROBE_EXE, WaitTimeout, click, find_windows, geometry, screenshot,
                     wait_for_window, wait_until, windows_path)
from release_files import (ELEVATION_REQUIRED, MACHINE_UNINSTALL_KEY, RUN_KEYS, RUN_VALUE,
                           UNINSTALL_KEY, artefact, build_setup, drive_c_path, exit_code_batch,
                           install_folder, machine_folder, machine_shortcut, printed_exit_code,
                           shortcut, split_command, user_folder, version, version_field)
from test_hardening import live_processes_of
from vexmira_app import RECORDER_EXE, SEARCH_CAPTION, SETTINGS, VexmiraTestCase

GOOGLE = "https://www.google.com/search?q="
TRAY_TITLE = "Wine System Tray"
USER_RUN_KEY, MACHINE_RUN_KEY, PARKED_RUN_KEY = RUN_KEYS
# Wine takes the system's locale and user interface language from the process's own.
GERMAN = {"LC_ALL": "de_DE.UTF-8"}


class InstallerTest(VexmiraTestCase):
    def setUp(self):
        super().setUp()
        self.setup_exe = artefact("setup.exe")
        self.folder = install_folder(self.prefix)
        self.exe = self.folder / "vexmira.exe"
        self.machine_folder = machine_folder(self.prefix)
        self.machine_exe = self.machine_folder / "vexmira.exe"
        self.addCleanup(self.remove_installation)

    def remove_installation(self):
        """Leaves the next test a prefix with nothing installed and nothing running."""
        for exe in (self.exe, self.machine_exe):
            if exe.is_file():
                self.prefix.run(exe, "--exit", check=False)
        for folder in (self.folder, self.machine_folder):
            shutil.rmtree(folder, ignore_errors=True)
        for link in (shortcut(self.prefix), machine_shortcut(self.prefix)):
            link.unlink(missing_ok=True)
        for key in (UNINSTALL_KEY, MACHINE_UNINSTALL_KEY):
            self.prefix.reg_delete(key)
        for key in RUN_KEYS:
            self.prefix.reg_delete(key, RUN_VALUE)

    def uninstall_entry(self, key, folder):
        """Checks the Uninstall key's values for an install in `folder` (any case); answers
        the values and the folder as stored."""
        values = {name: value.data for name, value in self.prefix.reg_values(key).items()}
        stored = values["InstallLocation"]
        self.assertEqual(stored.lower(), folder.lower())
        self.assertEqual(values["DisplayName"], "Vexmira")
        self.assertEqual(values["DisplayVersion"], version())
        self.assertEqual(values["Publisher"], version_field("COMPANY"))
        self.assertEqual(values["DisplayIcon"], stored + r"\vexmira.exe,0")
        self.assertEqual(values["UninstallString"], f'"{stored}\\uninstall.exe"')
        self.assertEqual(values["QuietUninstallString"], f'"{stored}\\uninstall.exe" /S')
        self.assertGreater(values["EstimatedSize"], 100)  # KiB
        return values, stored

    def install(self, *switches):
        return self.prefix.run(self.setup_exe, "/S", *switches, check=False).returncode

    def uninstall(self, *switches, key=UNINSTALL_KEY, exe=None):
        """Runs the quiet uninstall command stored under `key`; it hands over to a copy of
        itself and returns at once, so this waits for the Uninstall key to go."""
        exe = exe or self.exe
        command = split_command(self.prefix.reg_query(key, "QuietUninstallString"))
        self.assertEqual(self.prefix.run(*command, *switches, check=False).returncode, 0)
        wait_until(lambda: not self.prefix.reg_values(key), "the Uninstall key to go")
        wait_until(lambda: not exe.exists(), "the program's file to go")

    def start_installed(self, *args, exe=None):
        exe = exe or self.exe
        log, env = self.recorder_log()
        program = self.start(exe, *args, env=env)
        # Ended as the tray's Exit ends it, it takes its icon along; a killed one leaves it.
        self.addCleanup(lambda: program.is_running() and exe.is_file()
                        and self.prefix.run(exe, "--exit", check=False))
        return program, log

    def start_installed_copy(self, exe=None):
        """Starts the installed program and waits for its tray icon, the end of its start."""
        program, log = self.start_installed(exe=exe)
        wait_until(lambda: find_windows(TRAY_TITLE, visible_only=True), "the tray icon")
        return program, log

    def later_start(self, *args):
        """Starts the installed program again; answers its exit code, None if it stays."""
        later = self.prefix.start(self.exe, *args)
        try:
            return later.wait_exit(timeout=10)
        except WaitTimeout:
            later.end()
            return None

    def on_c(self, path):
        return drive_c_path(self.prefix, path)

    def full_exit_code(self, program, *args):
        return printed_exit_code(self.prefix.run("cmd", "/c", exit_code_batch(self.prefix, program, *args),
                                                 check=False).stdout)

    def assert_nothing_installed(self):
        self.assertFalse(self.exe.exists())
        self.assertFalse(shortcut(self.prefix).exists())
        self.assertEqual(self.prefix.reg_values(UNINSTALL_KEY), {})

    def assert_nothing_installed_for_every_user(self):
        self.assertFalse(self.machine_folder.exists())
        self.assertFalse(machine_shortcut(self.prefix).exists())
        self.assertEqual(self.prefix.reg_values(MACHINE_UNINSTALL_KEY), {})
        self.assertIsNone(self.prefix.reg_query(MACHINE_RUN_KEY, RUN_VALUE))

    def test_silent_install_puts_everything_in_place_and_the_program_searches(self):
        self.assertEqual(self.install(), 0)
        self.assertEqual(self.exe.read_bytes()[:2], b"MZ")
        self.assertTrue((self.folder / "uninstall.exe").is_file())
        self.assertTrue(shortcut(self.prefix).is_file())
        self.uninstall_entry(
            UNINSTALL_KEY,
            rf"c:\users\{user_folder(self.prefix).name}\appdata\local\programs\vexmira")

        program, log = self.start_installed("--search", "packed and shipped")
        self.assertEqual(log.wait_for(1)[0]["argv"][1:], [GOOGLE + "packed and shipped"])
        self.assertTrue(program.is_running())

    def test_install_over_a_running_copy_ends_it_keeps_a_setting_and_starts_the_new_one(self):
        self.assertEqual(self.install(), 0)
        old, _ = self.start_installed_copy()
        self.prefix.reg_set(SETTINGS + r"\remember", "search", "kept phrase")

        self.assertEqual(self.install(), 0)
        self.assertEqual(old.wait_exit(), 0)
        self.assertEqual(self.setting("remember", "search"), "kept phrase")
        # A new copy runs: a later start hands it the command and ends at once.
        self.assertEqual(self.later_start("--show"), 0)
        wait_until(lambda: find_windows(SEARCH_CAPTION, visible_only=True), "its search window")
        self.assertEqual(self.later_start("--exit"), 0)

    def test_silent_uninstall_removes_the_program_and_its_run_values_and_keeps_the_settings(self):
        self.assertEqual(self.install(), 0)
        program, _ = self.start_installed_copy()
        for key in RUN_KEYS:
            self.prefix.reg_set(key, RUN_VALUE, f'"{self.on_c(self.exe)}"')
        self.prefix.reg_set(r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run", "Other", "x")

        self.uninstall()
        self.assertEqual(program.wait_exit(), 0)
        self.assert_nothing_installed()
        self.assertFalse(self.folder.exists())
        for key in RUN_KEYS:
            self.assertIsNone(self.prefix.reg_query(key, RUN_VALUE), key)
        self.assertEqual(
            self.prefix.reg_query(r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run", "Other"), "x")
        self.assertEqual(self.setting("default", "configured"), "true")

    def test_purge_removes_the_settings_too(self):
        self.assertEqual(self.install(), 0)
        logs = self.folder.parent.parent / "Vexmira"
        logs.mkdir(exist_ok=True)
        (logs / "vexmira.log").write_text("a line\n")
        self.uninstall("/PURGE")
        self.assert_nothing_installed()
        self.assertEqual(self.prefix.reg_values(SETTINGS + r"\default"), {})
        self.assertFalse(logs.exists())
        # The class's settings again, for the tests after this one.
        self.prefix.reg_set(SETTINGS + r"\default", "browser", windows_path(RECORDER_EXE))
        self.prefix.reg_set(SETTINGS + r"\default", "browserfilename", "recorder.exe")
        self.prefix.reg_set(SETTINGS + r"\default", "configured", "true")

    def test_refusals_leave_nothing_half_done(self):
        # A folder that cannot be made: a file stands where it would go, and stays.
        self.folder.parent.mkdir(parents=True, exist_ok=True)
        self.folder.write_text("not a folder")
        self.assertEqual(self.install(), 2)
        self.assertEqual(self.folder.read_text(), "not a folder")
        self.folder.unlink()
        self.assert_nothing_installed()

        # A damaged file fails its own check before it does anything.
        damaged = self.prefix.drive_c / "damaged-setup.exe"
        data = bytearray(self.setup_exe.read_bytes())
        for offset in range(len(data) // 2, len(data) // 2 + 64):
            data[offset] ^= 0xFF
        damaged.write_bytes(bytes(data))
        self.assertNotEqual(self.prefix.run(damaged, "/S", check=False).returncode, 0)
        self.assert_nothing_installed()

        # A running copy that does not answer: the upgrade changes nothing.
        self.assertEqual(self.install(), 0)
        installed = self.exe.read_bytes()
        program, _ = self.start_installed_copy()
        os.kill(program.pid, signal.SIGSTOP)
        try:
            self.assertEqual(self.install(), 3)
        finally:
            os.kill(program.pid, signal.SIGCONT)
        self.assertTrue(program.is_running())
        self.assertEqual(self.exe.read_bytes(), installed)
        self.assertEqual(self.prefix.reg_query(UNINSTALL_KEY, "DisplayVersion"), version())

    def test_uninstall_after_the_folder_was_deleted_by_hand(self):
        self.assertEqual(self.install(), 0)
        kept = self.prefix.drive_c / "uninstall-copy.exe"
        shutil.copy(self.folder / "uninstall.exe", kept)
        self.addCleanup(kept.unlink)
        shutil.rmtree(self.folder)
        # _?= runs it in place, for the folder it names.
        folder = self.prefix.reg_query(UNINSTALL_KEY, "InstallLocation")
        self.assertEqual(self.prefix.run(kept, "/S", f"_?={folder}", check=False).returncode, 0)
        self.assert_nothing_installed()
        self.assertEqual(self.setting("default", "configured"), "true")

    # For every user of the machine

    def test_machine_wide_silent_install_puts_everything_in_place_and_the_program_searches(self):
        self.assertEqual(self.install("/ALLUSERS"), 0)
        self.assertEqual(self.machine_exe.read_bytes()[:2], b"MZ")
        self.assertTrue((self.machine_folder / "uninstall.exe").is_file())
        self.assertTrue(machine_shortcut(self.prefix).is_file())
        # Nothing of the per-user install.
        self.assert_nothing_installed()
        self.uninstall_entry(MACHINE_UNINSTALL_KEY, r"c:\program files\vexmira")

        program, log = self.start_installed("--search", "for everyone", exe=self.machine_exe)
        self.assertEqual(log.wait_for(1)[0]["argv"][1:], [GOOGLE + "for everyone"])
        self.assertTrue(program.is_running())

    def test_start_with_windows_for_every_user_only_when_asked(self):
        machine_command = rf'"{self.on_c(self.machine_exe)}"'
        cases = [
            (("/ALLUSERS",), None),
            (("/ALLUSERS", "/AUTOSTART"), machine_command),
            (("/AUTOSTART",), None),  # the per-user install leaves the machine's key alone
        ]
        for switches, expected in cases:
            with self.subTest(switches=switches):
                self.assertEqual(self.install(*switches), 0)
                self.assertEqual(self.prefix.reg_query(MACHINE_RUN_KEY, RUN_VALUE), expected)
                self.assertIsNone(self.prefix.reg_query(USER_RUN_KEY, RUN_VALUE))
                self.remove_installation()

    def test_machine_wide_silent_uninstall_removes_all_of_it_and_keeps_the_settings(self):
        self.assertEqual(self.install("/ALLUSERS", "/AUTOSTART"), 0)
        command = rf'"{self.on_c(self.machine_exe)}"'
        # What the program's own start-with-Windows box may have added for this copy.
        self.prefix.reg_set(USER_RUN_KEY, RUN_VALUE, command)
        self.prefix.reg_set(PARKED_RUN_KEY, RUN_VALUE, command)
        self.prefix.reg_set(USER_RUN_KEY, "Other", "x")
        self.prefix.reg_set(SETTINGS + r"\remember", "search", "kept phrase")
        program, _ = self.start_installed_copy(exe=self.machine_exe)

        self.uninstall(key=MACHINE_UNINSTALL_KEY, exe=self.machine_exe)
        self.assertEqual(program.wait_exit(), 0)
        self.assert_nothing_installed_for_every_user()
        for key in RUN_KEYS:
            self.assertIsNone(self.prefix.reg_query(key, RUN_VALUE), key)
        self.assertEqual(self.prefix.reg_query(USER_RUN_KEY, "Other"), "x")
        self.assertEqual(self.setting("default", "configured"), "true")
        self.assertEqual(self.setting("remember", "search"), "kept phrase")

    def test_per_user_and_machine_wide_installs_side_by_side_each_uninstaller_removes_its_own(self):
        installs = {
            "per-user": dict(key=UNINSTALL_KEY, exe=self.exe, link=shortcut(self.prefix),
                             run_key=USER_RUN_KEY),
            "machine-wide": dict(key=MACHINE_UNINSTALL_KEY, exe=self.machine_exe,
                                 link=machine_shortcut(self.prefix), run_key=MACHINE_RUN_KEY),
        }
        for first, second in (("per-user", "machine-wide"), ("machine-wide", "per-user")):
            with self.subTest(first=first):
                self.assertEqual(self.install(), 0)
                self.assertEqual(self.install("/ALLUSERS", "/AUTOSTART"), 0)
                # The per-user copy's own start-with-Windows value, as its box writes it.
                self.prefix.reg_set(USER_RUN_KEY, RUN_VALUE, rf'"{self.on_c(self.exe)}"')

                self.uninstall(key=installs[first]["key"], exe=installs[first]["exe"])
                self.assertFalse(installs[first]["link"].exists())
                self.assertIsNone(self.prefix.reg_query(installs[first]["run_key"], RUN_VALUE))
                kept = installs[second]
                self.assertTrue(kept["exe"].is_file())
                self.assertTrue(kept["link"].is_file())
                self.assertEqual(self.prefix.reg_query(kept["key"], "InstallLocation").lower(),
                                 self.on_c(kept["exe"].parent).lower())
                self.assertEqual(self.prefix.reg_query(kept["run_key"], RUN_VALUE),
                                 rf'"{self.on_c(kept["exe"])}"')

                self.uninstall(key=kept["key"], exe=kept["exe"])
                self.assert_nothing_installed()
                self.assert_nothing_installed_for_every_user()
                self.assertIsNone(self.prefix.reg_query(USER_RUN_KEY, RUN_VALUE))

    def running_copies(self):
        """The command lines of the prefix's running Vexmira processes."""
        return [Path(f"/proc/{pid}/cmdline").read_bytes().split(b"\0")[0].decode()
                for pid in live_processes_of(self.prefix, "vexmira.exe")]

    def test_with_both_installed_the_machines_copy_gives_way_to_the_users_own(self):
        self.assertEqual(self.install(), 0)
        self.assertEqual(self.install("/ALLUSERS", "/AUTOSTART"), 0)
        # What Windows runs at sign-in: the machine's Run value as it stands.
        sign_in = split_command(self.prefix.reg_query(MACHINE_RUN_KEY, RUN_VALUE))
        self.assertEqual(sign_in, [self.on_c(self.machine_exe)])
        log, env = self.recorder_log()
        self.assertEqual(self.start(*sign_in, env=env).wait_exit(), 0)
        wait_until(lambda: find_windows(TRAY_TITLE, visible_only=True), "the tray icon")
        users = self.on_c(self.exe).lower()
        self.assertEqual([line.lower() for line in self.running_copies()], [users])

        # A later start of the machine's copy, with its arguments, reaches the user's running one.
        later = self.start(self.machine_exe, "--search", "whose copy", env=env)
        self.assertEqual(later.wait_exit(), 0)
        self.assertEqual(log.wait_for(1)[0]["argv"][1:], [GOOGLE + "whose copy"])
        self.assertEqual([line.lower() for line in self.running_copies()], [users])

    def test_every_user_without_administrator_rights_is_refused_and_nothing_changes(self):
        # Wine takes everyone for an administrator, so this setup is told it runs for one who is not.
        standard = self.prefix.drive_c / "standard-user-setup.exe"
        build_setup(standard, "ACCOUNT_TYPE=User")
        self.addCleanup(standard.unlink)
        self.assertEqual(self.full_exit_code(standard, "/S", "/ALLUSERS", "/AUTOSTART"),
                         ELEVATION_REQUIRED)
        self.assert_nothing_installed_for_every_user()
        self.assert_nothing_installed()

        # With its pages it says so first.
        self.prefix.logs.joinpath("cmd.log").unlink(missing_ok=True)
        setup = self.prefix.start("cmd", "/c", exit_code_batch(self.prefix, standard, "/ALLUSERS"))
        box = wait_for_window("Vexmira Setup")
        self.assertFalse(self.machine_folder.exists())
        # Its OK button, centred at the bottom (a key may be lost: no window manager focuses it).
        size = geometry(box)
        click(box, size.width // 2, size.height - 20)
        setup.wait_exit()
        self.assertEqual(printed_exit_code(self.prefix.logs.joinpath("cmd.log").read_bytes()),
                         ELEVATION_REQUIRED)
        self.assert_nothing_installed_for_every_user()

        # Its uninstaller leaves an install for every user alone.
        self.assertEqual(self.install("/ALLUSERS", "/AUTOSTART"), 0)
        self.assertEqual(self.prefix.run(standard, "/S", check=False).returncode, 0)  # for one user: allowed
        uninstaller = self.prefix.drive_c / "standard-user-uninstall.exe"
        shutil.copy(self.folder / "uninstall.exe", uninstaller)
        self.addCleanup(uninstaller.unlink)
        folder = self.on_c(self.machine_folder)
        self.assertEqual(self.full_exit_code(uninstaller, "/S", f"_?={folder}"), ELEVATION_REQUIRED)
        self.assertTrue(self.machine_exe.is_file())
        self.assertTrue(machine_shortcut(self.prefix).is_file())
        self.assertEqual(self.prefix.reg_query(MACHINE_UNINSTALL_KEY, "InstallLocation"), folder)
        self.assertEqual(self.prefix.reg_query(MACHINE_RUN_KEY, RUN_VALUE), f'"{folder}\\vexmira.exe"')

    # In the system's language

    def installed_state(self):
        """What a per-user install leaves: its files with their contents' hashes, whether the Start
        menu entry is there, and the Uninstall key's values."""
        files = {str(p.relative_to(self.folder)): hashlib.sha256(p.read_bytes()).hexdigest()
                 for p in self.folder.rglob("*") if p.is_file()}
        values = {name: value.data for name, value in self.prefix.reg_values(UNINSTALL_KEY).items()}
        return files, shortcut(self.prefix).is_file(), values

    def test_a_silent_install_and_uninstall_on_a_german_system_do_what_they_do_on_an_english_one(self):
        self.assertEqual(self.install(), 0)
        english = self.installed_state()
        self.remove_installation()

        self.assertEqual(self.start(self.setup_exe, "/S", env=GERMAN).wait_exit(), 0)
        german = self.installed_state()
        self.assertEqual(sorted(german[0]), ["uninstall.exe", "vexmira.exe"])
        self.assertEqual(german, english)

        command = split_command(self.prefix.reg_query(UNINSTALL_KEY, "QuietUninstallString"))
        self.assertEqual(self.start(*command, env=GERMAN).wait_exit(), 0)
        wait_until(lambda: not self.prefix.reg_values(UNINSTALL_KEY), "the Uninstall key to go")
        wait_until(lambda: not self.folder.exists(), "the program's folder to go")
        self.assert_nothing_installed()

    def control_texts(self, caption):
        out = self.prefix.logs / "setup-controls.jsonl"
        self.prefix.run(CONTROLS_PROBE_EXE, caption, windows_path(out))
        return [json.loads(line)["text"] for line in out.read_text(encoding="utf-8").splitlines()]

    def test_the_setup_speaks_german_on_a_german_system(self):
        setup = self.start(self.setup_exe, env=GERMAN)
        # MUI's German caption (English says "Vexmira Setup"), and the blank of a page's subcaption.
        caption = "Installation von Vexmira "
        window = wait_for_window(caption, pid=setup.pid)
        # Its pages install at once and end on the finish page. Only the window's own
        # controls can be read from outside, MUI's buttons; the page's own (our texts) are
        # in the screenshot, and makensis -WX leaves none of them untranslated.
        def finish_page():
            texts = self.control_texts(caption)
            return texts if "&Fertigstellen" in texts else None

        texts = wait_until(finish_page, "the finish page", interval=0.5)
        self.assertIn("Abbrechen", texts)
        self.assertNotIn("Cancel", texts)
        screenshot("setup-german-finish-page", window)
