#pragma once
// DescargasJogo: the two requests of the game list that end in an install — a private game looked up
// by its code, and a catalogue game downloaded after the size question. Both run in the shell's
// information window (progress, the way back), so Manager implements them; the game panel's tests
// use a fake.

#include <string>

namespace vilmora {

class DescargasJogo {
public:
    virtual ~DescargasJogo() = default;

    // Looks up the private game with this code and installs it.
    virtual void codigoprivado(const std::string& codigo) = 0;
    // Asks about the package size, then downloads and installs the game.
    virtual void clickFromBtDownload(int idDB, float tamanho) = 0;
};

} // namespace vilmora
