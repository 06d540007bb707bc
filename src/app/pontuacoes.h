#pragma once
// Pontuacoes: the scores panel, filled from the stored player record each time it opens.

#include "content/linguas.h"
#include "engine/behaviour.h"

#include <string>

namespace engine {
class Button;
class Image;
class Node;
class Text;
} // namespace engine

namespace vilmora {

class SaveSystem;
class Textos;

// Minutes as hours ":" two-digit minutes: 125 -> "2:05", 0 -> "0:00".
std::string formatTempoJogo(int minutos);

class Pontuacoes : public engine::Behaviour {
public:
    Pontuacoes(SaveSystem& saves, const Textos& textos) : m_saves(saves), m_textos(textos) {}

    void awake() override;

    // Reads a fresh player record and shows its totals.
    void init();
    void voltarClicked();
    void changeLg(Linguas novalg);

    engine::Button* bt_voltar = nullptr;
    engine::Node* menugeral_panel = nullptr;
    engine::Node* pontuacoes_panel = nullptr;
    engine::Text* pontos = nullptr;
    engine::Text* pontos_ra = nullptr;
    engine::Text* correta_incorreta = nullptr;
    engine::Text* tempo = nullptr;
    engine::Text* titulo = nullptr;
    engine::Text* ui_pontuacao = nullptr;
    engine::Text* ui_pontuacao_ra = nullptr;
    engine::Text* ui_corretas_incorretas = nullptr;
    engine::Text* ui_tempojogo = nullptr;
    engine::Image* ri = nullptr;
    std::string rawimg_ar_pt; // picture paths of the AR logo per language
    std::string rawimg_ar_en;

private:
    SaveSystem& m_saves;
    const Textos& m_textos;
};

} // namespace vilmora
