/*
 * Keeps the game panel's fixed wording as constant data in two tables, one with a row for each
 * named label and one for the information panel. Nothing here chooses a language: both tables
 * carry Portuguese and English side by side, and the caller picks one. The two accessors at the
 * end hand out views of the tables, not copies, and these stay valid for the whole run because the
 * arrays and their string literals have static storage.
 */
#include "game/jogo_textos.h"

namespace vilmora {

namespace {

// Index 0 is Portuguese and 1 is English. Seven button rows below share this pair, so a change
// here reaches all of them; label_bt_continuar4 is not one of them and has its own text.
constexpr const char* kContinuar[2] = {"Continuar", "Continue"};

// Each row is filled by position: name, Portuguese, English. All three are plain strings, so
// swapped ones would still compile and show the wrong language. Note that text_go_titulo and
// texto_go_titulo are separate rows with different texts.
constexpr RotuloJogo kRotulos[] = {
    {"header_txt", "Modo jogo", "Game mode"},
    // The list's heading of private games, beside its two other headings.
    {"label_jogoprivado", "Jogos privados", "Private games"},
    {"footer_txt", "Inserir código para jogo privado", "Insert code for private game"},
    {"label_pronto_jogar", "Pronto a jogar", "Ready to play"},
    {"label_descarregar", "Jogos para descarregar", "Games to download"},
    {"label_bt_sensorSim", "Sim", "Yes"},
    {"label_bt_sensorNao", "Não", "No"},
    {"texto_descritivo",
     "A app Vilmora permite a recolha de dados ambientais através de sensores transportados pelos utilizadores. "
     "Esta funcionalidade está disponível apenas em telemóveis com sistema Android.<br>",
     "The Vilmora app allows the collection of environmental data through sensors carried by users. This feature is "
     "only available on Android phones.<br>"},
    {"texto_bluetooth", "Liguem o Bluetooth para emparelhar com o equipamento dos sensores.",
     "Turn on the Bluetooth to pair with the sensor equipment."},
    {"texto_sensorambiente", "Vão usar um kit com sensor(es) ambiental(ais)?",
     "Are you going to use the kit with environmental sensor(s)?"},
    {"label_bt_continuar", kContinuar[0], kContinuar[1]},
    {"label_bt_continuar2", kContinuar[0], kContinuar[1]},
    {"label_bt_certo_continuar", kContinuar[0], kContinuar[1]},
    {"label_bt_errado_continuar", kContinuar[0], kContinuar[1]},
    {"label_bt_continuar3", kContinuar[0], kContinuar[1]},
    {"label_bt_blue_continuar", kContinuar[0], kContinuar[1]},
    {"label_bt_continuar_final", kContinuar[0], kContinuar[1]},
    // Set again when their page fills, but never left in the other language meanwhile.
    {"label_bt_submeter", "Submeter", "Submit"},
    {"label_bt_ok", "Jogar", "Play"},
    {"label_feedback_certo", "Boa! Resposta certa.", "Great! Right answer."},
    {"label_feedback_errado", "Oh! Resposta errada.", "Oh! Wrong answer."},
    {"text_go_titulo", "Resultado do jogo", "Game result"},
    {"text_feedback", "Parabéns, concluíste este jogo.", "Congratulations, you have completed this game."},
    {"label_pontuacao", "Pontuação", "Score"},
    {"label_pontuacao_RA", "Pontuação com R.A.", "R.A. score"},
    {"label_questoes", "Questões corretas e incorretas", "Correct and incorrect questions"},
    {"label_tempo_jogo", "Tempo de jogo", "Game time"},
    {"label_bt_continuar4", "Sair do jogo", "Exit game"},
    {"texto_go_titulo", "Autor(es) do jogo", "Author(s) of the game"},
    {"label_sensores", "Sensor", "Sensor"},
    {"knob_texto1", "Bluetooth ligado", "Bluetooth on"},
    {"knob_texto2", "Sensor conetado", "Sensor connected"},
    {"knob_texto3", "ID", "ID"},
    {"knob_texto4", "Recebe valores", "Receiving values"},
    {"knob_texto5", "Localização", "Location"},
    {"label_bt_fazdecontaqtemsensor", "Teste sem sensor", "Test without sensor"},
    {"label_sensorparticulas", "Sensor de partículas", "Particle sensor"},
    {"label_sensorruido", "Sensor de ruído", "Noise sensor"},
    {"aviso_particulas", "Concentração de partículas", "Particle concentration"},
    {"label_bt_fechar_valoressensor", "Fechar", "Close"},
    {"label_bt_fechar_mapa", "Fechar", "Close"},
    {"label_bt_fechar_informacao", "Fechar", "Close"},
    {"label_indice_qa_particulas", "Índice da qualidade do ar:", "Air quality index:"},
    {"label_indice_ruido", "Índice de ruído:", "Noise index:"},
};

// The titles must stay in row-kind order, since the kind is their index: titulos[3].em(1) gives
// "No. of questions". The last four pairs fill jogar, descarregar, sim and nao by position, and a
// swap there would compile too.
constexpr TextosInfoJogo kInfoJogo = {
    {{"Nível de ensino", "Level of education"},
     {"Disciplina(s)", "Subjects"},
     {"Ponto(s) de interesse", "Point(s) of interest"},
     {"N.º de questões", "No. of questions"},
     {"Com Realidade Aumentada (RA)", "With Augmented Reality (AR)"},
     {"Autor(es)", "Author(s)"}},
    {"Jogar", "Play"},
    {"Descarregar", "Download"},
    {"SIM", "YES"},
    {"NÃO", "NO"},
};

} // namespace

// The span takes its length from the array, so a new row needs no count changed.
std::span<const RotuloJogo> rotulosJogo() { return kRotulos; }

const TextosInfoJogo& textosInfoJogo() { return kInfoJogo; }

} // namespace vilmora
