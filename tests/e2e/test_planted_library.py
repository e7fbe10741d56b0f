"""A DLL lying beside the program under the name of a system DLL is never loaded: a copy
run from a Downloads folder takes its libraries from the system folder only. Wine is told
to prefer a native DLL of that name, as Windows would take a planted one, and the test
tools' plain window, which has no such protection, shows that the planted DLL would load."""
import shutil
from pathlib import Path

from harness import TOOLS, VEXMIRA_EXE, send_keys, wait_for_window, wait_until, windows_path
from vexmira_app import VexmiraTestCase

PLANTED = TOOLS / "planted_library.dll"
PLAIN_EXE = TOOLS / "plainwindow.exe"
MARK_VAR = "PLANTED_LIBRARY_MARK"


def mapped_files(pid, file_name):
    """The files named `file_name` (any case) mapped into a Linux process."""
    wanted = file_name.lower()
    paths = set()
    for line in Path(f"/proc/{pid}/maps").read_text().splitlines():
        fields = line.split(maxsplit=5)  # the sixth, when there is one, is the mapped file
        if len(fields) == 6 and Path(fields[5]).name.lower() == wanted:
            paths.add(fields[5])
    return paths


class PlantedLibraryTest(VexmiraTestCase):
    def plant(self, exe, dll_name):
        """Copies `exe` into a new Downloads folder with the planted DLL beside it as
        `dll_name`; answers (the copy, its mark file, the environment to start it in)."""
        folder = self.prefix.drive_c / "users" / "Public" / "Downloads" / self.id().rsplit(".", 1)[-1]
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        copy = folder / Path(exe).name
        shutil.copy2(exe, copy)
        shutil.copy2(PLANTED, folder / dll_name)
        mark = folder / "planted-library-loaded"
        overrides = f"{Path(dll_name).stem}=n,b;{self.prefix.env['WINEDLLOVERRIDES']}"
        return copy, mark, {"WINEDLLOVERRIDES": overrides, MARK_VAR: windows_path(mark)}

    def test_a_plain_program_loads_a_planted_theme_library(self):
        """The yardstick: without the program's protection the planted DLL is loaded
        when the first window is made, so the tests below can fail."""
        plain, mark, env = self.plant(PLAIN_EXE, "uxtheme.dll")
        program = self.start(plain, env=env)
        wait_for_window("e2e plain window", pid=program.pid)
        wait_until(mark.exists, "the planted uxtheme.dll's mark")

    def test_the_program_takes_its_libraries_from_the_system_folder(self):
        # (planted name, what makes the program use that library)
        cases = (
            ("uxtheme.dll", "the search window shows"),
            ("shell32.dll", "a search starts the browser"),
        )
        for dll_name, use in cases:
            with self.subTest(dll_name):
                vexmira, mark, env = self.plant(VEXMIRA_EXE, dll_name)
                log, recorder_env = self.recorder_log(dll_name)
                program = self.start(vexmira, env={**env, **recorder_env})
                window = self.open_search_window(program)
                if use == "a search starts the browser":
                    self.type_phrase(window, "planted")
                    send_keys(window, "Return")
                    log.wait_for(1)
                used = mapped_files(program.pid, dll_name)
                self.assertTrue(used, f"{dll_name} was never loaded: the test did not reach it")
                self.assertFalse(any(str(mark.parent) in path for path in used), used)
                self.assertFalse(mark.exists(), f"the planted {dll_name} was loaded")
                program.end()
