"""The benchmark's table: medians of the runs, the program beside the baseline."""
import statistics


def median(values):
    return statistics.median(values) if values else None


def _fmt(value, unit):
    if value is None:
        return "-"
    if unit == "ms":
        return f"{value / 1000:.1f} ms"
    if unit == "KiB":
        return f"{value / 1024:.2f} MiB"
    return f"{value / 1024:.0f} KiB"  # bytes


def _signed(value, unit):
    text = _fmt(abs(value), unit)
    return ("+" if value >= 0 else "-") + text


class Table:
    """Rows of (what, program, baseline, unit, target); figures are medians already.
    Units: "ms" for microsecond figures, "KiB" for memory, "B" for sizes."""

    def __init__(self, title, runs):
        self.title = title
        self.runs = runs
        self.rows = []
        self.notes = []

    def add(self, what, program, baseline=None, unit="ms", target=None, limit=None,
            difference=None):
        """limit: the largest difference the target allows (same unit as the figures),
        or None; a row without a baseline compares `program` itself with the limit.
        difference: when given, shown and judged instead of program - baseline (the
        median of paired differences, say)."""
        self.rows.append((what, program, baseline, unit, target, limit, difference))

    def note(self, text):
        self.notes.append(text)

    def render(self):
        header = ("measure", "vexmira", "baseline", "difference", "target", "")
        lines = [header]
        for what, program, baseline, unit, target, limit, difference in self.rows:
            if difference is None and program is not None and baseline is not None:
                difference = program - baseline
            compared = difference if baseline is not None else program
            verdict = ""
            if limit is not None and compared is not None:
                verdict = "within" if compared <= limit else "MISSED"
            lines.append((what, _fmt(program, unit), _fmt(baseline, unit),
                          "-" if difference is None else _signed(difference, unit),
                          target or "", verdict))
        widths = [max(len(row[i]) for row in lines) for i in range(len(header))]
        out = [self.title, ""]
        for index, row in enumerate(lines):
            out.append("  ".join(cell.ljust(widths[i]) if i == 0 else cell.rjust(widths[i])
                                 for i, cell in enumerate(row)).rstrip())
            if index == 0:
                out.append("  ".join("-" * w for w in widths))
        if self.notes:
            out.append("")
            out.extend(self.notes)
        return "\n".join(out)
