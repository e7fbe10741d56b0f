"""The measurements: each run starts the baseline and the program afresh in one Wine
prefix, so both see the same machine at the same moment; figures are medians. Times
swing by tens of milliseconds on a busy machine, so the two timed targets are taken
as many back-to-back pairs (baseline and program one right after the other, in
alternating order), and their difference is the median of the pairs' differences."""
import shutil
import statistics
import time

from harness import (BASELINE_EXE, TOOLS, VEXMIRA_EXE, RecorderLog, WinePrefix, focus,
                     send_keys, wait_for_window, wait_until_hidden, windows_path)
from programs import IDLE_SETTLE_S, Running, linux_pids, memory_kib, probe
from reg_file import RegValue
from suggestion_server import SuggestionServer
from figures_table import median

SETTINGS = r"HKCU\Software\VB and VBA Program Settings\vexmira"
SEARCH_CAPTION = "Vexmira search form"
BASELINE_CAPTION = "Baseline window"
RECORDER_EXE = TOOLS / "recorder.exe"
IDLER_EXE = TOOLS / "idler.exe"
SOURCE_EXE = TOOLS / "selectionsource.exe"
SOURCE_TITLE = "e2e selection source"
PHRASE = "bench phrase"
GOOGLE = "https://www.google.com/search?q="
MIB = 1024  # KiB
IDLER_COUNTS = (3, 20)
KILL_RUNS = 3  # starting 20 idlers per run is what makes these slow
ENTER_PAIRS_PER_RUN = 6
LATER_SHOWINGS_PER_RUN = 3
USER_ENGINES = 20
ENGINE_KEYS = ("google", "yahoo", "bing", "duckduckgo", "brave", "dogpile")
LIST_CAPTION = "Suggestions"
# Past phrases the program starts with; none holds a phrase the suggestion rounds type.
HISTORY = ("weather paris", "news", "cheap flights", "bench phrase")
SUGGESTION_PAUSE_MS = 150
SUGGESTION_MEMORY_AT = (100,)  # rounds after which memory is read besides the first and last
# The suggestion service of suggestion_server.py answers "<phrase> one", "<phrase> two".
LAST_WEB_ROW = " two"


class Bench:
    def __init__(self, runs, searches, startup_pairs, suggestion_rounds):
        self.runs = runs
        self.searches = searches
        self.startup_pairs = startup_pairs
        self.suggestion_rounds = suggestion_rounds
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
        # Started with past phrases and, as by default, no engine's suggestions (no
        # "suggestfrom"): the idle memory is that of a user who never turns them on.
        self.prefix.reg_import(SETTINGS + r"\history", {
            str(n): RegValue("REG_SZ", phrase) for n, phrase in enumerate(HISTORY, 1)})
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
            figures["idle_b"].append(program.idle_memory())
            figures["mappings_b"].append(program.mappings)
            figures["show_b"].append(program.show_us("ctrl+alt+B", BASELINE_CAPTION))
        finally:
            program.end()

    def launch(self):
        """The least a search can cost: the browser started straight away. Answers the
        microseconds to its start."""
        before = len(self.log.entries())
        sent = probe(self.prefix, "launch", windows_path(RECORDER_EXE), f'{GOOGLE}"{PHRASE}" ',
                     windows_path(self.log.path))["sent_ns"][0]
        return (self.log.wait_for(before + 1)[before]["time_ns"] - sent) / 1000

    def startup_pair(self, figures, program_first):
        sides = [("v", VEXMIRA_EXE, "alt+I"), ("b", BASELINE_EXE, "alt+Q")]
        for side, exe, quit_keys in sides if program_first else sides[::-1]:
            program = Running(self.prefix, exe, quit_keys)
            program.end()
            figures[f"startup_{side}"].append(program.startup_us)

    def warm_up(self):
        """The first start in a new prefix is far slower than any later one: once each,
        not counted."""
        self.startup_pair(_Figures(), program_first=True)
        self.launch()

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
            figures["idle_v"].append(program.idle_memory())
            figures["mappings_v"].append(program.mappings)
            figures["sections_v"].append(program.sections)
            figures["show_v"].append(program.show_us("ctrl+alt+S", SEARCH_CAPTION))
            figures["first_enter_v"].append(self.search()[0])
            for _ in range(ENTER_PAIRS_PER_RUN):
                figures["enter_b"].append(self.launch())
                figures["enter_v"].append(self.search()[0])
            close_search_window()
            if searches > 1:
                figures["warm_v"].append(program.idle_memory())
            # Each later showing is paired with this run's baseline window.
            for showing in range(LATER_SHOWINGS_PER_RUN):
                figures["show_again_v"].append(program.show_us("ctrl+alt+S", SEARCH_CAPTION))
                figures["show_again_b"].append(figures["show_b"][-1])
                if searches > 1 and showing == 0:
                    self.search(searches)
                close_search_window()
            if searches > 1:
                figures["after_v"].append(program.idle_memory())
            figures["selection_v"].append(self.selection_search())
        finally:
            program.end()

    def look_run(self, figures, theme):
        """A start that only shows the search window once, with `default`/`theme` set:
        what painting in that look adds to the first showing."""
        self.prefix.reg_set(SETTINGS + r"\default", "theme", theme)
        program = Running(self.prefix, VEXMIRA_EXE, "alt+I")
        try:
            figures[f"show_{theme}"].append(program.show_us("ctrl+alt+S", SEARCH_CAPTION))
        finally:
            program.end()
            self.prefix.reg_delete(SETTINGS + r"\default", "theme")

    def look_pair(self, figures, run):
        """The light and the dark look's first showing, in turn first."""
        for theme in ("light", "dark") if run % 2 == 0 else ("dark", "light"):
            self.look_run(figures, theme)

    def measure_looks(self, table_type):
        """The dark look's row alone."""
        figures = _Figures()
        self.warm_up()
        for run in range(self.runs):
            self.look_pair(figures, run)
        table = table_type(f"The search window's first showing by look, medians of {self.runs} "
                           "pairs", self.runs)
        self.look_row(table, figures)
        return table

    @staticmethod
    def look_row(table, f):
        table.add(f"  in the dark look (vexmira), against the light (baseline) "
                  f"({len(f['show_dark'])} pairs)", median(f["show_dark"]),
                  median(f["show_light"]),
                  difference=_paired_difference(f["show_dark"], f["show_light"]),
                  target="<= +2 ms", limit=2_000)

    def tick(self, six, users):
        """The remembered ticks: all six or Google alone, and all user engines or none."""
        values = {key: "1" if six or key == "google" else "0" for key in ENGINE_KEYS}
        values.update({f"engine{n}": "1" if users else "0" for n in range(1, USER_ENGINES + 1)})
        self.prefix.reg_import(SETTINGS + r"\remember",
                               {name: RegValue("REG_SZ", data) for name, data in values.items()})

    def user_engine_run(self, figures):
        """Enter with the six ticked, with and without USER_ENGINES user engines ticked as
        well, as back-to-back pairs in one program; the window is opened again for each
        search, since it reads the ticks when it loads."""
        self.prefix.reg_import(SETTINGS + r"\engines", {
            str(n): RegValue("REG_SZ", f"Bench {n}\thttps://bench{n}.example/search?q={{q}}")
            for n in range(1, USER_ENGINES + 1)})
        program = Running(self.prefix, VEXMIRA_EXE, "alt+I")
        try:
            self.tick(six=True, users=False)
            program.show_us("ctrl+alt+S", SEARCH_CAPTION)
            self.search()  # the first search loads the shell: not counted
            close_search_window()
            for pair in range(ENTER_PAIRS_PER_RUN):
                for users in (True, False) if pair % 2 == 0 else (False, True):
                    self.tick(six=True, users=users)
                    program.show_us("ctrl+alt+S", SEARCH_CAPTION)
                    figures["users_v" if users else "users_b"].append(self.search()[0])
                    close_search_window()
        finally:
            program.end()
            self.prefix.reg_delete(SETTINGS + r"\engines")
            self.tick(six=False, users=False)

    def suggestion_run(self, figures):
        """Rounds of web suggestions in one program, from a user engine whose suggestion
        address is a service on a loopback port that answers at once: each round types a
        new phrase (so nothing kept per phrase escapes the memory readings), waits for the
        engine's rows, and clears the box. Memory is read with the window open before the
        first round, after it, and after the rounds of SUGGESTION_MEMORY_AT and the last."""
        server = SuggestionServer()
        self.prefix.reg_import(SETTINGS + r"\engines", {"1": RegValue(
            "REG_SZ", "Loop\thttps://loop.example/s?q={q}\tlp\t"
                      f"http://127.0.0.1:{server.port}/s?q={{q}}")})
        self.prefix.reg_set(SETTINGS + r"\default", "suggestfrom", "lp")
        program = Running(self.prefix, VEXMIRA_EXE, "alt+I")
        try:
            program.show_us("ctrl+alt+S", SEARCH_CAPTION)
            done = 0
            time.sleep(IDLE_SETTLE_S)
            figures["suggest_memory"].append((done, memory_kib(program.pid)))
            readings = {1, *SUGGESTION_MEMORY_AT, self.suggestion_rounds}
            for upto in sorted(at for at in readings if at <= self.suggestion_rounds):
                times = probe(self.prefix, "suggest", SEARCH_CAPTION, LIST_CAPTION, "bench ",
                              done + 1, upto - done, LAST_WEB_ROW)["list_us"]
                figures["suggest_first" if done == 0 else "suggest"].extend(times)
                done = upto
                time.sleep(IDLE_SETTLE_S)
                figures["suggest_memory"].append((done, memory_kib(program.pid)))
            close_search_window()
        finally:
            program.end()
            server.close()
            self.prefix.reg_delete(SETTINGS + r"\engines")
            self.prefix.reg_delete(SETTINGS + r"\default", "suggestfrom")

    def selection_search(self):
        """The selection hotkey with the search at once, in front of a program whose text box
        holds a selection; answers the microseconds from the press to the browser's start."""
        self.prefix.reg_set(SETTINGS + r"\default", "selectionatonce", "1")
        source = self.prefix.start(SOURCE_EXE, PHRASE)
        try:
            window = wait_for_window(SOURCE_TITLE, pid=source.pid)
            focus(window)
            before = len(self.log.entries())
            sent = probe(self.prefix, "hotkey", "ctrl+alt+H", windows_path(self.log.path))["sent_ns"][0]
            return (self.log.wait_for(before + 1)[before]["time_ns"] - sent) / 1000
        finally:
            source.end()
            self.prefix.reg_delete(SETTINGS + r"\default", "selectionatonce")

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

    def suggestion_rows(self, table, f):
        """Memory over the rounds of suggestions, each reading set against the one after
        the first round: the difference is growth."""
        memory = {done: reading["VmRSS"] for done, reading in f["suggest_memory"]}
        table.add("memory after the first suggestion round (window open)", memory[1],
                  memory[0], unit="KiB")
        for done in sorted(memory):
            if done > 1:
                table.add(f"  after {done} rounds", memory[done], memory[1], unit="KiB",
                          target="<= +1 MiB", limit=MIB)
        later = sorted(done for done in memory if done > 1)
        if len(later) > 1:
            table.add(f"  after {later[-1]} rounds, against after {later[-2]}",
                      memory[later[-1]], memory[later[-2]], unit="KiB", target="flat")

    # All of it

    def measure(self, table_type):
        figures = _Figures()
        self.warm_up()
        for run in range(self.runs):
            self.baseline_run(figures)
            # The long series of searches once: it takes as long as all the rest.
            self.program_run(figures, self.searches if run == 0 else 1)
            self.look_pair(figures, run)
        for pair in range(self.startup_pairs):
            self.startup_pair(figures, program_first=pair % 2 == 0)
        self.user_engine_run(figures)
        if self.suggestion_rounds:
            self.suggestion_run(figures)
        self.remember(kill=True)
        for idlers in IDLER_COUNTS:
            for _ in range(min(self.runs, KILL_RUNS)):
                self.kill_run(idlers, figures)
        self.remember(kill=False)
        return self.table(table_type, figures)

    def table(self, table_type, f):
        table = table_type(f"Vexmira against the baseline, medians of {self.runs} runs "
                           "(of the pairs where a row says so)", self.runs)
        table.add(f"start-up to hotkeys registered ({len(f['startup_v'])} pairs)",
                  median(f["startup_v"]), median(f["startup_b"]),
                  difference=_paired_difference(f["startup_v"], f["startup_b"]),
                  target="<= +20 ms", limit=20_000)
        table.add(f"hotkey to window visible, first showing ({len(f['show_v'])} pairs)",
                  median(f["show_v"]), median(f["show_b"]),
                  difference=_paired_difference(f["show_v"], f["show_b"]),
                  target="<= +10 ms", limit=10_000)
        table.add(f"  later showing, closed before ({len(f['show_again_v'])}; baseline: "
                  "its run's first)", median(f["show_again_v"]), median(f["show_b"]),
                  difference=_paired_difference(f["show_again_v"], f["show_again_b"]),
                  target="<= +3 ms", limit=3_000)
        self.look_row(table, f)
        table.add(f"Enter to browser started ({len(f['enter_v'])} pairs)", median(f["enter_v"]),
                  median(f["enter_b"]), difference=_paired_difference(f["enter_v"], f["enter_b"]),
                  target="<= +10 ms", limit=10_000)
        table.add("  the first search of a run (loads the shell)", median(f["first_enter_v"]),
                  median(f["enter_b"]))
        table.add(f"  the six and {USER_ENGINES} user engines, against the six "
                  f"({len(f['users_v'])} pairs)", median(f["users_v"]), median(f["users_b"]),
                  difference=_paired_difference(f["users_v"], f["users_b"]),
                  target="<= +10 ms", limit=10_000)

        if self.suggestion_rounds > 1:
            table.add(f"key to the engine's suggestions shown ({len(f['suggest'])} rounds)",
                      median(f["suggest"]), target=f"<= {SUGGESTION_PAUSE_MS} + 25 ms",
                      limit=(SUGGESTION_PAUSE_MS + 25) * 1000)
        if self.suggestion_rounds:
            table.add("  the first round (loads WinHTTP)", median(f["suggest_first"]))
        table.add("selection hotkey to browser started (search at once)",
                  median(f["selection_v"]), median(f["enter_b"]))
        for idlers in IDLER_COUNTS:
            table.add(f"  with kill option, {idlers} to end ({min(self.runs, KILL_RUNS)} runs)", median(f[f"kill{idlers}"]),
                      median(f["enter_b"]))
        for part in ("VmRSS", "RssAnon", "RssFile"):
            label = ("idle memory, all hidden, no web suggestions" if part == "VmRSS"
                     else f"  of it {part}")
            table.add(label, median(_part(f["idle_v"], part)),
                      median(_part(f["idle_b"], part)), unit="KiB",
                      target="<= +0.5 MiB" if part == "VmRSS" else None,
                      limit=MIB // 2 if part == "VmRSS" else None)
        warm = 1 + ENTER_PAIRS_PER_RUN
        table.add(f"memory after the first {warm} searches (one run)",
                  median(_part(f["warm_v"], "VmRSS")), median(_part(f["idle_v"], "VmRSS")),
                  unit="KiB")
        table.add(f"memory after {warm + self.searches} searches (one run)",
                  median(_part(f["after_v"], "VmRSS")), median(_part(f["warm_v"], "VmRSS")),
                  unit="KiB")
        if self.suggestion_rounds:
            self.suggestion_rows(table, f)
        table.add("executable size", VEXMIRA_EXE.stat().st_size, BASELINE_EXE.stat().st_size,
                  unit="B", target="<= 1 MiB")
        # The release files exist once scripts/release.sh has run.
        for kind, target, limit in (("setup.exe", "<= 400 KiB", 400 * 1024),
                                    ("portable.zip", "<= 300 KiB", 300 * 1024)):
            release = sorted(VEXMIRA_EXE.parent.glob(f"vexmira-*-{kind}"))
            size = release[-1].stat().st_size if release else None
            table.add(f"release {kind.replace('.', ' ')} size", size, unit="B", target=target,
                      limit=limit)
        table.note("Times: the probe (bench/probe.cpp) inside Wine; start-up from CreateProcess to "
                   "the program's ready event, which both programs set once their hotkeys are "
                   "registered; hotkey by SendInput to IsWindowVisible (the first showing makes "
                   "the window's controls and loads the control library, a later one readies "
                   "the hidden window of the last); Enter by "
                   "SendInput to the recorder's own start time.")
        table.note("Baseline for Enter: the recorder started by CreateProcess straight away. "
                   "Time differences of rows with pairs: the median of the pairs' differences. "
                   "Memory after the first searches (search window closed again) is set against "
                   "the program's own idle memory: the difference is what the first window and "
                   "search load (the control library, the shell). Memory after all searches is "
                   "set against that: the difference is growth.")
        table.note("Spread of the paired times (25th to 75th percentile, ms): " + "; ".join(
            f"{name}: program {_quartiles(f[key + '_v'])}, baseline {_quartiles(f[key + '_b'])}, "
            f"differences {_quartiles([v - b for v, b in zip(f[key + '_v'], f[key + '_b'])])}"
            for name, key in (("start-up", "startup"), ("Enter", "enter"))))
        if self.suggestion_rounds:
            table.note(
                "Suggestions: a user engine whose suggestion address is a service of the "
                "benchmark on a loopback port, answering at once; each round types a new phrase "
                "(none a past one) into the phrase box by SendInput, from the key that completes "
                "it until the list window is visible with the engine's last row among its rows' "
                f"texts, then clears the box. The {SUGGESTION_PAUSE_MS} ms pause after typing is "
                f"part of the figure. Spread (ms): {_quartiles(f['suggest'])}, slowest "
                f"{max(f['suggest'], default=0) / 1000:.1f}. Memory readings with the search "
                "window open; the first round's difference is what it loads (WinHTTP).")
        table.note("Where the idle memory difference goes (first run, resident KiB per mapping, "
                   "program - baseline): " + _mapping_difference(f["mappings_v"][0], f["mappings_b"][0]))
        table.note("vexmira.exe resident at idle per section (first run, KiB of KiB; more "
                   "of .text than before means cmake/start-order.txt has gone stale): "
                   + ", ".join(f"{name} {resident} of {size}"
                               for name, (resident, size) in f["sections_v"][0].items()))
        left = {n: max(f[f"left{n}"], default=None) for n in IDLER_COUNTS}
        table.note("Idlers still running after the search with the kill option (most in a run): "
                   + ", ".join(f"{left[n]} of {n}" for n in IDLER_COUNTS))
        size = VEXMIRA_EXE.stat().st_size
        table.note(f"dist/vexmira.exe is {size} bytes, "
                   f"{'within' if size <= MIB * 1024 else 'over'} the 1 MiB target.")
        return table


def close_search_window():
    """Alt+F4 as X key events, as a keyboard sends them: sent by the probe's SendInput, Wine
    holds the next hotkey back for about 1.5 s."""
    window = wait_for_window(SEARCH_CAPTION)
    send_keys(window, "alt+F4")
    wait_until_hidden(window)


class _Figures(dict):
    def __missing__(self, key):
        self[key] = []
        return self[key]


def _mapping_difference(program, baseline, shown=12):
    difference = {name: program.get(name, 0) - baseline.get(name, 0)
                  for name in set(program) | set(baseline)}
    largest = sorted(difference.items(), key=lambda item: -abs(item[1]))[:shown]
    return ", ".join(f"{name} {kib:+d}" for name, kib in largest)


def _quartiles(microseconds):
    if len(microseconds) < 2:
        return "-"
    low, _, high = statistics.quantiles(microseconds, n=4)
    return f"{low / 1000:.1f} to {high / 1000:.1f}"


def _paired_difference(program, baseline):
    return median([p - b for p, b in zip(program, baseline)])


def _part(readings, name):
    return [reading[name] for reading in readings]
