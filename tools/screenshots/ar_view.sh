#!/usr/bin/env bash
# Screenshots of the AR view in the window: a book of the AR pack on its marker, at its menu page
# and at a section page, drawn over the still camera picture of the scripted AR engine; then the
# augmented marker and the 3D object of vilmora-ar-shots' own sample game. The real program runs
# in its window (under a virtual X server when xvfb-run is there, else on Qt's offscreen platform)
# on a fresh data folder holding the unpacked AR pack, with every server address on a closed port.
# Usage: tools/screenshots/ar_view.sh [BUILD [OUT]]; prints the folder of the PNG files.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$(mktemp -d "${TMPDIR:-/tmp}/vilmora-ar-shots-XXXXXX")}
mkdir -p "$out"
out=$(cd "$out" && pwd)
app_bin=$(find "$build" -maxdepth 3 -type f -name vilmora -perm -u+x -print -quit)
[[ -n "$app_bin" ]] || { echo "ar shots: build vilmora first" >&2; exit 1; }
run=()
if command -v xvfb-run >/dev/null; then run=(xvfb-run -a); else export QT_QPA_PLATFORM=offscreen; fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vilmora-ar-shots-run-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/cache"
cp -R "$root/webplatform/content/os33arbooks" "$work/data/os33arbooks"

# Free exploration opens the AR panel with the pack's books; the scripted engine then reports the
# cork oak's marker in view, far enough ahead for its whole page to show.
cat >"$work/book.script" <<SCRIPT
waitfor bt_avisovoltar shown 10
tap bt_avisovoltar
frames 5
tap bt_modolivre
waitfor modolivre_panel shown 5
tap bt_ar
waitfor bt_avisoARcenaOK shown 5
tap bt_avisoARcenaOK
waitfor ar_cena_panel shown 5
frames 10
target ImageTarget_sobreiro tracked 0 0 -0.47
frames 10
screenshot $out/book-menu.png
tap "ARContainer_sobreiro/Button_Planta/Button Layer"
frames 10
screenshot $out/book-section.png
SCRIPT
closed=https://127.0.0.1:1/
"${run[@]}" "$app_bin" --data-dir "$work/data" --cache-dir "$work/cache" --assets-dir "$root/assets" \
  --api "$closed" --storage "$closed" --web "$closed" --ar-engine fake --script "$work/book.script" >"$work/book.log" 2>&1 ||
  { cat "$work/book.log" >&2; exit 1; }

shots_bin=$(find "$build" -maxdepth 3 -type f -name vilmora-ar-shots -perm -u+x -print -quit)
if [[ -n "$shots_bin" ]]; then
  "${run[@]}" "$shots_bin" --assets-dir "$root/assets" --data-dir "$work/shots-data" --out "$out" >"$work/shots.log" 2>&1 ||
    { cat "$work/shots.log" >&2; exit 1; }
fi
echo "$out"
