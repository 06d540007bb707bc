#!/bin/sh
# Screenshots of the sensor pages in the window (under Xvfb when there is no display), against the
# stand-in platform and vilmora-sensor-sim: the device picker, page 11 with its five lights, the
# sensor values panel of a particle sensor in Portuguese with its information panel, and of a noise
# sensor in English; then the simulator is ended and the lost-link notice shown in each language.
#
#   tools/screens/sensores_screenshots.sh [OUTDIR]   (default: build/screenshots/sensores; needs a build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-$root/build}
out=${1:-$build/screenshots/sensores}
mkdir -p "$out"
out=$(cd "$out" && pwd)
platform=$build/vilmora-platform
[ -x "$platform" ] || platform=$build/webplatform/vilmora-platform
. "$root/tools/lib/platform_session.sh"
platform_session_scratch sensor-shots
work=$platform_session_tmp
platform_session_open "$platform" "$build/assets" "$work"
platform_session_serve

# Starts the simulator and plays a game from a fresh install: run KIND NAME LANGUAGE_BUTTON GAME PREFIX
run() {
    kind=$1 name=$2 lang=$3 game=$4 prefix=$5
    mkfifo "$work/sim-$kind"
    "$build/vilmora-sensor-sim" --kind "$kind" --rate 2 --name "$name" >"$work/sim-$kind" 2>/dev/null &
    sim=$!
    platform_session_also_stop $sim
    # The sensor goes away once the information panel has been taken.
    rm -f "$out/${prefix}4-informacao.png"
    ( while [ ! -f "$out/${prefix}4-informacao.png" ]; do sleep 0.1; done; kill "$sim" ) &
    platform_session_also_stop $!
    exec 4<"$work/sim-$kind"
    IFS= read -r terminal <&4
    rm -rf "$work/data" "$work/cache"
    mkdir -p "$work/data" "$work/cache"
    cat >"$work/tour-$kind.txt" <<SCRIPT
waitfor aviso_panel shown 5
tap bt_avisovoltar
waitfor window_confirm shown 5
tap bt_f
tap $lang
location 40.6405 -8.6538
tap bt_novojogo
waitfor jogo_panel shown 20
waitfor window_panel hidden 20
tap content_listaB/jogo_$game/btdowload
waitfor window_confirm shown 5
tap bt_v
waitfor content_listaA/jogo_$game shown 30
waitfor window_panel hidden 20
tap content_listaA/jogo_$game/btplay
waitfor jogo_panel/panel_slide2 shown 5
wait 0.3
tap bt_sensorSim
waitfor panel_sensores shown 5
wait 0.4
tap bt_bluetooth
waitfor janela_dispositivos shown 5
wait 0.2
screenshot $out/${prefix}1-dispositivos.png
tap dispositivo_1
wait 1.5
screenshot $out/${prefix}2-pagina11-luzes.png
tap bt_blue_continuar
wait 1.2
tap go_objvazio_intro/bt_continuar
waitfor panel3 shown 5
wait 2.5
tap bt_sensores_footer
wait 0.3
screenshot $out/${prefix}3-valores.png
tap bt_ver_informacao$( [ "$kind" = noise ] && echo 2 )
wait 0.3
screenshot $out/${prefix}4-informacao.png
tap bt_fechar_informacao
tap bt_sensores_footer
waitfor aviso_sensor shown 30
wait 0.2
screenshot $out/${prefix}5-ligacao-perdida.png
SCRIPT
    platform_session_window "$build/vilmora" --script "$work/tour-$kind.txt" --sensor-device "$terminal" \
        --sensor-name "$name" >"$work/out-$kind.txt" 2>&1 || { grep -v '\[info\]' "$work/out-$kind.txt" >&2; exit 1; }
}

run particles "Vilmora PM 01" bt_pt 1 pt-particulas-
run noise "Vilmora SOM 01" bt_en 2 en-ruido-
ls "$out"/*.png
