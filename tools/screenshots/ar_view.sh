#!/usr/bin/env bash
# Screenshots of the AR view in the window: a book of the AR pack on its marker, at its menu page
# and at a section page, drawn over the still camera picture of the scripted AR engine, on a fresh
# data folder holding the unpacked AR pack with every server address on a closed port; then the
# augmented marker (found, and a mask tapped) and the 3D object of the stand-in's game 3, downloaded
# from it. The real program runs in its window (under a virtual X server when xvfb-run is there,
# else on Qt's offscreen platform).
# Usage: tools/screenshots/ar_view.sh [BUILD [OUT]]; prints the folder of the PNG files.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/lib/tour_steps.sh"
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
$(tour_free_ar)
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

# Game 3 of the stand-in carries an augmented marker and a 3D object: the app downloads it from a
# vilmora-platform of this run (its certificates pinned), plays to its AR question and opens the
# AR panel there; the scripted engine reports each marker in view in turn.
platform_bin=$build/vilmora-platform
[[ -x "$platform_bin" ]] || { echo "ar shots: build vilmora-platform first" >&2; exit 1; }
mkdir -p "$work/platform" "$work/game-data" "$work/game-cache"
cp -R "$root/assets" "$work/assets"
"$platform_bin" --data-dir "$work/platform" --export-certs "$work/assets" >/dev/null
"$platform_bin" --port 0 --data-dir "$work/platform" --content "$root/webplatform/content" >"$work/platform.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
base=""
for _ in $(seq 1 300); do
  base=$(grep -m1 -o 'listening on https://localhost:[0-9]*/' "$work/platform.log" 2>/dev/null | sed 's/^listening on //' || true)
  [[ -n "$base" ]] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/platform.log" >&2; exit 1; }
  sleep 0.1
done
[[ -n "$base" ]] || { echo "ar shots: vilmora-platform did not start" >&2; exit 1; }

cat >"$work/game.script" <<SCRIPT
$(tour_past_warning 10)
$(tour_game_list)
$(tour_download 3)
tap content_listaA/jogo_3/btplay
waitfor jogo_panel/panel_slide2 shown 5
wait 0.3
tap bt_sensorNao
waitfor intro_quiz shown 5
wait 1.1
tap go_objvazio_intro/bt_continuar
waitfor panel3 shown 5
wait 0.3
tap bt_ar_footer
waitfor bt_avisoARcenaOK shown 5
tap bt_avisoARcenaOK
waitfor ar_cena_panel shown 5
frames 10
target ImageTarget_marinha tracked 0 0 -0.63
frames 5
screenshot $out/augmented-marker-found.png
tap ImageTarget_marinha/UI_Canvas/ButtonMask_0
frames 10
screenshot $out/augmented-marker.png
target ImageTarget_marinha lost
target ImageTarget_piramide tracked -0.3 -2.6 -9
frames 20
screenshot $out/object3d.png
SCRIPT
"${run[@]}" "$app_bin" --data-dir "$work/game-data" --cache-dir "$work/game-cache" --assets-dir "$work/assets" \
  --api "${base}api/" --storage "${base}storage/" --web "${base%/}" --ar-engine fake --script "$work/game.script" \
  >"$work/game.log" 2>&1 || { cat "$work/game.log" >&2; exit 1; }
echo "$out"
