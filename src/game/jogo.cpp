#include "game/jogo.h"

namespace vilmora {

void Jogo::init() {}
void Jogo::changePanel(int) {}
void Jogo::changeJogoPanel(int, int) {}
void Jogo::setJogoAtual_loadMarcadores(int, bool, bool) {}
void Jogo::apagarJogo(int) {}
void Jogo::apagarJogoPrivado(int) {}
void Jogo::btinfoClicked(int, int) {}
void Jogo::continuarJogo() {}
void Jogo::changeLg(int) {}

} // namespace vilmora
