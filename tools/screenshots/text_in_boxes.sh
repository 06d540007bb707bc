#!/usr/bin/env bash
# Screenshots of the screens with the most text, to look at how it sits in its boxes: the main menu,
# the credits (Portuguese and English) and the game list, taken by the real program in its window
# (under a virtual X server) against the stand-in platform on a loopback port.
# Usage: tools/screenshots/text_in_boxes.sh [BUILD [OUT]]; prints the folder of the PNG files.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$(mktemp -d "${TMPDIR:-/tmp}/vilmora-shots-XXXXXX")}
mkdir -p "$out"
app_bin=$(find "$build" -maxdepth 3 -type f -name vilmora -perm -u+x -print -quit)
platform_bin=$(find "$build" -maxdepth 3 -type f -name vilmora-platform -perm -u+x -print -quit)
[[ -n "$app_bin" && -n "$platform_bin" ]] || { echo "shots: build vilmora and vilmora-platform first" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vilmora-shots-run-XXXXXX")
. "$root/tools/lib/platform_session.sh"
trap 'platform_session_stop' EXIT
platform_session_open "$platform_bin" "$root/assets" "$work"
platform_session_serve --content "$root/webplatform/content"

cat >"$work/shots.script" <<SCRIPT
waitfor bt_avisovoltar shown 10
tap bt_avisovoltar
waitfor bt_f shown 10
tap bt_f
waitfor bt_novojogo shown 10
frames 20
screenshot $out/menu-pt.png
tap bt_creditos
waitfor creditos_panel shown 5
frames 20
screenshot $out/creditos-pt.png
tap creditos_panel/header/bt_voltar
tap bt_en
frames 10
tap bt_creditos
waitfor creditos_panel shown 5
frames 20
screenshot $out/creditos-en.png
tap creditos_panel/header/bt_voltar
tap bt_pt
frames 10
tap bt_novojogo
frames 2
waitfor window_panel hidden 20
frames 30
screenshot $out/lista-de-jogos.png
quit
SCRIPT
platform_session_window "$app_bin" --script "$work/shots.script" >"$work/app.log" 2>&1 \
  || { echo "shots: the script failed (see $work/app.log)" >&2; exit 1; }
rm -rf "$work"
echo "$out"
