"""The release files of dist/: the version information in the executable as Windows
reads it, the portable zip, the package manifests against the files they describe,
signatures with a throwaway certificate, and the size limits."""
import hashlib
import json
import os
import shutil
import subprocess
import tempfile
import unittest
import zipfile
from pathlib import Path

import yaml

from harness import TOOLS, VEXMIRA_EXE, E2ETestCase, windows_path
from release_files import DIST, artefact, version, version_field

ROOT = DIST.parent
PACKAGE_ID = "Vexmira.Vexmira"
# The program speaks eight languages, whose string tables take about 180 KiB of it
# (60 KiB compressed).
MAX_SETUP = 480 * 1024
MAX_ZIP = 400 * 1024
# The administrative templates, as an administrator copies them into PolicyDefinitions.
# One ADML a language, each in the folder of its language tag.
POLICY_LANGUAGES = ["de-DE", "en-US", "es-ES", "fr-FR", "it-IT", "ja-JP", "pl-PL", "pt-BR"]
POLICY_TEMPLATES = ["policy/vexmira.admx",
                    *(f"policy/{language}/vexmira.adml" for language in POLICY_LANGUAGES)]


def sha256(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


class VersionInformationTest(E2ETestCase):
    def read_back(self, exe):
        out = self.prefix.logs / f"{Path(exe).stem}-version.txt"
        self.assertEqual(self.prefix.run(TOOLS / "version_probe.exe", exe, windows_path(out),
                                         check=False).returncode, 0)
        return dict(line.split("=", 1) for line in out.read_text(encoding="utf-8").splitlines())

    def test_the_executable_and_the_setup_carry_the_one_version(self):
        info = self.read_back(VEXMIRA_EXE)
        self.assertEqual(info, {
            "FileVersionNumbers": version() + ".0",
            "FileVersion": version(),
            "ProductVersion": version(),
            "ProductName": version_field("PRODUCT_NAME"),
            "FileDescription": version_field("DESCRIPTION"),
            "CompanyName": version_field("COMPANY"),
            "LegalCopyright": version_field("COPYRIGHT"),
            "InternalName": "vexmira",
            "OriginalFilename": "vexmira.exe",
        })
        setup = self.read_back(artefact("setup.exe"))
        self.assertEqual(setup["ProductVersion"], version())
        self.assertEqual(setup["CompanyName"], version_field("COMPANY"))


class ReleaseFilesTest(unittest.TestCase):
    def test_the_portable_zip_holds_the_program_and_how_to_use_it(self):
        with zipfile.ZipFile(artefact("portable.zip")) as archive:
            self.assertEqual(sorted(archive.namelist()),
                             sorted(["README.txt", "vexmira.exe", *POLICY_TEMPLATES]))
            self.assertEqual(archive.read("vexmira.exe"), VEXMIRA_EXE.read_bytes())
            for name in POLICY_TEMPLATES:
                self.assertEqual(archive.read(name), (ROOT / name).read_bytes(), name)
            text = archive.read("README.txt").decode("ascii")
        self.assertIn(f"Vexmira {version()}", text)
        self.assertIn("--search", text)
        self.assertIn("\r\n", text)  # readable in Notepad

    def test_the_policy_templates_lie_beside_the_setup(self):
        for name in POLICY_TEMPLATES:
            self.assertEqual((DIST / name).read_bytes(), (ROOT / name).read_bytes(), name)

    def test_the_winget_manifests_describe_the_setup(self):
        folder = DIST / "winget" / PACKAGE_ID / version()
        manifests = {p.name: yaml.safe_load(p.read_text(encoding="utf-8"))
                     for p in folder.glob("*.yaml")}
        self.assertEqual(sorted(manifests), [f"{PACKAGE_ID}.installer.yaml",
                                             f"{PACKAGE_ID}.locale.en-US.yaml",
                                             f"{PACKAGE_ID}.yaml"])
        for name, manifest in manifests.items():
            self.assertEqual(manifest["PackageIdentifier"], PACKAGE_ID, name)
            self.assertEqual(manifest["PackageVersion"], version(), name)
        self.assertEqual(manifests[f"{PACKAGE_ID}.yaml"]["DefaultLocale"], "en-US")
        installer = manifests[f"{PACKAGE_ID}.installer.yaml"]
        self.assertEqual(installer["InstallerType"], "nullsoft")
        # One setup for both scopes; only the machine's switches ask for every user.
        entries = {entry["Scope"]: entry for entry in installer["Installers"]}
        self.assertEqual(sorted(entries), ["machine", "user"])
        self.assertEqual(entries["user"]["InstallerSwitches"],
                         {"Silent": "/S", "SilentWithProgress": "/S"})
        self.assertEqual(entries["machine"]["InstallerSwitches"],
                         {"Silent": "/S /ALLUSERS", "SilentWithProgress": "/S /ALLUSERS",
                          "Interactive": "/ALLUSERS"})
        self.assertEqual(entries["machine"]["ElevationRequirement"], "elevationRequired")
        self.assertNotIn("ElevationRequirement", entries["user"])
        setup = artefact("setup.exe")
        for scope, entry in entries.items():
            self.assertEqual(entry["Architecture"], "x64", scope)
            self.assertEqual(entry["InstallerSha256"], sha256(setup).upper(), scope)
            self.assertTrue(entry["InstallerUrl"].endswith("/" + setup.name), entry["InstallerUrl"])
        locale = manifests[f"{PACKAGE_ID}.locale.en-US.yaml"]
        self.assertEqual(locale["Publisher"], version_field("COMPANY"))
        self.assertEqual(locale["ShortDescription"], version_field("DESCRIPTION"))

    def test_the_scoop_manifest_describes_the_zip(self):
        manifest = json.loads((DIST / "scoop" / "vexmira.json").read_text(encoding="utf-8"))
        archive = artefact("portable.zip")
        self.assertEqual(manifest["version"], version())
        package = manifest["architecture"]["64bit"]
        self.assertEqual(package["hash"], sha256(archive))
        self.assertTrue(package["url"].endswith("/" + archive.name), package["url"])
        with zipfile.ZipFile(archive) as files:
            self.assertIn(manifest["bin"], files.namelist())

    def test_sizes(self):
        self.assertLessEqual(artefact("setup.exe").stat().st_size, MAX_SETUP)
        self.assertLessEqual(artefact("portable.zip").stat().st_size, MAX_ZIP)


class SigningTest(unittest.TestCase):
    """scripts/sign.sh with a self-signed certificate made for this test alone."""

    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp(prefix="vexmira-sign-"))
        self.addCleanup(shutil.rmtree, self.scratch)
        self.cert, self.key = self.scratch / "cert.pem", self.scratch / "key.pem"
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                        "-subj", "/CN=Vexmira test signing", "-keyout", self.key, "-out", self.cert],
                       check=True, capture_output=True)

    def sign(self, *files, with_certificate=True):
        env = dict(os.environ)
        env.pop("VEXMIRA_SIGN_CERT", None)
        env.pop("VEXMIRA_SIGN_KEY", None)
        if with_certificate:
            env.update(VEXMIRA_SIGN_CERT=str(self.cert), VEXMIRA_SIGN_KEY=str(self.key))
        return subprocess.run([ROOT / "scripts" / "sign.sh", *files], env=env, check=True,
                              capture_output=True, text=True).stdout

    def verify(self, path):
        return subprocess.run(["osslsigncode", "verify", "-CAfile", self.cert, "-in", path],
                              capture_output=True, text=True)

    def test_the_executable_and_the_setup_are_signed_and_verify(self):
        files = [self.scratch / "vexmira.exe", self.scratch / "setup.exe"]
        shutil.copy(VEXMIRA_EXE, files[0])
        shutil.copy(artefact("setup.exe"), files[1])
        for path in files:
            self.assertNotEqual(self.verify(path).returncode, 0, f"{path} signed already")
        self.sign(*files)
        for path in files:
            checked = self.verify(path)
            self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
            self.assertIn("Signature verification: ok", checked.stdout)
            self.assertIn("Vexmira test signing", checked.stdout)

    def test_without_a_certificate_the_files_stay_as_they_are(self):
        copy = self.scratch / "vexmira.exe"
        shutil.copy(VEXMIRA_EXE, copy)
        said = self.sign(copy, with_certificate=False)
        self.assertIn("unsigned", said)
        self.assertEqual(copy.read_bytes(), VEXMIRA_EXE.read_bytes())
