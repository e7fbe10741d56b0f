#!/usr/bin/python3
"""Writes the package manifests of one release from its files' SHA-256:
a winget manifest set (version, installer, default locale) for the installer and a
scoop manifest for the portable zip."""
import argparse
import hashlib
import json
from pathlib import Path

PACKAGE_ID = "Vexmira.Vexmira"
MANIFEST_VERSION = "1.6.0"
LOCALE = "en-US"
HOMEPAGE = "https://www.vexmira.com"


def sha256(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest().upper()


def yaml_text(fields):
    """Block YAML of strings, numbers, lists and mappings; every string quoted."""
    def scalar(value):
        return json.dumps(value) if isinstance(value, str) else str(value)

    def mapping(items, indent, first_prefix=None):
        lines = []
        for key, value in items.items():
            prefix = first_prefix if first_prefix is not None and not lines else indent
            if isinstance(value, list):
                lines.append(f"{prefix}{key}:")
                for item in value:
                    if isinstance(item, dict):
                        lines.extend(mapping(item, indent + "  ", indent + "- "))
                    else:
                        lines.append(f"{indent}- {scalar(item)}")
            elif isinstance(value, dict):
                lines.append(f"{prefix}{key}:")
                lines.extend(mapping(value, indent + "  "))
            else:
                lines.append(f"{prefix}{key}: {scalar(value)}")
        return lines

    return "\n".join(mapping(fields, "")) + "\n"


def winget(args, out):
    folder = out / "winget" / PACKAGE_ID / args.version
    folder.mkdir(parents=True, exist_ok=True)
    common = {"PackageIdentifier": PACKAGE_ID, "PackageVersion": args.version}
    setup = Path(args.setup)
    manifests = {
        f"{PACKAGE_ID}.yaml": {**common, "DefaultLocale": LOCALE, "ManifestType": "version",
                               "ManifestVersion": MANIFEST_VERSION},
        f"{PACKAGE_ID}.installer.yaml": {
            **common,
            "InstallerType": "nullsoft",
            "InstallModes": ["interactive", "silent", "silentWithProgress"],
            "UpgradeBehavior": "install",
            # One setup for both scopes: /ALLUSERS makes it machine-wide, with rights.
            "Installers": [{
                "Architecture": "x64",
                "Scope": "user",
                "InstallerUrl": f"{args.download_base}/{setup.name}",
                "InstallerSha256": sha256(setup),
                "InstallerSwitches": {"Silent": "/S", "SilentWithProgress": "/S"},
            }, {
                "Architecture": "x64",
                "Scope": "machine",
                "InstallerUrl": f"{args.download_base}/{setup.name}",
                "InstallerSha256": sha256(setup),
                "InstallerSwitches": {"Silent": "/S /ALLUSERS", "SilentWithProgress": "/S /ALLUSERS",
                                      "Interactive": "/ALLUSERS"},
                "ElevationRequirement": "elevationRequired",
            }],
            "ManifestType": "installer",
            "ManifestVersion": MANIFEST_VERSION,
        },
        f"{PACKAGE_ID}.locale.{LOCALE}.yaml": {
            **common,
            "PackageLocale": LOCALE,
            "Publisher": args.publisher,
            "PackageName": "Vexmira",
            "PackageUrl": HOMEPAGE,
            "License": "Proprietary",
            "Copyright": args.copyright,
            "ShortDescription": args.description,
            "Moniker": "vexmira",
            "ManifestType": "defaultLocale",
            "ManifestVersion": MANIFEST_VERSION,
        },
    }
    for name, fields in manifests.items():
        (folder / name).write_text(yaml_text(fields), encoding="utf-8")


def scoop(args, out):
    folder = out / "scoop"
    folder.mkdir(parents=True, exist_ok=True)
    archive = Path(args.zip)
    manifest = {
        "version": args.version,
        "description": args.description,
        "homepage": HOMEPAGE,
        "license": "Proprietary",
        "architecture": {"64bit": {
            "url": f"{args.download_base}/{archive.name}",
            "hash": sha256(archive).lower(),
        }},
        "bin": "vexmira.exe",
        "shortcuts": [["vexmira.exe", "Vexmira"]],
        "notes": "Settings live under HKCU\\Software\\VB and VBA Program Settings\\vexmira.",
    }
    (folder / "vexmira.json").write_text(json.dumps(manifest, indent=4) + "\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("version", "setup", "zip", "publisher", "description", "copyright",
                   "download-base", "out"):
        parser.add_argument(f"--{option}", required=True)
    args = parser.parse_args()
    out = Path(args.out)
    winget(args, out)
    scoop(args, out)


if __name__ == "__main__":
    main()
