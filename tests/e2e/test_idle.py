"""A program that only sits in the tray keeps its large libraries out of memory until
a window or a search needs them."""
from pathlib import Path

from harness import send_keys, wait_for_window, wait_until
from vexmira_app import VexmiraTestCase

TRAY_TITLE = "Wine System Tray"
# Under Wine these cost about 1 MiB each with what they pull in; COM also brings the RPC stack.
CONTROLS = "comctl32.dll"
SHELL = "shell32.dll"
LARGE_LIBRARIES = (CONTROLS, SHELL, "shlwapi.dll", "ole32.dll", "comdlg32.dll")


def mapped_libraries(pid):
    """The base names of the files a Linux process (a Wine process is one) has mapped."""
    names = set()
    for line in Path(f"/proc/{pid}/maps").read_text().splitlines():
        fields = line.split(None, 5)
        if len(fields) == 6 and fields[5].startswith("/"):
            names.add(fields[5].rsplit("/", 1)[-1].lower())
    return names


class IdleTest(VexmiraTestCase):
    def test_large_libraries_load_only_when_a_window_or_a_search_needs_them(self):
        program, log = self.start_vexmira()
        wait_for_window(TRAY_TITLE)  # the icon is the start's last step
        wait_until(lambda: not set(LARGE_LIBRARIES) & mapped_libraries(program.pid),
                   f"none of {', '.join(LARGE_LIBRARIES)} mapped in the idle program")

        window = self.open_search_window(program)
        self.assertIn(CONTROLS, mapped_libraries(program.pid))
        self.assertNotIn(SHELL, mapped_libraries(program.pid))
        self.type_phrase(window, "idle")
        send_keys(window, "Return")
        log.wait_for(1)
        self.assertIn(SHELL, mapped_libraries(program.pid))
