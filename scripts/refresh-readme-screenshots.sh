#!/usr/bin/env bash
# Copies the screenshots the README shows from the last ./test (build/screenshots,
# or the folder given as $1) into docs/screenshots/, so the guide shows the program
# as it looks now. Copies nothing unless every one of them is there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
from="${1:-$root/build/screenshots}"
to="$root/docs/screenshots"

# Each is named as the e2e test that takes it names it.
shots=(
  configuration-window-96dpi.png
  tray-menu.png
  search-window-light.png
  search-window-theme-dark.png
  engines-window-96.png
  engine-edit-window-96.png
  suggestions-web.png
)

missing=()
for shot in "${shots[@]}"; do
  [[ -s "$from/$shot" ]] || missing+=("$shot")
done
if ((${#missing[@]})); then
  echo "not in $from (run ./test first): ${missing[*]}" >&2
  exit 1
fi

mkdir -p "$to"
for shot in "${shots[@]}"; do
  cp "$from/$shot" "$to/$shot"
done
echo "copied ${#shots[@]} screenshots into docs/screenshots/"
