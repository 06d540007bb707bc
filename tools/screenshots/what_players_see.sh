#!/bin/sh
# Screenshots in the window (under Xvfb when there is no display) of what a group sees, against a
# stand-in platform of its own with its tiles, and an AR camera that points at nothing:
#   map-game<N>.png       the in-game map of every sample game as it opens (device and target in view)
#   en-NN-*.png           game 3 in English from the game list to its results, every page, with the
#                         question's video playing with its controls, paused and closed, the closing
#                         page (its picture stays put when tapped), results and authors
#   ar-no-camera-*.png    the AR panel when the camera cannot be opened, in both languages
# The private game is installed with " PORTO24 ": the spaces around the code are not part of it.
#
#   tools/screenshots/what_players_see.sh [BUILD [OUT]]   (defaults: build, build/screenshots/players)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$build/screenshots/players}
mkdir -p "$out"
out=$(cd "$out" && pwd)
for program in vilmora vilmora-platform; do
    [ -x "$build/$program" ] || { echo "what players see: build $program first" >&2; exit 1; }
done
. "$root/tools/lib/platform_session.sh"
. "$root/tools/lib/tour_steps.sh"
platform_session_scratch players-shots
work=$platform_session_tmp
platform_session_open "$build/vilmora-platform" "$build/assets" "$work"
platform_session_serve

# Plays installed game $1 ($2: its list) to its first directions with the device at $3 $4, opens the
# map, shows it as it opens, closes it and quits the game back to the list.
map_of() {
    printf '%s\n' "location $3 $4" "tap $2/jogo_$1/btplay" "waitfor jogo_panel/panel_slide2 shown 5" "wait 0.3" \
        "tap bt_sensorNao" "wait 1.2" "tap go_objvazio_intro/bt_continuar" "waitfor panel3 shown 5" "wait 0.4" \
        "tap bt_mapa" "wait 2" "screenshot $out/map-game$1.png" "tap bt_mapa" "tap jogo_panel/header/bt_voltar" \
        "waitfor window_confirm shown 5" "tap bt_v" "waitfor jogo_panel/panel_slide1 shown 20" "waitfor window_panel hidden 20"
}
# Scrolls the page that holds $1 to its end, for a screenshot of its last part.
to_end() { printf '%s\n' "drag $1 0 -1400" "wait 0.5"; }
# Answers a single-choice question with option $1 (its media above the answers scrolled away first),
# then waits for the feedback page.
one() { to_end myScrollRect4; printf '%s\n' "tap bt_opcao$1" "wait 1.2"; }
# Ticks the options given and submits a multiple-choice question.
several() {
    to_end myScrollRect4
    for option in "$@"; do printf '%s\n' "tap toggle_bt$option"; done
    printf '%s\n' "tap bt_submeter" "wait 1.2"
}

cat >"$work/tour.txt" <<SCRIPT
$(tour_past_warning)
$(tour_game_list)
$(tour_download 1)
$(tour_download 3)
waitfor content_listaA/jogo_3 shown 30
waitfor window_panel hidden 20
type inputField_codigo " PORTO24 "
tap bt_codigo
waitfor content_listaC/jogo_4 shown 30
waitfor window_panel hidden 20
$(map_of 1 content_listaA 40.64106 -8.65359)
$(map_of 3 content_listaA 40.64470 -8.65680)
$(map_of 4 content_listaC 41.14093 -8.61582)
tap jogo_panel/header/bt_voltar
waitfor menugeral_panel shown 5
tap bt_modolivre
waitfor modolivre_panel shown 5
tap bt_ar
waitfor bt_avisoARcenaOK shown 5
tap bt_avisoARcenaOK
waitfor ar_cena_panel shown 10
wait 1
expect ar_cena_panel/aviso_semcamara/texto_semcamara text "Sem câmara disponível."
screenshot $out/ar-no-camera-pt.png
tap ar_cena_panel/bt_voltar
waitfor modolivre_panel shown 5
tap modolivre_panel/header/bt_voltar
waitfor menugeral_panel shown 5
tap bt_en
frames 3
tap bt_modolivre
waitfor modolivre_panel shown 5
wait 0.5
screenshot $out/en-00-free-exploration.png
tap bt_ar
waitfor bt_avisoARcenaOK shown 5
tap bt_avisoARcenaOK
waitfor ar_cena_panel shown 10
wait 1
expect ar_cena_panel/aviso_semcamara/texto_semcamara text "No camera available."
screenshot $out/ar-no-camera-en.png
tap ar_cena_panel/bt_voltar
waitfor modolivre_panel shown 5
tap modolivre_panel/header/bt_voltar
waitfor menugeral_panel shown 5
$(tour_game_list)
$(tour_download 2)
waitfor content_listaA/jogo_2 shown 30
waitfor window_panel hidden 20
$(map_of 2 content_listaA 41.14280 -8.61124)
screenshot $out/en-01-game-list.png
tap content_listaA/jogo_3/btinfo
waitfor panel_info shown 5
screenshot $out/en-02-game-information.png
tap jogo_panel/header/bt_voltar
location 40.64470 -8.65680
tap content_listaA/jogo_3/btplay
waitfor jogo_panel/panel_slide2 shown 5
wait 0.3
screenshot $out/en-03-start.png
tap bt_sensorSim
wait 1.2
screenshot $out/en-04-sensor-setup.png
tap bt_fazdecontaqtemsensor
wait 1.2
screenshot $out/en-05-introduction.png
$(to_end myScrollRect_intro)
screenshot $out/en-06-introduction-end.png
tap go_objvazio_intro/bt_continuar
waitfor panel3 shown 5
wait 0.4
screenshot $out/en-07-directions-1.png
tap bt_continuar2
wait 1.2
screenshot $out/en-08-question-1.png
$(to_end myScrollRect4)
screenshot $out/en-09-question-1-end.png
$(several 1 2)
screenshot $out/en-10-right-answer.png
tap bt_certo_continuar
wait 0.4
screenshot $out/en-11-directions-2.png
tap bt_continuar2
wait 1.2
screenshot $out/en-12-question-2.png
$(one 1)
tap bt_certo_continuar
wait 1.2
screenshot $out/en-13-question-3.png
$(several 1)
screenshot $out/en-14-wrong-answer.png
tap bt_errado_continuar
wait 0.4
screenshot $out/en-15-directions-3.png
tap bt_continuar2
wait 1.2
screenshot $out/en-16-question-4.png
$(one 1)
tap bt_certo_continuar
wait 0.4
screenshot $out/en-17-directions-4.png
tap bt_continuar2
wait 1.2
screenshot $out/en-18-question-5.png
$(one 1)
tap bt_certo_continuar
wait 1.2
screenshot $out/en-19-question-with-video.png
tap vplayer1_perg/btplay
wait 2.5
screenshot $out/en-20-video-playing.png
tap window_videobackground/video_frame
wait 0.3
screenshot $out/en-21-video-controls.png
tap video_controls/faixa/bt_pausa
wait 1
screenshot $out/en-22-video-paused.png
tap video_controls/faixa/bt_pausa
wait 0.5
tap video_controls/bt_fecharvideo
wait 1.5
expect window_videobackground hidden
screenshot $out/en-23-video-closed.png
$(one 1)
tap bt_certo_continuar
wait 1.2
screenshot $out/en-29-question-7.png
$(one 2)
screenshot $out/en-24-last-answer-wrong.png
tap bt_errado_continuar
wait 1.5
screenshot $out/en-25-closing-page.png
tap final_quiz/myScrollRect_final/content/mediaImage_final
wait 0.5
expect panel_fullscrnImage hidden
$(to_end myScrollRect_final)
screenshot $out/en-26-closing-page-end.png
tap bt_continuar_final
wait 0.4
waitfor window_panel hidden 10
screenshot $out/en-27-results.png
tap bt_continuar3
wait 0.6
screenshot $out/en-28-authors.png
SCRIPT

platform_session_window "$build/vilmora" --script "$work/tour.txt" --tiles "$platform_base/tiles/{z}/{x}/{y}.png" \
    --ar-engine opencv --camera "$work/no-such-camera" >"$work/out.txt" 2>&1 \
    || { grep -v '\[info\]' "$work/out.txt" >&2; exit 1; }
ls "$out"/*.png
