#!/usr/bin/env python3
"""Measures dist/vexmira.exe against the baseline program in the same run and prints
a table of medians. Not a test: it passes or fails nothing.

    ./bench/benchmark.py [--runs N] [--pairs N] [--searches N] [--suggestions N] [--looks-only]

Started outside a Wine session it starts its own (virtual display and wineserver)."""
import argparse
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path[:0] = [str(ROOT / "tests" / "e2e"), str(ROOT / "bench")]
os.environ.setdefault("VEXMIRA_ROOT", str(ROOT))

SESSION_MARK = "VEXMIRA_BENCH_SESSION"


def in_own_session():
    """Runs this script again inside scripts/wine-session.sh's session, as ./test does."""
    command = ('source scripts/wine-session.sh && wine_session_start --virtual-display && '
               f'{SESSION_MARK}=1 /usr/bin/python3 bench/benchmark.py "$@"')
    return subprocess.run(["bash", "-c", command, "bench", *sys.argv[1:]], cwd=ROOT).returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5, help="runs per figure (default 5)")
    parser.add_argument("--pairs", type=int, default=20,
                        help="back-to-back start-up pairs (default 20)")
    parser.add_argument("--searches", type=int, default=200,
                        help="searches before the second memory reading (default 200)")
    parser.add_argument("--suggestions", type=int, default=200,
                        help="rounds of web suggestions, 0 for none (default 200)")
    parser.add_argument("--looks-only", action="store_true",
                        help="only the first showing in the dark look against the light")
    options = parser.parse_args()

    from measure import Bench
    from figures_table import Table

    for exe in (ROOT / "dist" / "vexmira.exe", ROOT / "build" / "win" / "bench" / "baseline.exe",
                ROOT / "build" / "win" / "bench" / "probe.exe"):
        if not exe.is_file():
            sys.exit(f"{exe} is missing: cmake --preset windows && cmake --build --preset windows")
    started = time.monotonic()
    bench = Bench(options.runs, options.searches, options.pairs, options.suggestions)
    try:
        table = bench.measure_looks(Table) if options.looks_only else bench.measure(Table)
    finally:
        bench.close()
    table.note(f"whole benchmark: {time.monotonic() - started:.0f} s")
    print(table.render())


if __name__ == "__main__":
    if os.environ.get(SESSION_MARK) is None and shutil.which("bash"):
        sys.exit(in_own_session())
    main()
