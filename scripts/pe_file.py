"""The headers of a 64-bit PE file (an .exe or .dll) that the checks and the benchmark read."""
import struct
from pathlib import Path


class PeFile:
    """sections: (name, size in memory, address, size in the file, place in the file)."""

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
