#!/usr/bin/env bash
# Screenshots of the AR view in the window with the OpenCV engine and a synthetic camera: a book of
# the AR pack on its marker at two frames as the marker moves, then the view once the marker has
# left it and the book is hidden; then, on a brick wall, the book on its marker and the view just
# after the marker has vanished from one frame to the next (a hand over it): no book where no marker
# is. vilmora-camera-sequence films the cork oak's marker (outofview: in view, out to the right,
# gone for a while, back; vanish: gone at once, back at once); the real program plays each as its
# camera in free exploration (under a virtual X server when xvfb-run is there, else on Qt's
# offscreen platform), on a fresh data folder holding the unpacked AR pack, with every server
# address on a closed port.
# Usage: tools/screenshots/ar_camera.sh [BUILD [OUT]]; prints the folder of the PNG files.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/lib/tour_steps.sh"
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$(mktemp -d "${TMPDIR:-/tmp}/vilmora-ar-camera-XXXXXX")}
mkdir -p "$out"
out=$(cd "$out" && pwd)
app_bin=$build/vilmora
sequence_bin=$build/vilmora-camera-sequence
for program in "$app_bin" "$sequence_bin"; do
  [[ -x "$program" ]] || { echo "ar camera shots: build $(basename "$program") first" >&2; exit 1; }
done
run=()
if command -v xvfb-run >/dev/null; then run=(xvfb-run -a); else export QT_QPA_PLATFORM=offscreen; fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vilmora-ar-camera-run-XXXXXX")
trap 'rm -rf "$work"' EXIT
# play MOTION: the app in free exploration with the OpenCV engine playing MOTION as its camera,
# running the script on standard input.
play() {
  rm -rf "$work/camera" "$work/data" "$work/cache"
  mkdir -p "$work/data" "$work/cache"
  cp -R "$root/webplatform/content/os33arbooks" "$work/data/os33arbooks"
  "$sequence_bin" --marker "$root/webplatform/content/os33arbooks/imagens/sobreiro_marcador.png" \
    --motion "$1" --frames 240 --out "$work/camera" >/dev/null
  rm -f "$work/camera/truth.jsonl"
  cat >"$work/camera.script"
  local closed=https://127.0.0.1:1/
  "${run[@]}" "$app_bin" --data-dir "$work/data" --cache-dir "$work/cache" --assets-dir "$root/assets" \
    --api "$closed" --storage "$closed" --web "$closed" --ar-engine opencv --camera "$work/camera" \
    --script "$work/camera.script" >"$work/camera.log" 2>&1 || { cat "$work/camera.log" >&2; exit 1; }
}

# The engine reads one camera picture a frame; the book shows once the tracker has found the
# marker, moves with it, and hides when the marker has gone out of view.
play outofview <<SCRIPT
$(tour_free_ar)
waitfor ar_cena_panel/ARCamera hidden 20
frames 4
screenshot $out/book-tracked-1.png
frames 20
screenshot $out/book-tracked-2.png
waitfor ar_cena_panel/ARCamera shown 20
frames 4
screenshot $out/marker-out-of-view.png
SCRIPT

# The marker vanishes at picture 72 of 240 and is away for 48: the book must go with it at once
# (the camera hint is back), not stay frozen where the marker was.
play vanish <<SCRIPT
$(tour_free_ar)
waitfor ar_cena_panel/ARCamera hidden 20
frames 30
screenshot $out/vanish-book-tracked.png
waitfor ar_cena_panel/ARCamera shown 20
frames 2
screenshot $out/vanish-marker-gone.png
SCRIPT
echo "$out"
