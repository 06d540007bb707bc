# Opening steps the screenshot tours share, each printing lines of the app's --script language.
# Source it (POSIX sh or bash) and use the steps inside a tour's here-document, as $(tour_game_list):
#
#   tour_past_warning [SECONDS]  closes the opening warning (shown within SECONDS, default 5) and
#                                answers No to the question that follows it
#   tour_game_list               opens the game list from the menu and waits for it to load
#   tour_download GAME           downloads catalogue game GAME from the list and waits until it is ready
#   tour_first_directions GAME   plays installed game GAME from the list, without sensors, past its
#                                introduction to its first directions
#   tour_free_ar                 from the opening warning, opens free exploration's AR panel
tour_past_warning() {
    printf '%s\n' "waitfor aviso_panel shown ${1:-5}" "tap bt_avisovoltar" "waitfor window_confirm shown 5" "tap bt_f"
}

tour_game_list() {
    printf '%s\n' "tap bt_novojogo" "waitfor jogo_panel shown 20" "waitfor window_panel hidden 20"
}

tour_download() {
    printf '%s\n' "tap content_listaB/jogo_$1/btdowload" "waitfor window_confirm shown 5" "tap bt_v" \
        "waitfor label_pronto_jogar shown 30" "waitfor window_panel hidden 20"
}

tour_first_directions() {
    printf '%s\n' "tap content_listaA/jogo_$1/btplay" "waitfor jogo_panel/panel_slide2 shown 5" "wait 0.3" \
        "tap bt_sensorNao" "wait 1.2" "tap go_objvazio_intro/bt_continuar" "waitfor panel3 shown 5" "wait 0.4"
}

tour_free_ar() {
    printf '%s\n' "waitfor bt_avisovoltar shown 10" "tap bt_avisovoltar" "frames 5" "tap bt_modolivre" \
        "waitfor modolivre_panel shown 5" "tap bt_ar" "waitfor bt_avisoARcenaOK shown 5" "tap bt_avisoARcenaOK" \
        "waitfor ar_cena_panel shown 5"
}
