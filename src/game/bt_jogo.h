#pragma once
// Bt_Jogo: one row of the game lists, in three kinds: 0 a game to download (download and info),
// 1 an installed public game and 2 an installed private game (play, delete with its own yes/no
// group, and info).

#include "engine/behaviour.h"

#include <string>

namespace engine {
class Binder;
class Button;
class Node;
class Text;
} // namespace engine

namespace vilmora {

class Jogo;
class DescargasJogo;

class Bt_Jogo : public engine::Behaviour {
public:
    enum Tipo { Descarregar = 0, Publico = 1, Privado = 2 };

    // The template's bindings of the row's elements.
    static void bind(Bt_Jogo& row, engine::Binder& binder);

    void awake() override;

    // Kind 0: keeps the package size for the download question, then fills the row.
    void SetData(const std::string& _label, int idDB, int tipo, float tamanhoMB);
    // Fills the row once, right after it is made.
    void SetData(const std::string& _label, int idDB, int tipo);

    void btplayClicked();
    void btplayPrivadoClicked();
    void btdeleteClicked();
    void btdeletePrivadoClicked();
    void btsimClicked();
    void btsimPrivadoClicked();
    void btnaoClicked();
    void btinfoClicked(int tipo);
    void btdownloadClicked();
    void btatualizarClicked() {}

    engine::Text* label = nullptr;
    engine::Button* btplay = nullptr;
    engine::Button* btdelete = nullptr;
    engine::Button* btdowload = nullptr;
    engine::Button* btinfo = nullptr;
    engine::Button* btatualizar = nullptr;
    engine::Node* go_simnao = nullptr;
    engine::Button* btapagar_sim = nullptr;
    engine::Button* btapagar_nao = nullptr;
    int idDB = 0;
    float tamanhoMB = 0;
    Jogo* jogo = nullptr;         // the screen object "Jogo"
    DescargasJogo* manager = nullptr; // the screen object "Manager"
};

} // namespace vilmora
