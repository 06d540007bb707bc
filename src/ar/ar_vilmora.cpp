/*
 * Matches an identifier against seven fixed ones and instantiates the template path paired with it
 * under the marker root, with position and rotation reset. An unmatched identifier places nothing.
 */
#include "ar/ar_vilmora.h"

#include "engine/config.h"
#include "engine/node.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vilmora {

void ARVilmora::init(const std::string& raintro)
{
    const std::pair<const char*, const std::string*> landmarks[] = {
        {IDAZULEJOTORVELO, &azulejoTorvelo}, {IDDEPOSITO, &deposito}, {IDSANTAILVENA, &santaIlvena},
        {IDCAMARAMUNBRISMAR, &camaraMunBrismar}, {IDOBELISCO, &obelisco}, {IDPONTES, &pontes},
        {IDEDIFLIRIOS, &edifLirios}};
    // Identifiers are compared as text: "7" selects azulejoTorvelo, "07" selects nothing.
    for (auto [id, templatePath] : landmarks)
        if (raintro == id) {
            poeEmCena(*templatePath);
            return;
        }
}

void ARVilmora::poeEmCena(const std::string& prefgo)
{
    // An empty path means the screen supplied no template for this landmark.
    if (prefgo.empty() || !markerContentContainerNormal)
        return;
    auto placed = m_context.instantiate(prefgo, markerContentContainerNormal, engine::Config());
    if (!placed) {
        m_context.platform.log.write(platform::LogLevel::Info, "Erro: " + placed.message());
        return;
    }
    (*placed)->setLocalPosition({0, 0, 0});
    (*placed)->setLocalRotation(glm::quat(1, 0, 0, 0));
}

} // namespace vilmora
