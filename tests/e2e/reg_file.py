"""Parses the values of one key out of a file written by `reg export` (UTF-16 text).
Wine's `reg query` prints in the OEM code page and mangles other characters, so
values are read back through an export instead."""
from collections import namedtuple

RegValue = namedtuple("RegValue", "type data")

DEFAULT_VALUE = ""  # the name under which a key's default value is returned


_ROOT_NAMES = {"HKCU": "HKEY_CURRENT_USER", "HKLM": "HKEY_LOCAL_MACHINE",
               "HKCR": "HKEY_CLASSES_ROOT", "HKU": "HKEY_USERS", "HKCC": "HKEY_CURRENT_CONFIG"}


def full_key_name(key):
    """HKCU\\Software -> HKEY_CURRENT_USER\\Software, as `reg export` writes it."""
    root, sep, rest = key.partition("\\")
    return _ROOT_NAMES.get(root.upper(), root) + sep + rest


def parse_key(text, key):
    """Returns {name: RegValue} for the values directly under `key` (not its subkeys)."""
    wanted = full_key_name(key).lower()
    values = {}
    inside = False
    for line in _logical_lines(text):
        if line.startswith("["):
            inside = line[1:-1].lower() == wanted
        elif inside and line:
            name, rest = _parse_name(line)
            values[name] = _parse_data(rest)
    return values


def _logical_lines(text):
    """Joins the continuation lines that `reg export` uses for long hex data."""
    pending = ""
    for raw in text.splitlines():
        line = pending + (raw.lstrip() if pending else raw)
        if line.endswith("\\") and "=hex" in line:
            pending = line[:-1]
            continue
        pending = ""
        yield line


def _parse_name(line):
    if line.startswith("@="):
        return DEFAULT_VALUE, line[2:]
    name, end = _parse_quoted(line, 0)
    if line[end] != "=":
        raise ValueError(f"unexpected registry export line: {line!r}")
    return name, line[end + 1:]


def _parse_quoted(line, start):
    """Reads a "..." string with \\" and \\\\ escapes; returns it and the index after it."""
    if line[start] != '"':
        raise ValueError(f"expected a quoted string in {line!r}")
    out = []
    i = start + 1
    while line[i] != '"':
        if line[i] == "\\":
            i += 1
        out.append(line[i])
        i += 1
    return "".join(out), i + 1


_HEX_TYPES = {"hex": "REG_BINARY", "hex(2)": "REG_EXPAND_SZ", "hex(7)": "REG_MULTI_SZ",
              "hex(b)": "REG_QWORD", "hex(0)": "REG_NONE"}


def _parse_data(rest):
    if rest.startswith('"'):
        return RegValue("REG_SZ", _parse_quoted(rest, 0)[0])
    if rest.startswith("dword:"):
        return RegValue("REG_DWORD", int(rest[6:], 16))
    kind, _, hex_bytes = rest.partition(":")
    raw = bytes(int(b, 16) for b in hex_bytes.split(",") if b.strip())
    reg_type = _HEX_TYPES.get(kind, kind)
    if reg_type == "REG_EXPAND_SZ":
        return RegValue(reg_type, raw.decode("utf-16-le").rstrip("\0"))
    if reg_type == "REG_MULTI_SZ":
        return RegValue(reg_type, [s for s in raw.decode("utf-16-le").split("\0") if s])
    if reg_type == "REG_QWORD":
        return RegValue(reg_type, int.from_bytes(raw, "little"))
    return RegValue(reg_type, raw)


def format_key(key, values):
    """A file for `reg import` (before its UTF-16 encoding) that writes `values`,
    {name: RegValue}, under `key`. REG_SZ data is str, REG_DWORD int, REG_BINARY bytes."""
    lines = ["Windows Registry Editor Version 5.00", "", f"[{full_key_name(key)}]"]
    for name, value in values.items():
        lines.append(f"{_quoted(name)}={_format_data(value)}")
    return "\r\n".join(lines) + "\r\n"


def _quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def _format_data(value):
    if value.type == "REG_SZ":
        return _quoted(value.data)
    if value.type == "REG_DWORD":
        return f"dword:{value.data:08x}"
    if value.type == "REG_BINARY":
        return "hex:" + ",".join(f"{b:02x}" for b in value.data)
    raise ValueError(f"cannot write a {value.type} value")
