#!/bin/sh
# Window screenshots of what a player sees when results cannot reach the platform: a game started
# with the stand-in running and finished with it stopped (the results page's note that the results
# will be sent later), and the note over the launch warning after a damaged game list was rebuilt.
#
#   tools/screens/envio_adiado_screenshots.sh [OUTDIR]   (default: build/screenshots/envio; needs a build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-$root/build}
out=${1:-$build/screenshots/envio}
mkdir -p "$out"
out=$(cd "$out" && pwd)
scripts=$root/tests/e2e_server/scripts
. "$root/tools/lib/platform_session.sh"
platform_session_scratch envio-shots
work=$platform_session_tmp
platform_session_open "$build/vilmora-platform" "$build/assets" "$work"
platform_session_serve

# The game is downloaded and started online, then the stand-in goes.
platform_session_app "$build/vilmora" --headless --script "$scripts/stopped_play.txt" >"$work/online.txt" 2>&1
platform_session_stop
platform_session_closed
sed 's|^tap bt_continuar3$|screenshot '"$out"'/01-resultados-sem-rede-pt.png\ntap bt_continuar3|' \
    "$scripts/stopped_play_2.txt" >"$work/offline.txt"
platform_session_window "$build/vilmora" --script "$work/offline.txt" >"$work/offline-run.txt" 2>&1 ||
    { cat "$work/offline-run.txt"; exit 1; }

# A damaged list, rebuilt at the next launch.
printf '{"data":[{"id":1,' >"$work/data/listajogosprontos.json"
cat >"$work/lista.txt" <<SCRIPT
waitfor window_panel shown 5
wait 0.5
screenshot $out/02-lista-refeita-pt.png
tap window_panel/card/bt_voltar
quit
SCRIPT
platform_session_window "$build/vilmora" --script "$work/lista.txt" >"$work/lista-run.txt" 2>&1 ||
    { cat "$work/lista-run.txt"; exit 1; }
echo "screenshots in $out"
