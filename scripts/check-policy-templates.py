#!/usr/bin/env python3
"""Holds the administrative templates (policy/vexmira.admx, policy/en-US/vexmira.adml)
against the program's one policy table (src/policies/policy_table.h), so that an
administrator can never set a value the program does not read, or miss one it does.

    scripts/check-policy-templates.py [--admx FILE] [--adml FILE] [--table FILE]
                                      [--languages DIR]

Checks that xmllint accepts both files as well-formed XML (Debian ships no schema of
the ADMX format, so they are not validated against one), that each policy of the
table is in the ADMX with its key, value name and type, that the ADMX writes no value
the table lacks, and that every reference of the ADMX resolves (texts and
presentations in the ADML, categories and supportedOn in the ADMX, the controls of a
presentation to the elements of its policy).

Each translation, policy/<language>/vexmira.adml beside en-US, is held against
en-US: well-formed, every reference of the ADMX resolves in it too, the same string
ids (each once), the same presentations with the same controls, and in each text the
same placeholders and literals (addresses, {q}, %s, registry keys, paths, the word
default, engine keywords) and the same paragraphs and list lines. Where en-US quotes
one of the program's own labels (res/languages/en.txt), the translation quotes the
label its language's program shows (res/languages/<tag>.txt) in the same paragraph,
as often, and never the English one.

Closes with "templates: P passed, F failed", one check per line above it."""
import argparse
import importlib.util
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_runner import Problems, fail, run_checks  # noqa: E402

ROOT = Path(__file__).resolve().parents[1]
NS = "{http://schemas.microsoft.com/GroupPolicy/2006/07/PolicyDefinitions}"
KINDS = {"Flag", "Text", "List"}
# Policy elements that write a registry value; the table has no policy of the others' kinds.
VALUE_ELEMENTS = {"text", "list", "decimal", "longDecimal", "boolean", "enum", "multiText"}
# The presentation control that edits each element the table needs.
CONTROL_OF = {"text": "textBox", "list": "listBox"}


def read_table(path):
    """The policy key and [(name, kind)] of the C++ table. Anything in the table's
    braces that is not a plain entry fails, so a reformatted table cannot be half read."""
    text = Path(path).read_text(encoding="utf-8")
    key = re.search(r'kPolicyKey\s*=\s*"((?:[^"\\]|\\.)*)"', text)
    block = re.search(r"kPolicies\s*\{(.*?)\};", text, re.S)
    if not key or not block:
        raise Problems(f"{path}: kPolicyKey or kPolicies not found")
    body = re.sub(r"//[^\n]*", "", block.group(1))
    entry = r'PolicySpec\s*\{\s*"([^"\\]+)"\s*,\s*PolicyKind::(\w+)\s*\}'
    entries = re.findall(entry, body)
    rest = re.sub(entry, "", body).replace(",", "").strip()
    if rest:
        raise Problems(f"{path}: cannot read this part of kPolicies: {rest[:60]!r}")
    unknown = [name for name, kind in entries if kind not in KINDS]
    if unknown or not entries:
        raise Problems(f"{path}: no entries, or an unknown kind for {', '.join(unknown)}")
    return key.group(1).replace("\\\\", "\\"), entries


def well_formed(path):
    run = subprocess.run(["xmllint", "--noout", "--nonet", str(path)],
                         capture_output=True, text=True)
    if run.returncode != 0:
        raise Problems(f"xmllint: {run.stderr.strip()}")


def reference(text, kind):
    """The id inside "$(kind.id)", or None when the text is not such a reference."""
    match = re.fullmatch(rf"\$\({kind}\.([^)]+)\)", text or "")
    return match.group(1) if match else None


class Templates:
    def __init__(self, admx_path, adml_path):
        self.admx = ET.parse(admx_path).getroot()
        self.adml = ET.parse(adml_path).getroot()
        if self.admx.tag != NS + "policyDefinitions":
            raise Problems(f"the ADMX's root is {self.admx.tag}, not policyDefinitions")
        if self.adml.tag != NS + "policyDefinitionResources":
            raise Problems(f"the ADML's root is {self.adml.tag}, not policyDefinitionResources")
        self.policies = self.admx.findall(f"{NS}policies/{NS}policy")
        self.strings = {s.get("id") for s in self.adml.iter(NS + "string")}
        self.presentations = {p.get("id"): p for p in self.adml.iter(NS + "presentation")}
        self.categories = {c.get("name") for c in self.admx.iter(NS + "category")}
        self.supported = {d.get("name") for d in self.admx.iter(NS + "definition")}
        target = self.admx.find(f"{NS}policyNamespaces/{NS}target")
        self.prefix = target.get("prefix") if target is not None else None

    def local(self, ref):
        """A reference to this file's own namespace, without its prefix."""
        if ref and self.prefix and ref.startswith(self.prefix + ":"):
            return ref[len(self.prefix) + 1:]
        return ref

    @staticmethod
    def elements(policy):
        found = policy.find(NS + "elements")
        return [] if found is None else list(found)

    def values(self):
        """What every policy writes: (kind, key, value name) with kind as in the table;
        "other" for what no table kind writes."""
        written = []
        for policy in self.policies:
            key = policy.get("key")
            if policy.get("valueName") is not None:
                written.append(("Flag", key, policy.get("valueName")))
            for tag in ("enabledList", "disabledList"):
                for item in policy.findall(f"{NS}{tag}/{NS}item"):
                    written.append(("other", item.get("key") or key, item.get("valueName")))
            for element in self.elements(policy):
                tag = element.tag.removeprefix(NS)
                element_key = element.get("key") or key
                if tag == "text":
                    written.append(("Text", element_key, element.get("valueName")))
                elif tag == "list":
                    written.append(("List", element_key, None))
                elif tag in VALUE_ELEMENTS:
                    written.append(("other", element_key, element.get("valueName")))
        return written


def flag_problems(templates, key, name):
    problems = []
    found = [p for p in templates.policies
             if p.get("valueName") == name and p.get("key") == key]
    if len(found) != 1:
        return [f"{len(found)} policies write {key}\\{name} (one wanted)"], None
    policy = found[0]
    for state, wanted in (("enabledValue", "1"), ("disabledValue", "0")):
        decimal = policy.find(f"{NS}{state}/{NS}decimal")
        if decimal is None or decimal.get("value") != wanted:
            problems.append(f"{state} is not decimal {wanted}")
    return problems, policy


def element_problems(templates, kind, key, name):
    tag = {"Text": "text", "List": "list"}[kind]
    found = []
    for policy in templates.policies:
        for element in templates.elements(policy):
            element_key = element.get("key") or policy.get("key")
            if element.tag != NS + tag:
                continue
            if kind == "Text" and element.get("valueName") == name and element_key == key:
                found.append((policy, element))
            if kind == "List" and element_key == f"{key}\\{name}":
                found.append((policy, element))
    where = f"{key}\\{name}"
    if len(found) != 1:
        return [f"{len(found)} {tag} elements write {where} (one wanted)"], None
    policy, element = found[0]
    problems = []
    if kind == "List":
        # Values "1" ... "n": an empty prefix numbers them; explicit names would not.
        if element.get("valuePrefix") != "":
            problems.append('the list has no valuePrefix="" (values 1 ... n)')
        if element.get("explicitValue", "false") != "false":
            problems.append("the list asks for value names")
    return problems, policy


def policy_problems(templates, key, name, kind):
    if kind == "Flag":
        problems, policy = flag_problems(templates, key, name)
    else:
        problems, policy = element_problems(templates, kind, key, name)
    if policy is None:
        return problems
    if policy.get("class") != "Both":
        problems.append(f'class is {policy.get("class")!r}, not "Both"')
    parent = policy.find(NS + "parentCategory")
    if parent is None or templates.local(parent.get("ref")) not in templates.categories:
        problems.append("its category is not one of the ADMX")
    supported = policy.find(NS + "supportedOn")
    if supported is None or templates.local(supported.get("ref")) not in templates.supported:
        problems.append("its supportedOn is not defined in the ADMX")
    return problems


def unknown_values(templates, key, table):
    kinds = dict(table)
    problems = []
    for kind, value_key, value_name in templates.values():
        if kind == "List":
            name = value_key.removeprefix(key + "\\") if value_key.startswith(key + "\\") else None
        else:
            name = value_name if value_key == key else None
        if kind == "other" or name is None or kinds.get(name) != kind:
            shown = value_key + (f"\\{value_name}" if value_name else "")
            problems.append(f"{kind} value {shown} is not in the table")
    return problems


def reference_problems(templates):
    problems = []
    for node in templates.admx.iter():
        for attribute in ("displayName", "explainText"):
            text = node.get(attribute)
            if text is not None and reference(text, "string") not in templates.strings:
                problems.append(f"{node.get('name')}: {attribute} {text} is not in the ADML")
    for policy in templates.policies:
        name = policy.get("name")
        controls = set()
        text = policy.get("presentation")
        if text is not None:
            presentation = templates.presentations.get(reference(text, "presentation"))
            if presentation is None:
                problems.append(f"{name}: presentation {text} is not in the ADML")
            else:
                controls = {(c.tag.removeprefix(NS), c.get("refId")) for c in presentation
                            if c.get("refId") is not None}
        wanted = {(CONTROL_OF.get(e.tag.removeprefix(NS), "?"), e.get("id"))
                  for e in templates.elements(policy)}
        if controls != wanted:
            problems.append(f"{name}: the presentation's controls {sorted(controls)} "
                            f"are not its elements' {sorted(wanted)}")
    return problems


# What a translation keeps as it is: addresses, placeholders, registry keys, paths,
# the value word "default" and the engines' keywords.
LITERAL = re.compile(r"https?://[A-Za-z0-9._~:/?#@!$&'*+=%{}-]*[A-Za-z0-9/}]|https?://"
                     r"|\{q\}|%s|SOFTWARE\\[A-Za-z\\]+|[A-Z]:\\[^,()]*?\.exe"
                     r"|\$\([a-z]+\.\w+\)|(?<!'s )\bdefault\b|\b[a-z]{1,2} \([A-Z][A-Za-z]+\)")


def literals(text):
    return sorted(LITERAL.findall(text or ""))


def shape(text):
    """Paragraphs and list lines: what a translation keeps of a text's layout."""
    paragraphs = [p for p in re.split(r"\n\s*\n", (text or "").strip()) if p.strip()]
    return len(paragraphs), sum(1 for line in (text or "").splitlines() if line.startswith("- "))


def control_outline(presentation):
    """A presentation's controls without their texts: tag, attributes and nested tags."""
    def outline(node):
        return (node.tag.removeprefix(NS), sorted(node.attrib.items()),
                [outline(child) for child in node])
    return [outline(control) for control in presentation]


def translation_problems(english_path, translated_path):
    english = ET.parse(english_path).getroot()
    translated = ET.parse(translated_path).getroot()
    problems = []
    if translated.tag != english.tag:
        return [f"its root is {translated.tag}"]
    for tag in ("displayName", "description"):
        found = translated.find(NS + tag)
        if found is None or not (found.text or "").strip():
            problems.append(f"no {tag}")

    def by_id(root, tag):
        nodes = list(root.iter(NS + tag))
        ids = [n.get("id") for n in nodes]
        for twice in sorted({i for i in ids if ids.count(i) > 1}):
            problems.append(f"{tag} {twice} more than once")
        return {n.get("id"): n for n in nodes}

    wanted, found = by_id(english, "string"), by_id(translated, "string")
    if set(wanted) - set(found):
        problems.append("lacks strings " + ", ".join(sorted(set(wanted) - set(found))))
    if set(found) - set(wanted):
        problems.append("has strings en-US lacks: " + ", ".join(sorted(set(found) - set(wanted))))
    for name in sorted(set(wanted) & set(found)):
        text, original = found[name].text, wanted[name].text
        if not (text or "").strip():
            problems.append(f"string {name} is empty")
        elif literals(text) != literals(original):
            problems.append(f"string {name} has {literals(text)}, en-US {literals(original)}")
        elif shape(text) != shape(original):
            problems.append(f"string {name} has {shape(text)} paragraphs and list lines, "
                            f"en-US {shape(original)}")
    wanted, found = by_id(english, "presentation"), by_id(translated, "presentation")
    if set(wanted) != set(found):
        problems.append(f"presentations {sorted(found)}, en-US {sorted(wanted)}")
    for name in sorted(set(wanted) & set(found)):
        if control_outline(found[name]) != control_outline(wanted[name]):
            problems.append(f"presentation {name}'s controls differ from en-US")
        texts = [(n.text or "").strip() for n in found[name].iter() if n is not found[name]]
        originals = [(n.text or "").strip() for n in wanted[name].iter() if n is not wanted[name]]
        if any(o and not t for t, o in zip(texts, originals)):
            problems.append(f"presentation {name} has an empty label")
        if [literals(t) for t in texts] != [literals(o) for o in originals]:
            problems.append(f"presentation {name} lost a literal of en-US")
    return problems


# Quotation marks around a control's name in the languages' texts; Japanese names one
# in [brackets].
QUOTED = re.compile(r'"([^"\n]+)"|„([^“”"\n]+)[“”]|“([^”\n]+)”|«\s*([^»\n]+?)\s*»'
                    r"|\[([^\[\]\n]+)\]|「([^」\n]+)」")


def quotes(text):
    return [next(g for g in match.groups() if g is not None)
            for match in QUOTED.finditer(text or "")]


def shown(text):
    """A label as the user sees it: without its Alt marker (&& is a plain &)."""
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&").strip()


def label_key(text):
    """A label as a quote may name it: as shown, without a trailing colon."""
    return shown(text).rstrip(":：").strip()


def program_texts(directory):
    """English's texts and each language's, {tag: {id: text}}, read as make-texts.py reads them."""
    spec = importlib.util.spec_from_file_location("make_texts", ROOT / "scripts" / "make-texts.py")
    make_texts = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(make_texts)
    try:
        english, others = make_texts.read_all(directory)
    except make_texts.Fault as fault:
        raise Problems(f"{directory}: {fault}") from None
    return english["texts"], {language["tag"]: language["texts"] for language in others}


class Labels:
    """The program's labels that en-US quotes, and what a translation's program shows
    for each. Ids whose English texts are the same label are one label."""

    def __init__(self, english, own):
        ids = {}
        for name, text in english.items():
            ids.setdefault(label_key(text), []).append(name)
        self.english = {key: tuple(names) for key, names in ids.items() if key}
        # A text the translation lacks is shown in English, so it is quoted in English.
        self.own = {names: {label_key(own.get(name, english[name])) for name in names}
                    for names in self.english.values()}
        self.shown = {names: shown(own.get(names[0], english[names[0]]))
                      for names in self.english.values()}

    def in_english(self, text):
        """The labels en-US quotes in a text, with how often."""
        return Counter(self.english[label_key(q)] for q in quotes(text)
                       if label_key(q) in self.english)

    def problems(self, original, text):
        wanted = self.in_english(original)
        left = Counter(wanted)
        found = []
        for quote in quotes(text):
            key = label_key(quote)
            mine = [names for names in wanted if key in self.own[names]]
            english = self.english.get(key)
            if mine:
                unmet = [names for names in mine if left[names] > 0]
                if unmet:
                    left[unmet[0]] -= 1
                else:
                    found.append(f'quotes "{self.shown[mine[0]]}" more often than en-US')
            elif english is not None and key not in self.own[english]:
                # Counted as the quote it stands for, so it is told once, here.
                left[english] = max(0, left[english] - 1)
                found.append(f'quotes the English "{quote}" where the program shows '
                             f'"{self.shown[english]}"')
        found += [f'lacks the quote "{self.shown[names]}"' for names, n in left.items() if n > 0]
        return found


def paragraphs(text):
    return [p for p in re.split(r"\n\s*\n", (text or "").strip()) if p.strip()]


def label_problems(english_path, translated_path, labels):
    """Where en-US quotes one of the program's labels, the translation quotes its own."""
    english = ET.parse(english_path).getroot()
    translated = ET.parse(translated_path).getroot()

    def texts(root):
        found = {f"string {s.get('id')}": s.text for s in root.iter(NS + "string")}
        for presentation in root.iter(NS + "presentation"):
            for number, node in enumerate(presentation.iter()):
                found[f"presentation {presentation.get('id')} #{number}"] = node.text
        return found

    wanted, found = texts(english), texts(translated)
    problems = []
    for where in sorted(set(wanted) & set(found)):
        pairs = list(zip(paragraphs(wanted[where]), paragraphs(found[where])))
        if len(paragraphs(wanted[where])) != len(paragraphs(found[where])):
            pairs = [(wanted[where], found[where])]  # the layout check tells of that
        for number, (original, text) in enumerate(pairs, 1):
            problems += [f"{where} paragraph {number} {problem}"
                         for problem in labels.problems(original, text)]
    return problems


def program_language(texts, folder):
    """The language file of an ADML folder: de-DE is de, pt-BR is pt-BR; the program
    shows English in a language it has no file for."""
    for tag in (folder, folder.split("-")[0]):
        for known in texts:
            if known.lower() == tag.lower():
                return texts[known]
    return {}


def translations(english_path):
    """The ADMLs of the other languages, in the folders beside en-US's."""
    english = Path(english_path).resolve()
    return sorted(p for p in english.parent.parent.glob(f"*/{english.name}")
                  if p.resolve() != english)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--admx", default=ROOT / "policy" / "vexmira.admx")
    parser.add_argument("--adml", default=ROOT / "policy" / "en-US" / "vexmira.adml")
    parser.add_argument("--table", default=ROOT / "src" / "policies" / "policy_table.h")
    parser.add_argument("--languages", default=ROOT / "res" / "languages")
    args = parser.parse_args(argv)

    checks = [(f"{Path(p).name} is well-formed", lambda p=p: well_formed(p))
              for p in (args.admx, args.adml)]
    try:
        key, table = read_table(args.table)
        templates = Templates(args.admx, args.adml)
        english_texts, language_texts = program_texts(args.languages)
    except (OSError, ET.ParseError, Problems) as error:
        checks.append(("the table and the templates are read", lambda e=error: fail([str(e)])))
    else:
        for name, kind in table:
            checks.append((f"{kind} policy {name}",
                           lambda n=name, k=kind: fail(policy_problems(templates, key, n, k))))
        checks.append(("the ADMX writes no value the table lacks",
                       lambda: fail(unknown_values(templates, key, table))))
        checks.append(("every reference resolves", lambda: fail(reference_problems(templates))))
        for translated in translations(args.adml):
            language = translated.parent.name
            checks.append((f"{language}: well-formed", lambda p=translated: well_formed(p)))
            checks.append((f"{language}: every reference resolves",
                           lambda p=translated: fail(
                               reference_problems(Templates(args.admx, p)))))
            checks.append((f"{language}: as en-US, translated",
                           lambda p=translated: fail(translation_problems(args.adml, p))))
            labels = Labels(english_texts, program_language(language_texts, language))
            checks.append((f"{language}: quotes the program's labels in its language",
                           lambda p=translated, l=labels: fail(label_problems(args.adml, p, l))))

    # A file that cannot be read fails its own checks.
    return run_checks("templates", checks, errors=(ET.ParseError, OSError))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
