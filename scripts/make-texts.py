#!/usr/bin/env python3
"""The program's texts: one file per language in res/languages, made into code.

  make-texts.py <languages dir> <output dir>   writes texts/text_id.h, texts/languages.cpp,
                                               texts/text_tables.cpp and languages.rc
  make-texts.py --check <languages dir>        says what each translation lacks or has
                                               too much, or where its placeholders differ;
                                               exit 1 when anything is wrong

English (en.txt) names every text; its order gives the ids. A translation may lack a
text (the program shows the English one and logs it) but --check fails on it. The
pseudo-locale qps-ploc is made here from English: longer, accented, bracketed.
"""
import re
import sys
from pathlib import Path

LINE = re.compile(r'^([A-Za-z][A-Za-z0-9]*)\s*=\s*"(.*)"\s*$')
META = re.compile(r'^@(tag|windows|name)\s*=\s*(.+?)\s*$')
PLACEHOLDER = re.compile(r'\{[0-9]\}')
PSEUDO_TAG, PSEUDO_WINDOWS, PSEUDO_NAME = "qps-ploc", 0x0501, "qps-ploc"
# Each language's string ids start at its own multiple of this: the resource compiler
# lays string data out by id, so a language's texts lie together in the file, and a
# program reading one language's keeps only those pages, not every language's.
STRING_BASE_STEP = 4096


class Fault(Exception):
    pass


def unescape(text, where):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == '"':
            raise Fault(f'{where}: a quote inside a text must be written \\"')
        if c != "\\":
            out.append(c)
            i += 1
            continue
        nxt = text[i + 1:i + 2]
        if nxt not in ('"', "\\", "n", "t"):
            raise Fault(f"{where}: unknown escape \\{nxt}")
        out.append({"n": "\n", "t": "\t"}.get(nxt, nxt))
        i += 2
    return "".join(out)


def read_language(path):
    meta, texts = {}, {}
    for number, line in enumerate(path.read_text(encoding="utf-8-sig").splitlines(), 1):
        where = f"{path.name}:{number}"
        stripped = line.strip()
        if not stripped or stripped.startswith("#"):
            continue
        m = META.match(stripped)
        if m:
            meta[m.group(1)] = m.group(2)
            continue
        m = LINE.match(stripped)
        if not m:
            raise Fault(f'{where}: expected Id = "text"')
        if m.group(1) in texts:
            raise Fault(f"{where}: {m.group(1)} is there twice")
        texts[m.group(1)] = unescape(m.group(2), where)
    for key in ("tag", "windows", "name"):
        if key not in meta:
            raise Fault(f"{path.name}: no @{key} line")
    try:
        windows = int(meta["windows"], 16)
    except ValueError:
        raise Fault(f"{path.name}: @windows must be a hexadecimal language id") from None
    return {"tag": meta["tag"], "windows": windows, "name": meta["name"], "texts": texts,
            "file": path.name}


def read_all(directory):
    files = sorted(Path(directory).glob("*.txt"))
    languages = [read_language(p) for p in files]
    english = [l for l in languages if l["tag"] == "en"]
    if len(english) != 1:
        raise Fault("there must be exactly one language with @tag = en")
    others = [l for l in languages if l["tag"] != "en"]
    tags = [l["tag"].lower() for l in languages] + [PSEUDO_TAG]
    if len(set(tags)) != len(tags):
        raise Fault("two languages have the same @tag")
    return english[0], others


# Letters the pseudo-locale puts in place of ASCII ones, each still readable. They are
# all in Latin-1, which every face of the forms has: a box seen in the pseudo-locale is
# a fit or translation fault, not a font's.
ACCENTED = dict(zip("AaCcEeIiNnOoUuYy", "ÅåÇçÉéÎîÑñÖöÛûÝý"))


def pseudo(text):
    """About 40 % longer, accented, in brackets; placeholders and Alt letters kept."""
    out, i = [], 0
    letters = 0
    while i < len(text):
        if PLACEHOLDER.match(text, i):
            out.append(text[i:i + 3])
            i += 3
            continue
        c = text[i]
        if c == "&" and i + 1 < len(text):
            out.append(text[i:i + 2])  # the Alt letter stays typeable
            letters += 1
            i += 2
            continue
        out.append(ACCENTED.get(c, c))
        letters += c.isalpha()
        i += 1
    # Words rather than dots: they are as wide as the longer words of a translation.
    filler = "öñé twö thréé föûr fîvé sîx sévéñ éîght ñîñé téñ " * (1 + letters // 40)
    pad = filler[:max(2, (letters * 2 + 4) // 5)].strip()
    return "[" + "".join(out) + " " + pad + "]"


def check(english, others):
    faults = []
    for language in others:
        name = language["file"]
        for key, text in english["texts"].items():
            if key not in language["texts"]:
                faults.append(f"{name}: lacks {key}")
            elif sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(language["texts"][key])):
                faults.append(f"{name}: {key} has placeholders {PLACEHOLDER.findall(language['texts'][key])}"
                              f", English {PLACEHOLDER.findall(text)}")
            elif ("&" in text.replace("&&", "")) != ("&" in language["texts"][key].replace("&&", "")):
                faults.append(f"{name}: {key} must mark an Alt letter with & exactly when English does")
            elif not language["texts"][key].strip() and text.strip():
                faults.append(f"{name}: {key} is empty")
        for key in language["texts"]:
            if key not in english["texts"]:
                faults.append(f"{name}: has {key}, which English has not")
    return faults


def c_string(text):
    out = []
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def rc_string(text):
    out = []
    for c in text:
        code = ord(c)
        if c == '"':
            out.append('""')
        elif c == "\\":
            out.append("\\\\")
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif 32 <= code < 127:
            out.append(c)
        else:
            data = c.encode("utf-16-le")
            for k in range(0, len(data), 2):
                out.append("\\x%04x" % int.from_bytes(data[k:k + 2], "little"))
    return 'L"' + "".join(out) + '"'


def write_if_changed(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text(encoding="utf-8") != content:
        path.write_text(content, encoding="utf-8")


def generate(english, others, out):
    ids = list(english["texts"])
    if len(ids) >= STRING_BASE_STEP or (len(others) + 2) * STRING_BASE_STEP > 65536:
        raise Fault("too many texts or languages for the string ids")
    header = ["// Made by scripts/make-texts.py from res/languages/en.txt: do not edit.",
              "#pragma once", "", "#include <cstdint>", "", "namespace vexmira {", "",
              "// Every text the program shows; its value is its string resource id.",
              "enum class TextId : std::uint16_t {"]
    header += [f"  {key} = {n}," for n, key in enumerate(ids, 1)]
    header += ["};", "", f"inline constexpr std::uint16_t kTextCount = {len(ids)};", "",
               "}  // namespace vexmira", ""]
    write_if_changed(out / "texts" / "text_id.h", "\n".join(header))

    languages = [english] + others
    listing = ["// Made by scripts/make-texts.py from res/languages: do not edit.",
               '#include "texts/language.h"', "", "#include <array>", "",
               "namespace vexmira {", "", "namespace {",
               f"constexpr std::array<Language, {len(languages) + 1}> kLanguages{{{{"]
    for n, l in enumerate(languages):
        listing.append(f'    {{"{l["tag"]}", 0x{l["windows"]:04x}, {c_string(l["name"])}, {n * STRING_BASE_STEP}}},')
    listing.append(f'    {{"{PSEUDO_TAG}", 0x{PSEUDO_WINDOWS:04x}, "{PSEUDO_NAME}", '
                   f'{len(languages) * STRING_BASE_STEP}}},')
    listing += ["}};", "}  // namespace", "",
                "std::span<const Language> Languages() { return kLanguages; }", "",
                "std::string_view TextIdName(TextId id) {",
                "  static constexpr const char* kNames[] = {"]
    listing += [f'      "{key}",' for key in ids]
    listing += ["  };", "  const auto index = static_cast<std::size_t>(id) - 1;",
                '  return index < std::size(kNames) ? kNames[index] : "";', "}", "",
                "}  // namespace vexmira", ""]
    write_if_changed(out / "texts" / "languages.cpp", "\n".join(listing))

    tables = ["// Made by scripts/make-texts.py from res/languages: do not edit.",
              "// The texts as tables, for the host tests, which have no resources.",
              '#include "support/table_texts.h"', "", "namespace vexmira {", "",
              "namespace {"]
    for n, l in enumerate(languages):
        tables.append(f"const char* const kTable{n}[kTextCount] = {{")
        tables += [f"    {c_string(l['texts'][key]) if key in l['texts'] else 'nullptr'},"
                   for key in ids]
        tables.append("};")
    tables.append("const char* const kPseudo[kTextCount] = {")
    tables += [f"    {c_string(pseudo(english['texts'][key]))}," for key in ids]
    tables.append("};")
    tables += ["}  // namespace", "", "const char* const* TextTable(std::uint16_t windows_language) {",
               "  switch (windows_language) {"]
    for n, l in enumerate(languages):
        tables.append(f"    case 0x{l['windows']:04x}: return kTable{n};")
    tables += [f"    case 0x{PSEUDO_WINDOWS:04x}: return kPseudo;", "    default: return nullptr;",
               "  }", "}", "", "}  // namespace vexmira", ""]
    write_if_changed(out / "texts" / "text_tables.cpp", "\n".join(tables))

    rc = ["// Made by scripts/make-texts.py from res/languages: do not edit."]
    blocks = [(l["windows"], l["texts"]) for l in languages]
    blocks.append((PSEUDO_WINDOWS, {k: pseudo(v) for k, v in english["texts"].items()}))
    for index, (windows, texts) in enumerate(blocks):
        base = index * STRING_BASE_STEP
        rc += ["", f"LANGUAGE 0x{windows & 0x3ff:02x}, 0x{windows >> 10:02x}", "STRINGTABLE", "BEGIN"]
        rc += [f"  {base + n}, {rc_string(texts[key])}" for n, key in enumerate(ids, 1) if key in texts]
        rc.append("END")
    write_if_changed(out / "languages.rc", "\n".join(rc) + "\n")


def main(argv):
    try:
        if len(argv) == 3 and argv[1] == "--check":
            english, others = read_all(argv[2])
            faults = check(english, others)
            for fault in faults:
                print(fault)
            count = len(others)
            print(f"translations: {count - len({f.split(':')[0] for f in faults})} passed, "
                  f"{len({f.split(':')[0] for f in faults})} failed")
            return 1 if faults else 0
        if len(argv) == 3:
            english, others = read_all(argv[1])
            generate(english, others, Path(argv[2]))
            return 0
    except Fault as fault:
        print(f"make-texts: {fault}", file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
