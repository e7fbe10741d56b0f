#!/usr/bin/env python3
"""Holds the setup's language files (installer/languages/*.nsh) against the English one,
so that a translation cannot lack a text, carry one the setup no longer has, or lose
a placeholder.

    scripts/check-setup-languages.py [--folder DIR] [--script FILE]

Checks that every text the setup script uses, $(NAME), is in en.nsh; and for each
language file: it starts with a UTF-8 byte order mark (makensis reads a file without
one in the system's code page), names its language once for MUI with the matching
LANG_ constant, has the same texts as en.nsh, each once, with the same placeholders
($INSTDIR, line breaks, other variables), and is included by the setup script.

Closes with "languages: P passed, F failed", one check per line above it."""
import argparse
import collections
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_runner import Problems, fail, run_checks  # noqa: E402

ROOT = Path(__file__).resolve().parents[1]
BOM = b"\xef\xbb\xbf"
LANG_STRING = re.compile(r'^\s*LangString\s+(\w+)\s+\$\{TEXTS\}\s+"((?:[^"$]|\$.)*)"\s*$')
# What makensis replaces in a text: $\r and the like, variables, ${defines} and $(texts).
PLACEHOLDER = re.compile(r"\$(?:\\.|\{\w+\}|\(\^?\w+\)|\w+|\$)")


def read_language(path):
    """(MUI name, LANG_ constant, {id: text}) of one file; Problems for what cannot be read."""
    data = Path(path).read_bytes()
    problems = []
    if not data.startswith(BOM):
        problems.append("no UTF-8 byte order mark")
    try:
        text = data.removeprefix(BOM).decode("utf-8")
    except UnicodeDecodeError as error:
        raise Problems(f"not UTF-8: {error}")
    names = re.findall(r'^\s*!insertmacro\s+MUI_LANGUAGE\s+"(\w+)"', text, re.M)
    constants = re.findall(r"^\s*!define\s+/redef\s+TEXTS\s+\$\{LANG_(\w+)\}", text, re.M)
    if len(names) != 1 or len(constants) != 1:
        problems.append(f"{len(names)} MUI_LANGUAGE lines and {len(constants)} TEXTS "
                        "definitions (one of each wanted)")
    elif constants[0] != names[0].upper():
        problems.append(f"MUI_LANGUAGE {names[0]} with LANG_{constants[0]}")
    texts = {}
    for number, line in enumerate(text.splitlines(), 1):
        if not re.match(r"\s*LangString\b", line):
            continue
        match = LANG_STRING.match(line)
        if not match:
            problems.append(f"line {number} is not LangString NAME ${{TEXTS}} \"text\"")
        elif match.group(1) in texts:
            problems.append(f"{match.group(1)} twice")
        else:
            texts[match.group(1)] = match.group(2)
    if problems:
        raise Problems("; ".join(problems))
    return names[0] if names else None, texts


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text))


def compare(english, texts):
    problems = []
    missing = sorted(set(english) - set(texts))
    extra = sorted(set(texts) - set(english))
    if missing:
        problems.append("lacks " + ", ".join(missing))
    if extra:
        problems.append("has texts English lacks: " + ", ".join(extra))
    for name in sorted(set(english) & set(texts)):
        if not texts[name].strip():
            problems.append(f"{name} is empty")
        elif placeholders(texts[name]) != placeholders(english[name]):
            problems.append(f"{name} has placeholders {sorted(placeholders(texts[name]).elements())}"
                            f", English {sorted(placeholders(english[name]).elements())}")
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--folder", type=Path, default=ROOT / "installer" / "languages")
    parser.add_argument("--script", type=Path, default=ROOT / "installer" / "vexmira.nsi")
    args = parser.parse_args(argv)

    checks = []
    files = sorted(args.folder.glob("*.nsh"))
    script = args.script.read_text(encoding="utf-8")
    included = set(re.findall(r'^\s*!include\s+"languages/([^"]+)"', script, re.M))
    try:
        _, english = read_language(args.folder / "en.nsh")
    except (OSError, Problems) as error:
        checks.append(("en.nsh is read", lambda e=error: fail([str(e)])))
    else:
        used = set(re.findall(r"\$\((\w+)\)", script)) | set(
            re.findall(r"!insertmacro\s+RequireAdministrator\s+(\w+)", script))
        checks.append(("every text the setup uses is in en.nsh",
                       lambda: fail([f"{n} is not" for n in sorted(used - set(english))])))
        checks.append(("en.nsh has no text the setup does not use",
                       lambda: fail([f"{n} is unused" for n in sorted(set(english) - used)])))
        for path in files:
            def check(path=path):
                problems = [] if path.name in included else ["not included by the setup script"]
                try:
                    _, texts = read_language(path)
                except Problems as error:
                    problems.append(str(error))
                else:
                    problems += compare(english, texts)
                fail(problems)
            checks.append((f"{path.name} has every text of English and no other", check))
    checks.append(("every language the setup includes has its file",
                   lambda: fail([f"{n} is missing" for n in sorted(
                       included - {p.name for p in files})])))

    return run_checks("languages", checks)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
