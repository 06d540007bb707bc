#!/usr/bin/env bash
# Screenshots of the administration console: its menu, the results list (a sent and an unsent
# result), the result viewer, the send confirmation and the sensor logs list, taken by the real
# program in its window (under a virtual X server) against the stand-in platform, with the files
# placed in the data folder first.
# Usage: tools/screenshots/admin_console.sh [BUILD [OUT]]; prints the folder of the PNG files.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=$(mkdir -p "${2:-$build/screenshots/admin}" && cd "${2:-$build/screenshots/admin}" && pwd)
app_bin=$(find "$build" -maxdepth 3 -type f -name vilmora -perm -u+x -print -quit)
platform_bin=$(find "$build" -maxdepth 3 -type f -name vilmora-platform -perm -u+x -print -quit)
[[ -n "$app_bin" && -n "$platform_bin" ]] || { echo "shots: build vilmora and vilmora-platform first" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vilmora-shots-run-XXXXXX")
cp -R "$root/assets" "$work/assets"
"$platform_bin" --data-dir "$work/platform" --export-certs "$work/assets" >/dev/null
"$platform_bin" --port 0 --data-dir "$work/platform" --content "$root/webplatform/content" >"$work/platform.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
base=""
for _ in $(seq 1 300); do
  base=$(grep -m1 -o 'listening on https://localhost:[0-9]*/' "$work/platform.log" 2>/dev/null | sed 's/^listening on //' || true)
  [[ -n "$base" ]] && break
  sleep 0.1
done
[[ -n "$base" ]] || { echo "shots: the platform did not start (see $work/platform.log)" >&2; exit 1; }

fixtures=$root/tests/e2e_server/scripts/admin_console.fixtures
mkdir -p "$work/data/historial" "$work/data/sensordata" "$work/data/os33arbooks"
printf '{"info":[]}' >"$work/data/os33arbooks/InitialInfo.json"
cp "$fixtures/resultado.json" "$work/data/historial/202603151030.json"
sed 's/"enviado":false/"enviado":true/' "$fixtures/resultado.json" >"$work/data/historial/202603161415.json"
cp "$fixtures/sensores.json" "$work/data/sensordata/202603151030.json"
cp "$fixtures/sensores.json" "$work/data/sensordata/202603161415.json"

cat >"$work/shots.script" <<SCRIPT
waitfor bt_avisovoltar shown 10
tap bt_avisovoltar
waitfor bt_creditos shown 10
tap bt_creditos
tap adminbt
tap adminbt
tap adminbt
tap adminbt
tap adminbt
tap adminbt
tap adminbt
tap creditos_panel/header/bt_voltar
tap bt_admin
waitfor admin_panel/panel_0 shown 5
frames 20
screenshot $out/admin-menu.png
tap btpanel1
waitfor content_lista/202603151030 shown 5
frames 20
screenshot $out/admin-resultados.png
tap content_lista/202603151030/bt_ver
frames 20
screenshot $out/admin-historico.png
tap btFechar
tap content_lista/202603151030/bt_enviar
frames 20
screenshot $out/admin-confirmacao.png
tap btCancelar
tap bt_sair_de_estatistica
tap btpanel2
waitfor content_lista2/202603151030 shown 5
frames 20
screenshot $out/admin-sensores.png
quit
SCRIPT
xvfb-run -a "$app_bin" --script "$work/shots.script" --data-dir "$work/data" --cache-dir "$work/cache" \
  --assets-dir "$work/assets" --api "${base}api/" --storage "${base}storage/" --web "${base%/}" >"$work/app.log" 2>&1 \
  || { echo "shots: the script failed (see $work/app.log)" >&2; exit 1; }
rm -rf "$work"
echo "$out"
