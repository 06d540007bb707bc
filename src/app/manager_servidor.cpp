// Manager: the server operations (catalogue, private games, game download and installation, game
// loading and removal, the AR book pack). Entry points only so far: each does nothing yet.

#include "app/manager.h"

namespace vilmora {

void Manager::GetJogosFromDB() {}
void Manager::GetJogosPrivados() {}
void Manager::codigoprivado(const std::string&) {}
void Manager::GetJogoPrivadoFromDB(const std::string&) {}
void Manager::clickFromBtDownload(int, float) {}
void Manager::confirmaDownloadJOGO(bool) {}
void Manager::DownloadJogoFromDB_3(int) {}
void Manager::instalarjogo_3(int) {}
void Manager::setJogoAtual_loadMarcadores(int, bool, bool) {}
void Manager::loadMarcadores(int, bool) {}
void Manager::apagarJogo(int) {}
void Manager::apagarJogoPrivado(int) {}
void Manager::GetOs33arbooks() {}
void Manager::instalarOs33arbooks() {}

} // namespace vilmora
