#!/usr/bin/env python3
"""Fails when a shipped executable has lost a protection: reads the PE headers of
dist/vexmira.exe and the setup and checks the flags Windows acts on.

    scripts/check-hardening.py [EXE...]   (default: dist/vexmira.exe and dist/*-setup.exe)

Closes with "hardening: P passed, F failed", one check per file."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from pe_file import PeFile  # noqa: E402

ROOT = Path(__file__).resolve().parents[1]

DLL_CHARACTERISTICS = {
    0x0020: "high-entropy ASLR (HIGH_ENTROPY_VA)",
    0x0040: "ASLR (DYNAMIC_BASE)",
    0x0100: "DEP (NX_COMPAT)",
}
# Windows loads these from the system folder whatever lies beside the program (Known
# DLLs). Any other static import is resolved before the program's first instruction,
# when the application's folder is still searched, so it must be loaded on use instead.
KNOWN_DLLS = {"advapi32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "user32.dll",
              "ole32.dll", "oleaut32.dll", "shell32.dll", "comdlg32.dll", "shlwapi.dll",
              "imm32.dll", "rpcrt4.dll", "ws2_32.dll"}
# Written by libssp's check when a protected function's stack was overrun: present only
# when the program's own code was built with stack protection.
STACK_SMASHING_MESSAGE = b"stack smashing detected"


def problems_of(path, is_program):
    pe = PeFile(path)
    found = [f"{name} is off" for bit, name in DLL_CHARACTERISTICS.items()
             if not pe.dll_characteristics & bit]
    if is_program:
        unknown = sorted(n for n in pe.imports() if n.lower() not in KNOWN_DLLS)
        if unknown:
            found.append(f"imports {', '.join(unknown)} at start, before the DLL search is limited")
        if STACK_SMASHING_MESSAGE not in pe.data:
            found.append("no stack protection (libssp's check is not linked in)")
    return found


def main(paths):
    if not paths:
        paths = [ROOT / "dist" / "vexmira.exe", *sorted((ROOT / "dist").glob("*-setup.exe"))]
    passed = failed = 0
    for path in map(Path, paths):
        try:
            problems = problems_of(path, is_program=not path.name.endswith("-setup.exe"))
        except (OSError, ValueError) as error:
            problems = [str(error)]
        if problems:
            failed += 1
            print(f"FAIL {path.name}: " + "; ".join(problems))
        else:
            passed += 1
            print(f"ok   {path.name}")
    print(f"hardening: {passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
