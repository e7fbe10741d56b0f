"""Which pages of a running program's image are resident, per section of its PE file:
how a start order gone stale shows (more of `.text` resident than its start needs)."""
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "scripts"))
from pe_file import PeFile  # noqa: E402

PAGE = 4096


def resident_by_section(pid, exe):
    """{section: (resident KiB, KiB)} of exe as mapped in process pid, from the present
    bits of /proc/<pid>/pagemap; {} when the image is not mapped from the file."""
    ranges = []
    with open(f"/proc/{pid}/maps") as maps:
        for line in maps:
            fields = line.split(None, 5)
            if len(fields) == 6 and fields[5].strip().endswith("/" + exe.name):
                start, end = (int(part, 16) for part in fields[0].split("-"))
                ranges.append((start, end))
    if not ranges:
        return {}
    base = min(start for start, _ in ranges)
    present = set()
    with open(f"/proc/{pid}/pagemap", "rb") as pagemap:
        for start, end in ranges:
            pagemap.seek(start // PAGE * 8)
            entries = pagemap.read((end - start) // PAGE * 8)
            for index in range((end - start) // PAGE):
                if struct.unpack_from("<Q", entries, index * 8)[0] >> 63:
                    present.add(start - base + index * PAGE)
    found = {}
    for raw_name, size, rva, _raw_size, _raw_at in PeFile(exe).sections:
        name = raw_name.rstrip(b"\0").decode("ascii", "replace")
        pages = range(rva, rva + (size + PAGE - 1) // PAGE * PAGE, PAGE)
        found[name] = (sum(page in present for page in pages) * 4, len(pages) * 4)
    return found
