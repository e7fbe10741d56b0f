#!/usr/bin/env python3
"""Writes cmake/start-order.txt: the functions a start of dist/vexmira.exe runs, which
the Windows build lays out together at the front of the code (cmake/windows.cmake).

    ./bench/start_order.py      # builds build/start-profile (a few minutes), runs it once

It builds the program once more with every function instrumented (bench/start_profile.cpp
notes the ones entered), starts it in a fresh prefix as the benchmark does, lets it idle,
and names the functions by the link map. Run it again after a change to what the start
does; an outdated list only costs idle memory, never behaviour. Started outside a Wine
session it starts its own."""
import os
import re
import shlex
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path[:0] = [str(ROOT / "tests" / "e2e"), str(ROOT / "bench")]
os.environ.setdefault("VEXMIRA_ROOT", str(ROOT))

BUILD = ROOT / "build" / "start-profile"
EXE = BUILD / "vexmira.exe"
MAP = BUILD / "vexmira.map"
ORDER = ROOT / "cmake" / "start-order.txt"
SESSION_MARK = "VEXMIRA_START_ORDER_SESSION"
# Everything the program's own link needs, built with the instrumented flags.
PARTS = ["libvexmira_core.a", "libvexmira_win32.a", "CMakeFiles/vexmira.dir/src/app/main.cpp.obj",
         "CMakeFiles/vexmira.dir/res/vexmira.rc.res", "delay_libs"]


def build():
    flags = "-ffunction-sections -fdata-sections -finstrument-functions"
    subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-G", "Ninja",
                    f"-DCMAKE_TOOLCHAIN_FILE={ROOT / 'cmake' / 'mingw-w64.cmake'}",
                    "-DCMAKE_BUILD_TYPE=MinSizeRel", f"-DCMAKE_CXX_FLAGS={flags}",
                    # Test programs of the compiler check would lack the profiling hooks.
                    "-DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["ninja", "-C", BUILD, *PARTS], check=True)
    runtime = BUILD / "start_profile.obj"
    subprocess.run(["x86_64-w64-mingw32-g++-posix", "-Os", "-c", ROOT / "bench" / "start_profile.cpp",
                    "-o", runtime], check=True)
    # The program's own link command, writing elsewhere, with a map and the runtime.
    commands = subprocess.run(["ninja", "-C", BUILD, "-t", "commands", "vexmira"], check=True,
                              capture_output=True, text=True).stdout.splitlines()
    link = shlex.split(commands[-1].strip(": &").rstrip(" &:"))
    link[link.index("-o") + 1] = str(EXE)
    link += [str(runtime), f"-Wl,-Map={MAP}"]
    subprocess.run(link, check=True, cwd=BUILD)


def entered_functions():
    """RVAs of the functions the instrumented program entered in its start."""
    from measure import Bench
    from programs import Running
    out = BUILD / "entered.txt"
    out.unlink(missing_ok=True)
    bench = Bench(1, 1, 1, 0)
    try:
        from harness import windows_path
        bench.prefix.env.update(VEXMIRA_PROFILE_OUT=windows_path(out), VEXMIRA_PROFILE_MS="3000")
        program = Running(bench.prefix, EXE, "alt+I")
        try:
            deadline = time.monotonic() + 30
            while not out.is_file() and time.monotonic() < deadline:
                time.sleep(0.2)
            time.sleep(0.5)
        finally:
            program.end()
    finally:
        bench.close()
    return {int(line, 16) for line in out.read_text().split()}


def text_sections():
    """(start RVA, size, name) of each function's own section in the link map."""
    sections, pending = [], None
    image_base = 0x140000000
    for line in MAP.read_text().splitlines():
        named = re.match(r"^ (\.text\$\S+)\s*$", line)
        if named:
            pending = named.group(1)
            continue
        placed = re.match(r"^ (\.text\$\S+)?\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s", line)
        if placed and (placed.group(1) or pending):
            name = placed.group(1) or pending
            sections.append((int(placed.group(2), 16) - image_base, int(placed.group(3), 16),
                             name[len(".text$"):]))
        pending = None
    return sections


def _length_name(name, at):
    """The end of the <length><identifier> at `at`, or None when none starts there."""
    digits = re.match(r"\d+", name[at:])
    if digits is None:
        return None
    end = at + digits.end() + int(digits.group())
    return end if end <= len(name) else None


# The operators' two-letter names, but for conversions (a type follows).
_OPERATORS = set("nw na dl da ps ng ad de co pl mi ml dv rm an or eo aS pL mI mL dV rM aN oR "
                 "eO ls rs lS rS eq ne lt gt le ge ss nt aa oo pp mm cm pm pt cl ix qu".split())


def family(name):
    """A function's mangled name without its parameters, where the mangling allows
    cutting them off safely (a plain or nested name of identifiers, ABI tags,
    constructors, destructors and operators), so that a start function whose parameters change
    keeps its place; other names (templates, substitutions, local entities) whole.
    The link script matches each line as a prefix, so overloads come along."""
    nested = re.match(r"_ZN[rVKRO]*", name)
    if nested is None:
        plain = _length_name(name, 2) if name.startswith("_Z") else None
        if plain is None:
            return name
        while name[plain:plain + 1] == "B" and _length_name(name, plain + 1):
            plain = _length_name(name, plain + 1)
        return name[:plain] if plain < len(name) else name
    at = nested.end()
    while at < len(name):
        if name[at].isdigit():
            end = _length_name(name, at)
        elif name[at] == "B":
            end = _length_name(name, at + 1)
        elif name[at] in "CD" and name[at + 1:at + 2] in ("0", "1", "2", "3", "4", "5"):
            end = at + 2
        elif name[at:at + 2] in _OPERATORS:
            end = at + 2
        elif name[at] == "E":
            return name[:at + 1]
        else:
            return name
        if end is None:
            return name
        at = end
    return name


def main():
    build()
    entered = entered_functions()
    order = sorted({family(name) for start, size, name in text_sections()
                    if size and any(start <= rva < start + size for rva in entered)})
    ORDER.write_text("# The functions a start runs, by bench/start_order.py: one name a line, most\n"
                     "# without their parameters (the link takes each as the start of a name).\n"
                     + "".join(name + "\n" for name in order))
    print(f"{len(entered)} functions entered; {len(order)} sections in {ORDER.relative_to(ROOT)}")


if __name__ == "__main__":
    if os.environ.get(SESSION_MARK) is None:
        command = ('source scripts/wine-session.sh && wine_session_start --virtual-display && '
                   f'{SESSION_MARK}=1 /usr/bin/python3 bench/start_order.py')
        sys.exit(subprocess.run(["bash", "-c", command], cwd=ROOT).returncode)
    main()
