#!/bin/sh
# Screenshots of the game information panel and of the pages' media in the window (under Xvfb when
# there is no display), against the stand-in platform: the panel of a catalogue game and of an
# installed one in Portuguese and English, Download from the panel, the introduction with its
# picture and sound, a question with its picture, the enlarged picture, the map button, a question
# with a sound and one with a video, and the video playing.
#
#   tools/screens/paginas_screenshots.sh [OUTDIR]     (default: build/screenshots/paginas; needs a build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD:-$root/build}
out=${1:-$build/screenshots/paginas}
mkdir -p "$out"
out=$(cd "$out" && pwd)
. "$root/tools/lib/platform_session.sh"
. "$root/tools/lib/tour_steps.sh"
platform_session_scratch paginas-shots
work=$platform_session_tmp
platform_session_open "$build/vilmora-platform" "$build/assets" "$work"
platform_session_serve

cat >"$work/tour.txt" <<SCRIPT
$(tour_past_warning)
$(tour_game_list)
tap content_listaB/jogo_1/btinfo
waitfor panel_info shown 10
waitfor window_panel hidden 10
expect panel_info/label_bt_ok text "Descarregar"
screenshot $out/01-info-catalogo-pt.png
tap jogo_panel/header/bt_voltar
expect panel_info hidden
tap content_listaB/jogo_1/btdowload
waitfor window_confirm shown 5
tap bt_v
waitfor content_listaA/jogo_1 shown 30
waitfor window_panel hidden 20
tap content_listaA/jogo_1/btinfo
waitfor panel_info shown 5
expect panel_info/label_bt_ok text "Jogar"
screenshot $out/02-info-instalado-pt.png
tap jogo_panel/header/bt_voltar
tap jogo_panel/header/bt_voltar
waitfor menugeral_panel shown 5
tap bt_en
$(tour_game_list)
screenshot $out/03-lista-en.png
tap content_listaB/jogo_3/btinfo
waitfor panel_info shown 10
waitfor window_panel hidden 10
expect panel_info/label_bt_ok text "Download"
screenshot $out/04-info-catalogo-en.png
tap panel_info/bt_ok
waitfor window_confirm shown 5
tap bt_v
waitfor content_listaA/jogo_3 shown 30
waitfor window_panel hidden 20
expect panel_info hidden
tap content_listaA/jogo_3/btinfo
waitfor panel_info shown 5
expect panel_info/label_bt_ok text "Play"
screenshot $out/05-info-instalado-en.png
tap jogo_panel/header/bt_voltar
tap jogo_panel/header/bt_voltar
waitfor menugeral_panel shown 5
tap bt_pt
$(tour_game_list)
tap content_listaA/jogo_1/btinfo
waitfor panel_info shown 5
tap panel_info/bt_ok
waitfor jogo_panel/panel_slide2 shown 5
expect panel_info hidden
wait 0.3
tap bt_sensorNao
wait 1.2
screenshot $out/06-introducao-pt.png
tap intro_quiz/audio_player2/bt_play
expect intro_quiz/audio_player2/bt_stop shown
tap intro_quiz/audio_player2/bt_stop
tap go_objvazio_intro/bt_continuar
waitfor panel3 shown 5
wait 0.4
tap bt_continuar2
wait 1.2
screenshot $out/07-pergunta-imagem-pt.png
drag myScrollRect4 0 -1400
wait 0.5
screenshot $out/07b-pergunta-imagem-pt.png
drag myScrollRect4 0 1400
wait 0.5
tap mediaImage_perg
waitfor panel_fullscrnImage shown 5
screenshot $out/08-imagem-ampliada.png
tap panel_fullscrnImage/bt_voltar
expect panel_fullscrnImage hidden
tap footer_jogo/bt_mapa
expect jogo_panel/panel_mapa shown
screenshot $out/09-mapa-do-jogo.png
tap footer_jogo/bt_mapa
expect jogo_panel/panel_mapa hidden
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
tap toggle_bt1
tap toggle_bt2
tap bt_submeter
wait 1.2
tap bt_certo_continuar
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
wait 0.4
tap bt_continuar2
wait 1.2
expect audio_player2_perg shown
screenshot $out/10-pergunta-som-pt.png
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
tap bt_opcao1
wait 1.2
tap bt_certo_continuar
wait 1.2
expect vplayer1_perg shown
screenshot $out/11-pergunta-video-pt.png
tap vplayer1_perg/btplay
wait 2.5
screenshot $out/12-video-a-tocar.png
SCRIPT

platform_session_window "$build/vilmora" --script "$work/tour.txt" >"$work/out.txt" 2>&1 \
    || { grep -v '\[info\]' "$work/out.txt" >&2; exit 1; }
grep -v "\[info\]" "$work/out.txt" >"$out/log.txt" || true
ls "$out"/*.png
