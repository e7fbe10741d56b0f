"""Reads the log of the recording browser: one JSON object per line, appended by
each start of the recorder, {"time_ns": ..., "pid": ..., "cmdline": "...", "argv": [...]}.
time_ns is nanoseconds since 1970 (UTC), comparable with time.time_ns()."""
import json
from pathlib import Path

from waiting import DEFAULT_TIMEOUT, wait_until

ENV_VAR = "VEXMIRA_RECORDER_LOG"


class RecorderLog:
    def __init__(self, path):
        self.path = Path(path)

    def entries(self):
        """Every complete entry so far, oldest first. A last line without its newline
        is an append still in progress and is left for the next read."""
        try:
            text = self.path.read_text(encoding="utf-8")
        except FileNotFoundError:
            return []
        complete = text[: text.rfind("\n") + 1]
        return [json.loads(line) for line in complete.splitlines() if line.strip()]

    def wait_for(self, count=1, timeout=DEFAULT_TIMEOUT):
        """Waits until the log holds at least `count` entries and returns them all."""
        def enough():
            found = self.entries()
            return found if len(found) >= count else None

        return wait_until(enough, f"{count} recorder log entries in {self.path}", timeout)
