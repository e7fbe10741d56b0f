#!/usr/bin/env bash
# Installs, with apt, whatever of the build and test tools this machine lacks.
set -euo pipefail

packages=(
  cmake ninja-build g++ googletest python3
  clang libclang-rt-14-dev  # the fuzz tree: clang and its libFuzzer runtime
  g++-mingw-w64-x86-64-posix
  wine wine64
  xvfb xdotool x11-utils imagemagick xclip
  nsis zip osslsigncode openssl python3-yaml  # the release files and their tests
  python3-xlib  # the e2e harness waits for Wine to answer a ping
  nlohmann-json3-dev  # the fuzz tree checks our JSON reader against it (header-only)
  libxml2-utils  # xmllint, for the policy templates
  fonts-motoya-l-cedar  # Japanese glyphs in the e2e prefixes (the smallest Japanese font, 2 MB)
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# With recommends: Wine needs them for its fonts (the window layouts under test) and X extensions.
$sudo apt-get install -y -qq "${missing[@]}" >/dev/null
