#!/bin/sh
# Screenshots of the game pages in the window (under Xvfb when there is no display), against the
# stand-in platform: directions, single- and multiple-choice questions in Portuguese and English,
# a feedback page and the results page.
#
#   tools/screens/jogo_screenshots.sh [OUTDIR]     (default: build/screenshots/jogo; needs a build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-$root/build}
out=${1:-$build/screenshots/jogo}
mkdir -p "$out"
out=$(cd "$out" && pwd)
. "$root/tools/lib/platform_session.sh"
. "$root/tools/lib/tour_steps.sh"
platform_session_scratch jogo-shots
work=$platform_session_tmp
platform_session_open "$build/vilmora-platform" "$build/assets" "$work"
platform_session_serve

# Plays the first question of the first markers of game ID, from the game list.
cat >"$work/tour.txt" <<SCRIPT
$(tour_past_warning)
$(tour_game_list)
$(tour_download 1)
$(tour_first_directions 1)
screenshot $out/01-direcoes-pt.png
tap bt_continuar2
wait 1.2
screenshot $out/02-escolha-simples-pt.png
drag myScrollRect4 0 -1400
wait 0.4
tap bt_opcao1
wait 1.2
screenshot $out/03-resposta-certa-pt.png
tap bt_certo_continuar
wait 0.4
tap bt_continuar2
wait 1.2
drag myScrollRect4 0 -1400
wait 0.4
tap toggle_bt1
screenshot $out/04-escolha-multipla-pt.png
drag myScrollRect4 0 -1400
wait 0.4
tap toggle_bt2
tap bt_submeter
wait 1.2
tap bt_certo_continuar
wait 0.4
tap bt_continuar2
wait 1.2
drag myScrollRect4 0 -1400
wait 0.4
tap bt_opcao2
wait 1.2
screenshot $out/05-resposta-errada-pt.png
tap bt_errado_continuar
wait 1.2
drag myScrollRect4 0 -1400
wait 0.4
tap bt_opcao1
wait 1.2
tap bt_certo_continuar
wait 0.4
tap bt_continuar2
wait 1.2
drag myScrollRect4 0 -1400
wait 0.4
tap bt_opcao3
wait 1.2
tap bt_errado_continuar
wait 0.4
tap bt_continuar2
wait 1.2
drag myScrollRect4 0 -1400
wait 0.4
tap bt_opcao1
wait 1.2
tap bt_certo_continuar
wait 1.2
drag myScrollRect4 0 -1400
wait 0.4
tap bt_opcao1
wait 1.2
tap bt_certo_continuar
wait 1.2
tap bt_continuar_final
wait 0.4
waitfor window_panel hidden 10
screenshot $out/06-resultados-pt.png
tap bt_continuar3
wait 0.4
tap bt_continuar4
waitfor jogo_panel/panel_slide1 shown 20
waitfor window_panel hidden 20
tap jogo_panel/header/bt_voltar
waitfor menugeral_panel shown 5
tap bt_en
$(tour_game_list)
tap content_listaB/jogo_3/btdowload
waitfor window_confirm shown 5
tap bt_v
waitfor content_listaA/jogo_3 shown 30
waitfor window_panel hidden 20
tap content_listaA/jogo_3/btplay
waitfor jogo_panel/panel_slide2 shown 5
wait 0.3
screenshot $out/07-inicio-en.png
tap bt_sensorNao
wait 1.2
tap go_objvazio_intro/bt_continuar
waitfor panel3 shown 5
wait 0.4
screenshot $out/08-direcoes-en.png
tap bt_continuar2
wait 1.2
drag myScrollRect4 0 -1400
wait 0.4
tap toggle_bt1
screenshot $out/09-escolha-multipla-en.png
drag myScrollRect4 0 -1400
wait 0.4
tap toggle_bt2
tap bt_submeter
wait 1.2
screenshot $out/10-resposta-certa-en.png
tap bt_certo_continuar
wait 0.4
tap bt_continuar2
wait 1.2
screenshot $out/11-escolha-simples-en.png
SCRIPT

platform_session_window "$build/vilmora" --script "$work/tour.txt" >"$work/out.txt" 2>&1 \
    || { grep -v '\[info\]' "$work/out.txt" >&2; exit 1; }
ls "$out"/*.png
