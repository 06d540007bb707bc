#pragma once
// ServicosJogo: what the app's wiring hands the game panel besides its shell — the API client, the
// player record's storage, the interface language (read only), the game lists, the fixed texts, and who is told that
// the background upload marked a stored result sent. All of them outlive the panel.

#include <functional>

namespace vilmora {

class ClienteApi;
class ListasJogos;
class SaveSystem;
class Textos;
struct LinguaAtual;

struct ServicosJogo {
    ClienteApi& api;
    SaveSystem& saves;
    const LinguaAtual& lingua;
    ListasJogos& listas;
    // The app's fixed texts in both languages.
    const Textos& textos;
    // Called after each stored result the upload marked sent (the console lists its results again).
    std::function<void()> resultadoEnviado;
};

} // namespace vilmora
