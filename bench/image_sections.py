"""Which pages of a running program's image are resident, per section of its PE file:
how a start order gone stale shows (more of `.text` resident than its start needs)."""
import struct

PAGE = 4096


def pe_sections(exe):
    """[(name, start RVA, size in memory)] from the PE file's section table."""
    data = exe.read_bytes()[:PAGE]
    header = struct.unpack_from("<I", data, 0x3C)[0]
    count = struct.unpack_from("<H", data, header + 6)[0]
    optional_size = struct.unpack_from("<H", data, header + 20)[0]
    sections = []
    for index in range(count):
        at = header + 24 + optional_size + 40 * index
        name = data[at:at + 8].rstrip(b"\0").decode("ascii", "replace")
        size, rva = struct.unpack_from("<II", data, at + 8)
        sections.append((name, rva, size))
    return sections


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
    for name, rva, size in pe_sections(exe):
        pages = range(rva, rva + (size + PAGE - 1) // PAGE * PAGE, PAGE)
        found[name] = (sum(page in present for page in pages) * 4, len(pages) * 4)
    return found
