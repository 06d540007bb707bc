#pragma once
// Language_control: fourteen labelled motifs and an information panel, each in Portuguese and
// English, with the flag of the language shown; each released tap switches the language.

#include "engine/behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

class Language_control : public engine::Behaviour {
public:
    // The motifs' labels as the screen lists them, Portuguese and English in pairs.
    static const std::vector<std::string>& motifs();

    std::vector<engine::Node*> labelsPT; // violinoPT ... painelInfoPT
    std::vector<engine::Node*> labelsEN;
    std::string language = "PT";
    engine::Node* bandeiraPT = nullptr;
    engine::Node* bandeiraEN = nullptr;

    void start() override;
    void onPointerUp(const engine::PointerEvent&) override;
    void ChangeLang();
};

} // namespace vilmora
