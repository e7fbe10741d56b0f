#!/usr/bin/env python3
"""Fails when a shipped executable has lost a protection: reads the PE headers of
dist/vexmira.exe and the setup and checks the flags Windows acts on.

    scripts/check-hardening.py [EXE...]   (default: dist/vexmira.exe and dist/*-setup.exe)

Closes with "hardening: P passed, F failed", one check per file."""
import struct
import sys
from pathlib import Path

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


class PeFile:
    def __init__(self, path):
        self.data = Path(path).read_bytes()
        if self.data[:2] != b"MZ":
            raise ValueError("not an MZ executable")
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        sections = struct.unpack_from("<H", self.data, pe + 6)[0]
        optional_size = struct.unpack_from("<H", self.data, pe + 20)[0]
        self.optional = pe + 24
        magic = struct.unpack_from("<H", self.data, self.optional)[0]
        if magic != 0x20B:
            raise ValueError(f"not a 64-bit image (optional header magic {magic:#x})")
        self.dll_characteristics = struct.unpack_from("<H", self.data, self.optional + 70)[0]
        self.directories = self.optional + 112
        table = self.optional + optional_size
        self.sections = [struct.unpack_from("<8sIIII", self.data, table + 40 * i)
                         for i in range(sections)]

    def offset(self, rva):
        for _name, virtual_size, address, raw_size, raw_pointer in self.sections:
            if address <= rva < address + max(virtual_size, raw_size):
                return raw_pointer + rva - address
        raise ValueError(f"address {rva:#x} is in no section")

    def text_at(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def imports(self):
        """Names of the DLLs in the import table (delay-loaded ones are not in it)."""
        rva = struct.unpack_from("<I", self.data, self.directories + 8)[0]
        names = []
        while rva:
            entry = struct.unpack_from("<IIIII", self.data, self.offset(rva))
            if not any(entry):
                break
            names.append(self.text_at(entry[3]))
            rva += 20
        return names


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
