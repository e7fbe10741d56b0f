#!/usr/bin/env bash
# Builds the release artefacts into dist/ from the Windows build:
#   vexmira-<version>-setup.exe     per-user NSIS installer
#   vexmira-<version>-portable.zip  the executable, how to use it, and policy/
#   policy/                         the administrative templates, laid out as in
#                                   PolicyDefinitions (vexmira.admx, <language>/vexmira.adml)
#   winget/<id>/<version>/*.yaml, scoop/vexmira.json   package manifests
# Signs the executable and the installer when VEXMIRA_SIGN_CERT and
# VEXMIRA_SIGN_KEY are set (scripts/sign.sh). VEXMIRA_DOWNLOAD_BASE is the
# address the files will be published under, for the manifests.
set -euo pipefail
export VEXMIRA_ROOT="${VEXMIRA_ROOT:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$VEXMIRA_ROOT"

cmake --preset windows >/dev/null
cmake --build --preset windows -j2 --target vexmira >/dev/null

field() { sed -nE "s/^#define VEXMIRA_$1 \"?([^\"]*)\"?$/\1/p" res/version.h; }
version="$(field VERSION_MAJOR).$(field VERSION_MINOR).$(field VERSION_REVISION)"
stage="build/release"
rm -rf "$stage" dist/winget dist/scoop dist/policy dist/vexmira-*-setup.exe dist/vexmira-*-portable.zip
mkdir -p "$stage"

# The executable is signed before it is packed, so the installed one carries the signature.
cp dist/vexmira.exe "$stage/vexmira.exe"
scripts/sign.sh "$stage/vexmira.exe"
cp "$stage/vexmira.exe" dist/vexmira.exe  # what ships is what dist/ holds

setup="dist/vexmira-$version-setup.exe"
# -WX: a language that lacks one of our texts fails the build rather than showing English.
makensis -WX -V2 -DVERSION="$version" -DEXE="$PWD/$stage/vexmira.exe" -DICON="$PWD/res/vexmira.ico" \
  -DOUTFILE="$PWD/$setup" -DPRODUCT="$(field PRODUCT_NAME)" -DCOMPANY="$(field COMPANY)" \
  -DCOPYRIGHT="$(field COPYRIGHT)" installer/vexmira.nsi
scripts/sign.sh "$setup"

zip_file="dist/vexmira-$version-portable.zip"
sed "s/@VERSION@/$version/g" installer/portable.txt | sed 's/$/\r/' > "$stage/README.txt"
cp -r policy "$stage/policy"
(cd "$stage" && rm -f portable.zip &&
  zip -q -9 -X portable.zip vexmira.exe README.txt policy/vexmira.admx policy/*/vexmira.adml)
mv "$stage/portable.zip" "$zip_file"
cp -r policy dist/policy

/usr/bin/python3 scripts/manifests.py --version "$version" --setup "$setup" --zip "$zip_file" \
  --publisher "$(field COMPANY)" --description "$(field DESCRIPTION)" \
  --copyright "$(field COPYRIGHT)" \
  --download-base "${VEXMIRA_DOWNLOAD_BASE:-https://download.invalid/vexmira/v$version}" --out dist

echo "release $version:"
for f in "$setup" "$zip_file"; do
  printf '  %-40s %7d bytes  sha256 %s\n' "$f" "$(stat -c %s "$f")" "$(sha256sum "$f" | cut -d' ' -f1)"
done
