#pragma once
// Jogo: the controller of the game panel on the screen object "Jogo": the game list, the pages of a
// game being played and its play state. Only its entry points exist so far; each does nothing yet.

#include "engine/behaviour.h"

namespace vilmora {

class Jogo : public engine::Behaviour {
public:
    // Opens the game list (page 1) with fresh lists.
    void init();
    // Opens page `pag` (1 to 11); any other number opens nothing.
    void changePanel(int pag);
    // Opens page `pag`; `idDB` is not used.
    void changeJogoPanel(int pag, int idDB);
    // Loads the game `idDB` (public or private) and opens its start page.
    void setJogoAtual_loadMarcadores(int idDB, bool privado, bool fromRecuperacao);
    void apagarJogo(int idDB);
    void apagarJogoPrivado(int idDB);
    // Opens the game information panel; `tipo` is the row kind (0 download, 1 public, 2 private).
    void btinfoClicked(int idDB, int tipo);
    // Resumes the unfinished game recorded in the progress file.
    void continuarJogo();
    void changeLg(int novalg);

    int Index_marcador() const { return index_marcador; }
    int Index_pergunta() const { return index_pergunta; }
    int IdDB() const { return idDB; }
    bool IsJogoPrivado() const { return isJogoPrivado; }

    int idDB = 0;
    bool isJogoPrivado = false;
    int index_marcador = 0;
    int index_pergunta = 0;
};

} // namespace vilmora
