#!/bin/sh
# Screenshots of the map in the window (under Xvfb when there is no display), against the stand-in
# platform and its tiles: free exploration near game 1's markers in Portuguese and English, after a
# walk along the canals, and the map of game 1 opened with the game footer's map button.
#
#   tools/screens/mapa_screenshots.sh [OUTDIR]     (default: build/screenshots/mapa; needs a build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-$root/build}
out=${1:-$build/screenshots/mapa}
mkdir -p "$out"
out=$(cd "$out" && pwd)
. "$root/tools/lib/platform_session.sh"
. "$root/tools/lib/tour_steps.sh"
platform_session_scratch mapa-shots
work=$platform_session_tmp
platform_session_open "$build/vilmora-platform" "$build/assets" "$work"
platform_session_serve

# Installs game 1, explores near the Central Canal (four of its five markers lie within 0.5 km; the
# old railway station does not), walks east towards the station, then plays game 1 up to its first
# directions and opens its map.
cat >"$work/tour.txt" <<SCRIPT
$(tour_past_warning)
tap bt_modolivre
waitfor modolivre_panel shown 5
wait 0.5
screenshot $out/01-modo-livre-sem-jogos.png
tap modolivre_panel/header/bt_voltar
$(tour_game_list)
$(tour_download 1)
tap jogo_panel/header/bt_voltar
waitfor menugeral_panel shown 5
tap bt_modolivre
waitfor modolivre_panel shown 5
location 40.64106 -8.65359
wait 3
screenshot $out/02-modo-livre-pt.png
dump $out/02-modo-livre-pt.json
tap modolivre_panel/header/bt_voltar
tap bt_en
tap bt_modolivre
location 40.64150 -8.64600
wait 3
screenshot $out/03-modo-livre-en-a-caminho.png
tap modolivre_panel/header/bt_voltar
tap bt_pt
$(tour_game_list)
$(tour_first_directions 1)
tap bt_mapa
location 40.64106 -8.65000
wait 3
screenshot $out/04-mapa-em-jogo.png
dump $out/04-mapa-em-jogo.json
tap bt_mapa
wait 0.3
screenshot $out/05-mapa-fechado.png
SCRIPT

platform_session_window "$build/vilmora" --script "$work/tour.txt" --tiles "$platform_base/tiles/{z}/{x}/{y}.png" \
    >"$work/out.txt" 2>&1 || { grep -v '\[info\]' "$work/out.txt" >&2; exit 1; }
ls "$out"/*.png
