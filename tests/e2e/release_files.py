"""The release artefacts of dist/ (made by scripts/release.sh) and where the setup
puts things in a Wine prefix."""
import re
import subprocess
from pathlib import Path

from harness import ROOT

DIST = ROOT / "dist"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vexmira"
MACHINE_UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vexmira"
# The setup's exit code for /ALLUSERS without administrator rights (ERROR_ELEVATION_REQUIRED).
ELEVATION_REQUIRED = 740
RUN_VALUE = "Vexmira"
RUN_KEYS = [r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run",
            r"HKLM\Software\Microsoft\Windows\CurrentVersion\Run",
            r"HKLM\Software\Microsoft\Windows\CurrentVersion\Run-"]


def version():
    text = (ROOT / "res" / "version.h").read_text()
    parts = [re.search(rf"#define VEXMIRA_VERSION_{p} (\d+)", text).group(1)
             for p in ("MAJOR", "MINOR", "REVISION")]
    return ".".join(parts)


def version_field(name):
    return re.search(rf'#define VEXMIRA_{name} "([^"]*)"',
                     (ROOT / "res" / "version.h").read_text()).group(1)


def artefact(kind):
    """dist/vexmira-<version>-<kind>; kind is "setup.exe" or "portable.zip"."""
    path = DIST / f"vexmira-{version()}-{kind}"
    if not path.is_file():
        raise FileNotFoundError(f"{path} is missing: run scripts/release.sh first")
    return path


def user_folder(prefix):
    """The prefix's folder of the Windows user (C:\\users\\<name>)."""
    users = [p for p in (prefix.drive_c / "users").iterdir() if p.name != "Public"]
    return users[0]


def install_folder(prefix):
    return user_folder(prefix) / "AppData" / "Local" / "Programs" / "Vexmira"


def machine_folder(prefix):
    return prefix.drive_c / "Program Files" / "Vexmira"


def machine_shortcut(prefix):
    """The Start menu entry of every user."""
    return (prefix.drive_c / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / "Programs" /
            "Vexmira.lnk")


def drive_c_path(prefix, path):
    """The path under which Windows programs of the prefix see a file of its drive C:."""
    return "C:\\" + str(Path(path).relative_to(prefix.drive_c)).replace("/", "\\")


def exit_code_batch(prefix, program, *args):
    """Writes a batch file of the prefix's drive C: that runs `program` (a file on C:) to
    its end and prints "exit code N"; answers the file's path for `wine cmd /c`. Wine
    hands Linux only the low byte of an exit code (740 arrives as 228); cmd sees it whole."""
    batch = prefix.drive_c / "exit-code.bat"
    command = " ".join([drive_c_path(prefix, program), *args])
    batch.write_text(f'@start "" /wait {command}\r\n@echo exit code %errorlevel%\r\n')
    return drive_c_path(prefix, batch)


def printed_exit_code(output):
    """The exit code an exit_code_batch printed, from its bytes of output."""
    return int(re.search(rb"exit code (-?\d+)", output).group(1))


def build_setup(out, *defines):
    """Builds installer/vexmira.nsi as scripts/release.sh does, with extra makensis
    defines ("NAME=value"), into `out`."""
    subprocess.run(["makensis", "-V2", f"-DVERSION={version()}", f"-DEXE={DIST / 'vexmira.exe'}",
                    f"-DICON={ROOT / 'res' / 'vexmira.ico'}", f"-DOUTFILE={out}",
                    f"-DPRODUCT={version_field('PRODUCT_NAME')}",
                    f"-DCOMPANY={version_field('COMPANY')}",
                    f"-DCOPYRIGHT={version_field('COPYRIGHT')}", *(f"-D{d}" for d in defines),
                    str(ROOT / "installer" / "vexmira.nsi")], check=True, capture_output=True)


def shortcut(prefix):
    return (user_folder(prefix) / "AppData" / "Roaming" / "Microsoft" / "Windows" /
            "Start Menu" / "Programs" / "Vexmira.lnk")


def split_command(command):
    """A stored command line split as Windows splits a simple one: a quoted program
    and blank-separated arguments."""
    match = re.fullmatch(r'"([^"]+)"\s*(.*)', command)
    return [match.group(1), *match.group(2).split()]
