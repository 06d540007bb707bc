#pragma once
// PaginaJogo: the pages of the game panel, in the order a game goes through them (the feedback pages
// and the sensor setup aside). Each page's controller is its row in jogo_navegacao.cpp.

namespace vilmora {

enum class PaginaJogo : int {
    Nenhuma = 0,    // no page opened yet
    Lista = 1,      // the game list
    Inicio,         // a game's start, with the sensor-kit question
    Introducao,     // the game's opening message
    Direcoes,       // the directions to the current marker
    Pergunta,       // the current question
    RespostaCerta,  // feedback on a right answer
    RespostaErrada, // feedback on a wrong answer
    Resultados,     // the result of the game
    Autores,        // the game's authors
    Final,          // the game's closing message
    Sensores,       // the sensor-kit setup
};

inline constexpr int kPaginasJogo = static_cast<int>(PaginaJogo::Sensores);

} // namespace vilmora
