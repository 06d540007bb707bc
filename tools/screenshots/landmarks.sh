#!/usr/bin/env bash
# Screenshots in the window of the seven landmark presentations, each placed by the dispatcher as
# its "raedu" question does and drawn over the scripted AR engine's still camera picture of its
# marker (build/tools/landmarkshots/vilmora-landmark-shots), under a virtual X server when xvfb-run
# is there, else on Qt's offscreen platform.
# Usage: tools/screenshots/landmarks.sh [BUILD [OUT]]; prints the PNG files, one a line.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$(mktemp -d "${TMPDIR:-/tmp}/vilmora-landmark-shots-XXXXXX")}
mkdir -p "$out"
shots_bin=$(find "$build" -maxdepth 3 -type f -name vilmora-landmark-shots -perm -u+x -print -quit)
[[ -n "$shots_bin" ]] || { echo "landmark shots: build vilmora-landmark-shots first" >&2; exit 1; }
run=()
if command -v xvfb-run >/dev/null; then run=(xvfb-run -a); else export QT_QPA_PLATFORM=offscreen; fi
work=$(mktemp -d "${TMPDIR:-/tmp}/vilmora-landmark-shots-run-XXXXXX")
trap 'rm -rf "$work"' EXIT
"${run[@]}" "$shots_bin" --assets-dir "$root/assets" --data-dir "$work/data" --out "$out" 2>"$work/log" ||
  { cat "$work/log" >&2; exit 1; }
