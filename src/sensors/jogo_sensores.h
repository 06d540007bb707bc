#pragma once
// JogoSensores: what the sensor controllers ask of the game panel — whether a game is being played,
// the interface language, the introduction page, the sensor page and the way back from it to a game
// being played, and the map panel that the sensor values close.
// Jogo implements it; the sensor tests use a small stand-in.

#include "content/linguas.h"

namespace vilmora {

class JogoSensores {
public:
    virtual ~JogoSensores() = default;
    virtual bool jogoEmCurso() const = 0;
    virtual Linguas lingua() const = 0;
    // Opens the introduction of the game.
    virtual void abrirIntroducao() = 0;
    // Opens the sensor setup during a game being played (a continued game whose sensor is not there).
    virtual void abrirPaginaSensores() = 0;
    // From the sensor setup back to the directions page of the game being played.
    virtual void voltarAoJogo() = 0;
    virtual bool mapaAberto() const = 0;
    virtual void fecharMapa() = 0;
};

} // namespace vilmora
