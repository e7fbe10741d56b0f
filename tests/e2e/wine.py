"""Wine prefixes for the e2e tests, the Windows programs started in them, and their registry.

Every test class gets a fresh prefix: a copy of a template prefix that is made once
under build/e2e/template. Wine's DLLs, fonts and code-page tables are hard-linked
(nobody writes them), everything else is copied, so a copy takes a fraction of a
second. Each prefix has its own persistent wineserver for as long as it is used."""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import reg_file
from waiting import DEFAULT_TIMEOUT, wait_until

ROOT = Path(os.environ.get("VEXMIRA_ROOT") or Path(__file__).resolve().parents[2])
E2E_BUILD = ROOT / "build" / "e2e"
TEMPLATE = E2E_BUILD / "template"

# Files that are only ever read; hard links to the template's copies are safe.
_SHARED_SUFFIXES = {".dll", ".exe", ".sys", ".drv", ".nls", ".ocx", ".acm", ".cpl", ".tlb",
                    ".ax", ".ds", ".com", ".msstyles", ".ttf", ".fon", ".icm"}

_DESKTOP_KEY = r"HKCU\Control Panel\Desktop"

# The Japanese font scripts/ensure-deps.sh installs (fonts-motoya-l-cedar), under
# the Japanese faces Windows has: Wine then draws Japanese text in the forms'
# Japanese face, and links it to Tahoma and Microsoft Sans Serif as Windows
# does, whatever the code page. Under a Japanese code page Wine picks a font with
# Japanese glyphs for any face by itself.
_JAPANESE_FAMILY = "MotoyaLCedar"
_FONT_REPLACEMENTS = {face: _JAPANESE_FAMILY for face in ("MS UI Gothic", "Yu Gothic UI")}
# Said in the template's marker: a template made with other settings is made again.
_TEMPLATE_RECIPE = f"fonts {sorted(_FONT_REPLACEMENTS.items())}"


def wine_environment(prefix):
    env = dict(os.environ)
    env.update(WINEPREFIX=str(prefix), WINEARCH="win64", WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
    return env


def language_environment(windows_language):
    """The environment that makes Wine's programs run under a Windows language:
    Wine takes it from LC_ALL, whether or not the host has that locale."""
    if windows_language is None:
        return {}
    language, _, region = windows_language.partition("-")
    return {"LC_ALL": f"{language}_{region}.UTF-8" if region else f"{language}.UTF-8"}


def windows_path(path):
    """The path under which Windows programs see a Linux file (drive Z: is /)."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


# Wine's own tools, which always say why they fail.
_OWN_TOOLS = ("reg", "wineboot")


def _said(done):
    return b" ".join(part.strip() for part in (done.stdout, done.stderr)
                     if part.strip()).decode(errors="replace")


def _not_started(done):
    said = _said(done)
    return not said or "could not be started" in said


def _wine_version():
    return subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout.strip()


def _ensure_template():
    """Creates the template prefix when it is missing or was made by another Wine."""
    marker = TEMPLATE / "e2e-template-of"
    version = f"{_wine_version()}\n{_TEMPLATE_RECIPE}"
    if marker.is_file() and marker.read_text() == version:
        return
    shutil.rmtree(TEMPLATE, ignore_errors=True)
    TEMPLATE.mkdir(parents=True)
    env = wine_environment(TEMPLATE)
    subprocess.run(["wineboot", "-i"], env=env, check=True, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    WinePrefix(TEMPLATE).reg_import(r"HKCU\Software\Wine\Fonts\Replacements", {
        face: reg_file.RegValue("REG_SZ", family) for face, family in _FONT_REPLACEMENTS.items()})
    # Stopping the server writes the registry files out; a copy needs them complete.
    subprocess.run(["wineserver", "-k"], env=env, check=False)
    subprocess.run(["wineserver", "-w"], env=env, check=False)
    if not (TEMPLATE / "user.reg").is_file():
        raise RuntimeError(f"wineboot left no registry in {TEMPLATE}")
    marker.write_text(version)


def _link_or_copy(source, target):
    if Path(source).suffix.lower() in _SHARED_SUFFIXES:
        os.link(source, target)
    else:
        shutil.copy2(source, target)


class Program:
    """A Windows program started with `wine`; its pid is the Linux pid of the Windows process."""

    def __init__(self, popen, name):
        self._popen = popen
        self.name = name

    @property
    def pid(self):
        return self._popen.pid

    def is_running(self):
        return self._popen.poll() is None

    def state(self):
        """"still runs" or "ended with exit code N", for a failed wait to say."""
        code = self._popen.poll()
        return "still runs" if code is None else f"ended with exit code {code}"

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """Waits for the program to end by itself and returns its exit code."""
        wait_until(lambda: not self.is_running(), f"{self.name} to end", timeout)
        return self._popen.returncode

    def end(self):
        """Ends the program if it still runs (SIGTERM, then SIGKILL)."""
        if not self.is_running():
            return
        self._popen.terminate()
        try:
            self._popen.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self._popen.kill()
            self._popen.wait()


class WinePrefix:
    def __init__(self, path):
        self.path = Path(path)
        self.env = wine_environment(self.path)
        self.logs = self.path / "logs"
        self._programs = []

    @classmethod
    def fresh(cls, name, dpi=96):
        """A new prefix under build/e2e/prefixes/<name>, its wineserver running, at `dpi`."""
        _ensure_template()
        path = E2E_BUILD / "prefixes" / name
        if path.exists():
            subprocess.run(["wineserver", "-k"], env=wine_environment(path), check=False,
                           stderr=subprocess.DEVNULL)
            shutil.rmtree(path)
        shutil.copytree(TEMPLATE, path, symlinks=True, copy_function=_link_or_copy)
        prefix = cls(path)
        prefix.logs.mkdir()
        subprocess.run(["wineserver", "-p"], env=prefix.env, check=True, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        prefix.wait_for_server()
        # The first program of a new server session boots the prefix (its services and
        # desktop) on the way; a test's first command raced that boot now and then and
        # could not be started. Booting first, and waiting for it, leaves no race.
        prefix.run("wineboot")
        prefix.set_dpi(dpi)
        return prefix

    def wait_for_server(self):
        """Waits until the prefix's wineserver listens. A program started before then
        starts a server of its own, which races the first for the prefix."""
        found = self.path.stat()
        pattern = f"wine-*/server-{found.st_dev:x}-{found.st_ino:x}/socket"
        roots = {Path(tempfile.gettempdir()), Path("/tmp")}
        wait_until(lambda: any(any(root.glob(pattern)) for root in roots),
                   f"the wineserver of {self.path.name} to listen")

    @property
    def drive_c(self):
        return self.path / "drive_c"

    def close(self):
        """Ends every program of this prefix and its wineserver; the files stay for a look."""
        for program in self._programs:
            program.end()
        subprocess.run(["wineserver", "-k"], env=self.env, check=False, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], env=self.env, check=False)

    # Programs

    def start(self, exe, *args, env=None, windows_language=None):
        """Starts `wine exe args...` in the background; output goes to logs/<exe>.log.
        windows_language ("de-DE", "ja-JP"): the Windows locale and UI language the
        program runs under; None: the session's."""
        name = Path(exe).name
        log = open(self.logs / f"{Path(exe).stem}.log", "ab")
        with log:
            popen = subprocess.Popen(["wine", str(exe), *map(str, args)],
                                     env={**self.env, **language_environment(windows_language),
                                          **(env or {})},
                                     stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        program = Program(popen, name)
        self._programs.append(program)
        return program

    def run(self, *args, check=True):
        """Runs `wine args...` to its end and returns the CompletedProcess (output as bytes).
        Output goes through files, not pipes: Wine's services started on the way inherit
        the descriptors and keep a pipe open long after the command has ended.

        Wine's own tools (`reg`, and `wineboot` as a new prefix's first program) now and
        then are not started at all: exit code 1 with no word of their own, or start.exe's
        "could not be started" in their place (about once in several hundred runs, with
        no cause found). They say why they fail, so such a run did nothing; it is said on
        stderr and run once more."""
        done = self._run_once(args)
        if args and args[0] in _OWN_TOOLS and done.returncode and _not_started(done):
            print(f"\n  wine {' '.join(map(str, args))}: not started "
                  f"({done.returncode}: {_said(done) or 'nothing said'}); running it again",
                  file=sys.stderr)
            done = self._run_once(args)
        if check and done.returncode:
            raise RuntimeError(f"wine {' '.join(map(str, args))} failed with exit code "
                               f"{done.returncode}: {_said(done)}")
        return done

    def _run_once(self, args):
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            done = subprocess.run(["wine", *map(str, args)], env=self.env, stdin=subprocess.DEVNULL,
                                  stdout=out, stderr=err)
            out.seek(0)
            err.seek(0)
            done.stdout, done.stderr = out.read(), err.read()
        return done

    # Registry, always through `wine reg`: the server writes its files only now and then.

    def reg_values(self, key):
        """{name: RegValue(type, data)} of the values under `key`; {} when the key is absent.
        The default value is under the name ''. REG_SZ data is str, REG_DWORD int."""
        with tempfile.TemporaryDirectory(dir=self.path) as scratch:
            export = Path(scratch) / "key.reg"
            if self.run("reg", "export", key, windows_path(export), "/y", check=False).returncode:
                return {}
            return reg_file.parse_key(export.read_text(encoding="utf-16"), key)

    def reg_query(self, key, name):
        """The data of one value, or None when the value or its key is absent."""
        value = self.reg_values(key).get(name)
        return None if value is None else value.data

    def reg_set(self, key, name, data, reg_type="REG_SZ"):
        """Writes one value (creating the key); name None writes the key's default value."""
        target = ["/ve"] if name is None else ["/v", name]
        self.run("reg", "add", key, *target, "/t", reg_type, "/d", data, "/f")

    def reg_import(self, key, values):
        """Writes many values under `key` in one `reg import`; values is {name: RegValue}
        (see reg_file.format_key). Much faster than a `reg add` per value."""
        with tempfile.TemporaryDirectory(dir=self.path) as scratch:
            source = Path(scratch) / "import.reg"
            source.write_text(reg_file.format_key(key, values), encoding="utf-16")
            self.run("reg", "import", windows_path(source))

    def reg_delete(self, key, name=None):
        """Deletes one value, or the whole key when name is None. True when it existed."""
        target = [] if name is None else ["/v", name]
        return self.run("reg", "delete", key, *target, "/f", check=False).returncode == 0

    # Screen

    def set_dpi(self, dpi):
        """Sets the screen DPI (96 = 100 %, 144 = 150 %). Wine reads it when a program
        starts, so it applies to programs started afterwards; no restart is needed."""
        self.reg_set(_DESKTOP_KEY, "LogPixels", dpi, "REG_DWORD")

    def dpi(self):
        return self.reg_query(_DESKTOP_KEY, "LogPixels") or 96
