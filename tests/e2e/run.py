#!/usr/bin/python3
"""Runs the end-to-end suite (tests/e2e/test_*.py) on the current display.

    run.py [WORD...]   runs only the tests whose id (module.Class.test) contains a WORD

Ends with the line "e2e: P passed, F failed"; exits non-zero on any failure or error."""
import os
import sys
import time
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent


class CountingResult(unittest.TextTestResult):
    """Counts passes and times each test class from the end of the test before it, so a
    class's set-up (its new prefix) counts with it."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.passed = 0
        self.class_seconds = {}
        self._last_stop = time.monotonic()

    def addSuccess(self, test):
        super().addSuccess(test)
        self.passed += 1

    def stopTest(self, test):
        super().stopTest(test)
        now = time.monotonic()
        name = test.id().rsplit(".", 1)[0]
        self.class_seconds[name] = self.class_seconds.get(name, 0) + now - self._last_stop
        self._last_stop = now

    def report_times(self, stream, slowest=12):
        ranked = sorted(self.class_seconds.items(), key=lambda item: -item[1])
        stream.write(f"e2e: slowest classes (of {len(ranked)}, "
                     f"{sum(self.class_seconds.values()):.0f} s in all):\n")
        for name, seconds in ranked[:slowest]:
            stream.write(f"  {seconds:6.1f} s  {name}\n")


def _flatten(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from _flatten(item)
        else:
            yield item


def main(words):
    if not os.environ.get("DISPLAY"):
        print("e2e: no DISPLAY; run inside scripts/wine-session.sh (see README)", file=sys.stderr)
        print("e2e: 0 passed, 1 failed")
        return 1
    sys.path.insert(0, str(HERE))
    discovered = unittest.TestLoader().discover(str(HERE), pattern="test_*.py",
                                                top_level_dir=str(HERE))
    # A module that failed to import shows up as a test of its own and always runs.
    tests = [t for t in _flatten(discovered)
             if not words or any(w in t.id() for w in words) or "_FailedTest" in t.id()]
    if not tests:
        print(f"e2e: no test matches {' '.join(words)}", file=sys.stderr)
        print("e2e: 0 passed, 1 failed")
        return 1
    runner = unittest.TextTestRunner(stream=sys.stdout, verbosity=2, resultclass=CountingResult)
    result = runner.run(unittest.TestSuite(tests))
    result.report_times(sys.stdout)
    failed = len(result.failures) + len(result.errors) + len(result.unexpectedSuccesses)
    if result.skipped:
        print(f"e2e: {len(result.skipped)} skipped")
    print(f"e2e: {result.passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
