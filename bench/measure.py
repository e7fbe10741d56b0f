"""The measurements: each run starts the baseline and the program afresh in one Wine
prefix, so both see the same machine at the same moment; figures are medians."""
import shutil
import time

from harness import BASELINE_EXE, TOOLS, VEXMIRA_EXE, RecorderLog, WinePrefix, windows_path
from programs import Running, linux_pids, memory_kib, probe
from report import median

SETTINGS = r"HKCU\Software\VB and VBA Program Settings\vexmira"
SEARCH_CAPTION = "Vexmira search form"
BASELINE_CAPTION = "Baseline window"
RECORDER_EXE = TOOLS / "recorder.exe"
IDLER_EXE = TOOLS / "idler.exe"
PHRASE = "bench phrase"
GOOGLE = "https://www.google.com/search?q="
MIB = 1024  # KiB
IDLER_COUNTS = (3, 20)
KILL_RUNS = 3  # starting 20 idlers per run is what makes these slow


class Bench:
    def __init__(self, runs, searches):
        self.runs = runs
        self.searches = searches
        self.prefix = WinePrefix.fresh("bench")
        self.log = RecorderLog(self.prefix.logs / "recorder.jsonl")
        self.prefix.env["VEXMIRA_RECORDER_LOG"] = windows_path(self.log.path)
        # The idlers carry the browser's file name, so the kill option ends them.
        self.idler = self.prefix.drive_c / "idlers" / RECORDER_EXE.name
        self.idler.parent.mkdir()
        shutil.copy(IDLER_EXE, self.idler)
        for name, data in (("browser", windows_path(RECORDER_EXE)),
                           ("browserfilename", RECORDER_EXE.name), ("configured", "true")):
            self.prefix.reg_set(SETTINGS + r"\default", name, data)
        self.remember(kill=False)

    def close(self):
        self.prefix.close()

    def remember(self, kill):
        """The search window opens with the phrase, Google ticked and the kill option as given."""
        for name, data in (("remember", "1"), ("google", "1"), ("search", PHRASE),
                           ("killbrowser", "1" if kill else "0")):
            self.prefix.reg_set(SETTINGS + r"\remember", name, data)

    # One run of each kind

    def baseline_run(self, figures):
        program = Running(self.prefix, BASELINE_EXE, "alt+Q")
        try:
            figures["startup_b"].append(program.startup_us)
            figures["idle_b"].append(program.idle_memory())
            figures["mappings_b"].append(program.mappings)
            figures["show_b"].append(program.show_us("ctrl+alt+B", BASELINE_CAPTION))
        finally:
            program.end()
        # The least a search can cost: the browser started straight away.
        before = len(self.log.entries())
        sent = probe(self.prefix, "launch", windows_path(RECORDER_EXE), f'{GOOGLE}"{PHRASE}" ',
                     windows_path(self.log.path))["sent_ns"][0]
        figures["enter_b"].append((self.log.wait_for(before + 1)[before]["time_ns"] - sent) / 1000)

    def search(self, count=1):
        """Presses Enter count times in the search window; answers the microseconds from
        each press to the browser's start."""
        before = len(self.log.entries())
        sent = probe(self.prefix, "enter", SEARCH_CAPTION, count,
                     windows_path(self.log.path))["sent_ns"]
        started = [entry["time_ns"] for entry in self.log.wait_for(before + count)[before:]]
        return [(b - a) / 1000 for a, b in zip(sent, started)]

    def program_run(self, figures, searches):
        program = Running(self.prefix, VEXMIRA_EXE, "alt+I")
        try:
            figures["startup_v"].append(program.startup_us)
            figures["idle_v"].append(program.idle_memory())
            figures["mappings_v"].append(program.mappings)
            figures["show_v"].append(program.show_us("ctrl+alt+S", SEARCH_CAPTION))
            figures["enter_v"].append(self.search()[0])
            if searches > 1:
                probe(self.prefix, "press", "alt+F4")  # the search window closes
                figures["warm_v"].append(program.idle_memory())
                program.show_us("ctrl+alt+S", SEARCH_CAPTION)
                self.search(searches - 1)
                probe(self.prefix, "press", "alt+F4")
                figures["after_v"].append(program.idle_memory())
        finally:
            program.end()

    def kill_run(self, idlers, figures):
        started = [self.prefix.start(self.idler) for _ in range(idlers)]
        try:
            deadline = time.monotonic() + 30
            while len(linux_pids(self.idler)) < idlers and time.monotonic() < deadline:
                time.sleep(0.05)
            program = Running(self.prefix, VEXMIRA_EXE, "alt+I")
            try:
                program.show_us("ctrl+alt+S", SEARCH_CAPTION)
                figures[f"kill{idlers}"].append(self.search()[0])
                figures[f"left{idlers}"].append(len(linux_pids(self.idler)))
            finally:
                program.end()
        finally:
            for idler in started:
                idler.end()

    # All of it

    def measure(self, table_type):
        figures = _Figures()
        for run in range(self.runs):
            self.baseline_run(figures)
            # The long series of searches once: it takes as long as all the rest.
            self.program_run(figures, self.searches if run == 0 else 1)
        self.remember(kill=True)
        for idlers in IDLER_COUNTS:
            for _ in range(min(self.runs, KILL_RUNS)):
                self.kill_run(idlers, figures)
        self.remember(kill=False)
        return self.table(table_type, figures)

    def table(self, table_type, f):
        table = table_type(f"Vexmira against the baseline, medians of {self.runs} runs", self.runs)
        table.add("start-up to hotkeys registered", median(f["startup_v"]), median(f["startup_b"]),
                  target="<= +20 ms", limit=20_000)
        table.add("hotkey to window visible", median(f["show_v"]), median(f["show_b"]))
        table.add("Enter to browser started", median(f["enter_v"]), median(f["enter_b"]),
                  target="<= +10 ms", limit=10_000)
        for idlers in IDLER_COUNTS:
            table.add(f"  with kill option, {idlers} to end ({min(self.runs, KILL_RUNS)} runs)", median(f[f"kill{idlers}"]),
                      median(f["enter_b"]))
        for part in ("VmRSS", "RssAnon", "RssFile"):
            label = "idle memory" if part == "VmRSS" else f"  of it {part}"
            table.add(f"{label}, all hidden", median(_part(f["idle_v"], part)),
                      median(_part(f["idle_b"], part)), unit="KiB",
                      target="<= +1 MiB" if part == "VmRSS" else None,
                      limit=MIB if part == "VmRSS" else None)
        table.add("memory after the first search (one run)", median(_part(f["warm_v"], "VmRSS")),
                  median(_part(f["idle_v"], "VmRSS")), unit="KiB")
        table.add(f"memory after {self.searches} searches (one run)", median(_part(f["after_v"], "VmRSS")),
                  median(_part(f["warm_v"], "VmRSS")), unit="KiB")
        table.add("executable size", VEXMIRA_EXE.stat().st_size, BASELINE_EXE.stat().st_size,
                  unit="B", target="<= 1 MiB")
        table.note("Times: the probe (bench/probe.cpp) inside Wine; start-up from CreateProcess to "
                   "the program's ready event, which both programs set once their hotkeys are "
                   "registered; hotkey by SendInput to IsWindowVisible (the first showing, which "
                   "makes the window's controls and loads the control library); Enter by "
                   "SendInput to the recorder's own start time.")
        table.note("Baseline for Enter: the recorder started by CreateProcess straight away. "
                   "Memory after the first search (search window closed again) is set against "
                   "the program's own idle memory: the difference is what the first window and "
                   "search load (the control library, the shell). Memory after all searches is "
                   "set against that: the difference is growth.")
        table.note("Where the idle memory difference goes (first run, resident KiB per mapping, "
                   "program - baseline): " + _mapping_difference(f["mappings_v"][0], f["mappings_b"][0]))
        left = {n: max(f[f"left{n}"], default=None) for n in IDLER_COUNTS}
        table.note("Idlers still running after the search with the kill option (most in a run): "
                   + ", ".join(f"{left[n]} of {n}" for n in IDLER_COUNTS))
        size = VEXMIRA_EXE.stat().st_size
        table.note(f"dist/vexmira.exe is {size} bytes, "
                   f"{'within' if size <= MIB * 1024 else 'over'} the 1 MiB target.")
        return table


class _Figures(dict):
    def __missing__(self, key):
        self[key] = []
        return self[key]


def _mapping_difference(program, baseline, shown=12):
    difference = {name: program.get(name, 0) - baseline.get(name, 0)
                  for name in set(program) | set(baseline)}
    largest = sorted(difference.items(), key=lambda item: -abs(item[1]))[:shown]
    return ", ".join(f"{name} {kib:+d}" for name, kib in largest)


def _part(readings, name):
    return [reading[name] for reading in readings]
