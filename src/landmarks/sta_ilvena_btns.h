#pragma once
// StaIlvenaBtns: the museum pieces of Santa Ilvena (the saint, the eggs, the painting, the tomb) and
// an information panel, one open at a time, with their texts in Portuguese or English.

#include "content/linguas.h"
#include "engine/behaviour.h"

#include <array>

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

class StaIlvenaBtns : public engine::Behaviour {
public:
    enum Piece { Santa, Ovos, Quadro, Tumulo, Info, kPieces };

    std::array<engine::Node*, kPieces> panels{};  // santa, ovos, quadro, tumulo, info
    std::array<engine::Node*, kPieces> textsPT{}; // santaPT ... infoPT
    std::array<engine::Node*, kPieces> textsEN{}; // santaEN ... infoEN
    engine::Node* PTFlag = nullptr;
    engine::Node* ENFlag = nullptr;

    void awake() override;
    void enable(Piece piece);
    void closeInfo();
    void enablePT() { showLanguage(PT); }
    void enableEN() { showLanguage(EN); }

private:
    void showLanguage(Linguas lg);
};

// StaIlvena_ClickPanels: a control of the museum pieces that only notes that it was used.
class StaIlvena_ClickPanels : public engine::Behaviour {
public:
    void awake() override;
    void ChangePanel();
};

} // namespace vilmora
