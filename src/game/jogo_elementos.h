#pragma once
// The elements of the game panel's play pages (every PaginaJogo but the list), the game footer and
// the decorations, as the screen file binds them to Jogo.

#include <array>
#include <string>

namespace engine {
class Binder;
class Button;
class Image;
class Node;
class ScrollRect;
class Text;
class Toggle;
} // namespace engine

namespace vilmora {

// One media slot of a page: an image, a video player and an audio player.
struct MediaSlot {
    engine::Image* image = nullptr;
    engine::Node* video = nullptr;
    engine::Node* audio = nullptr;
};

struct JogoElementos {
    // Inicio: the start page with the sensor-kit question.
    engine::ScrollRect* myScrollRect2 = nullptr;
    engine::Button* bt_sensorSim = nullptr;
    engine::Button* bt_sensorNao = nullptr;
    // Introducao.
    engine::ScrollRect* myScrollRect_intro = nullptr;
    engine::Text* msg_introjogo_txt = nullptr;
    MediaSlot intro1, intro2;
    engine::Button* bt_continuar = nullptr;
    engine::Node* go_objvazio_intro = nullptr;
    // Direcoes.
    engine::ScrollRect* myScrollRect3 = nullptr;
    engine::Text* nome_pontointeresse = nullptr;
    engine::Text* msg_direcoes_txt = nullptr;
    engine::Button* bt_continuar2 = nullptr;
    // Pergunta.
    engine::ScrollRect* myScrollRect4 = nullptr;
    engine::Text* nome_pontointeresse2 = nullptr;
    MediaSlot perg1, perg2;
    engine::Button* bt_ra_intro = nullptr;
    engine::Node* grupo_perg_resp = nullptr;
    engine::Text* pergunta = nullptr;
    std::array<engine::Button*, 4> bt_opcao{};
    std::array<engine::Text*, 4> opcao{};
    engine::Node* grupo_perg_resp_multiplas = nullptr;
    engine::Text* pergunta_multiplas = nullptr;
    std::array<engine::Toggle*, 4> toggle_bt{};
    std::array<engine::Text*, 4> togglebt_text{};
    engine::Button* bt_submeter = nullptr;
    engine::Text* label_bt_submeter = nullptr;
    engine::Text* intro_questao = nullptr;
    engine::Node* go_objvazio_perguntas = nullptr;
    // RespostaCerta and RespostaErrada.
    engine::ScrollRect* myScrollRect5 = nullptr;
    engine::Text* nome_pontointeresse_certo = nullptr;
    engine::Text* feedback_certo = nullptr;
    MediaSlot certo1, certo2;
    engine::Button* bt_certo_continuar = nullptr;
    engine::Node* go_objvazio_certo = nullptr;
    engine::ScrollRect* myScrollRect6 = nullptr;
    engine::Text* nome_pontointeresse_errado = nullptr;
    engine::Text* feedback_errado = nullptr;
    MediaSlot errado1, errado2;
    engine::Button* bt_errado_continuar = nullptr;
    engine::Node* go_objvazio_errado = nullptr;
    // Final: the closing message.
    engine::ScrollRect* myScrollRect_final = nullptr;
    engine::Text* msg_finaljogo_txt = nullptr;
    MediaSlot final1, final2;
    engine::Button* bt_continuar_final = nullptr;
    engine::Node* go_objvazio_msnfinal = nullptr;
    // Resultados.
    engine::Text* pontuacao_valor = nullptr;
    engine::Text* pontuacaoRA_valor = nullptr;
    engine::Text* correta_incorreta_valor = nullptr;
    engine::Text* tempo_valor = nullptr;
    engine::Button* bt_continuar3 = nullptr;
    // Autores.
    engine::Text* text_dos_autores = nullptr;
    engine::Button* bt_continuar4 = nullptr;
    // Sensores: the sensor-kit setup.
    std::array<engine::Image*, 5> knob{};
    engine::Text* texto_ajuda = nullptr;
    engine::Button* bt_bluetooth = nullptr;
    engine::Button* bt_blue_continuar = nullptr;
    engine::Button* bt_fazdecontaqtemsensor = nullptr;
    std::string knob_on, knob_off;
    // The game footer and its progress texts.
    engine::Button* bt_ar_footer = nullptr;
    engine::Button* bt_mapa = nullptr;
    engine::Button* bt_sensores_footer = nullptr;
    engine::Text* num_marcadores_txt = nullptr;
    engine::Text* num_perguntas_txt = nullptr;
    engine::Text* tempo_txt = nullptr;
    std::string rawimg_ar_pt, rawimg_ar_en;
    // Hidden while a page slides in: rectangle_70 … rectangle_73, rectangle_direcoes.
    std::array<engine::Node*, 5> decoracoes{};

    static void bind(JogoElementos& e, engine::Binder& b);
};

} // namespace vilmora
