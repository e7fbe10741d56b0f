"""The programs under measurement, as the benchmark sees them: started and timed by
the Windows-side probe, found on the Linux side for their memory, and ended."""
import os
import re
import time

from harness import ROOT, windows_path
from image_sections import resident_by_section

PROBE_EXE = ROOT / "build" / "win" / "bench" / "probe.exe"
IDLE_SETTLE_S = 1.0


class ProbeFailed(RuntimeError):
    pass


def probe(prefix, *args):
    """Runs the probe in the prefix and answers its output as {name: [int, ...]}."""
    done = prefix.run(PROBE_EXE, *args, check=False)
    if done.returncode:
        raise ProbeFailed(f"probe {' '.join(map(str, args))} exited with {done.returncode}")
    figures = {}
    for line in done.stdout.decode().splitlines():
        words = line.split()
        for name, value in zip(words[::2], words[1::2]):
            figures.setdefault(name, []).append(int(value))
    return figures


def linux_pids(exe):
    """Linux pids of the live Windows processes of exe: Wine shows a process's
    Windows path as its command line."""
    wanted = windows_path(exe).lower().encode()
    return linux_pids_named(wanted)


def linux_pids_named(windows_path_bytes):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            command = open(f"/proc/{entry}/cmdline", "rb").read().split(b"\0", 1)[0]
        except OSError:
            continue
        if command.lower() == windows_path_bytes:
            found.append(int(entry))
    return found


def memory_kib(pid):
    """VmRSS and its parts (kiB) of a Linux process, from /proc/<pid>/status."""
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, rest = line.partition(":")
            if name in ("VmRSS", "RssAnon", "RssFile", "RssShmem"):
                fields[name] = int(re.match(r"\s*(\d+)", rest).group(1))
    return fields


class Running:
    """One started program: its start-up time and Linux pid."""

    def __init__(self, prefix, exe, quit_keys):
        self.prefix = prefix
        self.exe = exe
        self.quit_keys = quit_keys
        before = set(linux_pids(exe))
        figures = probe(prefix, "start", windows_path(exe))
        self.startup_us = figures["startup_us"][0]
        started = [pid for pid in linux_pids(exe) if pid not in before]
        if len(started) != 1:
            raise ProbeFailed(f"expected one new {exe.name} process, found {started}")
        self.pid = started[0]

    def idle_memory(self):
        """VmRSS and its parts once the program has settled; the reading per mapped
        file is kept in self.mappings."""
        time.sleep(IDLE_SETTLE_S)
        self.mappings = rss_by_mapping(self.pid)
        self.sections = resident_by_section(self.pid, self.exe)
        return memory_kib(self.pid)

    def show_us(self, keys, caption):
        return probe(self.prefix, "show", keys, caption)["show_us"][0]

    def end(self):
        """Ends the program by its own quit key; kills it if it stays."""
        try:
            probe(self.prefix, "press", self.quit_keys)
        except ProbeFailed:
            pass
        deadline = time.monotonic() + 5
        while self.pid in linux_pids(self.exe):
            if time.monotonic() > deadline:
                os.kill(self.pid, 9)
                break
            time.sleep(0.05)


def rss_by_mapping(pid):
    """Resident KiB per mapped file (by base name; anonymous memory as "[anonymous]"),
    from /proc/<pid>/smaps: where a process's memory goes."""
    totals = {}
    name = None
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            first = line.split(None, 1)[0]
            if not first.endswith(":"):
                fields = line.split(None, 5)
                path = fields[5].strip() if len(fields) > 5 else ""
                name = path.rsplit("/", 1)[-1] if path.startswith("/") else (path or "[anonymous]")
            elif first == "Rss:":
                totals[name] = totals.get(name, 0) + int(line.split()[1])
    return totals
