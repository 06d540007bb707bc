#pragma once
// ARVilmora: places the hand-made landmark presentation that a question's `ra_intro` names under
// "MarkerContentContainer"; that root and the templates of the seven presentations come with the
// screen.

#include "ar/ar_context.h"
#include "engine/behaviour.h"

#include <string>

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

class ARVilmora : public engine::Behaviour {
public:
    explicit ARVilmora(const ArContext& context) : m_context(context) {}

    static constexpr const char* IDAZULEJOTORVELO = "7";
    static constexpr const char* IDDEPOSITO = "10";
    static constexpr const char* IDSANTAILVENA = "15";
    static constexpr const char* IDCAMARAMUNBRISMAR = "17";
    static constexpr const char* IDOBELISCO = "21";
    static constexpr const char* IDPONTES = "25";
    static constexpr const char* IDEDIFLIRIOS = "27";

    // Template paths of the presentations, one per identifier; empty when the screen gives none.
    std::string azulejoTorvelo, deposito, santaIlvena, camaraMunBrismar, obelisco, pontes, edifLirios;
    engine::Node* markerContentContainerNormal = nullptr;

    void init(const std::string& raintro);
    void poeEmCena(const std::string& prefgo);

private:
    ArContext m_context;
};

} // namespace vilmora
