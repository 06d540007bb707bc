#pragma once
// MapaOnline: the controller of the map on the screen object "MapaOnline". In free exploration
// ("livre") it pins the points of interest of every installed public game within 0.5 km of the map's
// centre; in a game ("emjogo", or any other mode) every point of the game being played that has no
// question of its own (questao_id 0). The device's own marker "Player" follows the location service,
// and every new fix rebuilds the pins around the new centre.

#include "content/jogopronto.h"
#include "content/marcadores.h"
#include "engine/behaviour.h"
#include "platform/location.h"
#include "platform/map.h"

#include <optional>
#include <string>
#include <unordered_set>

namespace engine {
class Text;
}

namespace platform {
struct Platform;
}

namespace vilmora {

class MapaShell;
class Textos;

class MapaOnline : public engine::Behaviour {
public:
    // Points of interest closer than this to the map's centre are pinned in free exploration.
    static constexpr double kRaioLivreKm = 0.5;
    static constexpr float kEscalaPino = 3.0f;
    // The device's own marker: its picture (a resource of the asset folder) and scale.
    static constexpr const char* kImagemEu = "Images/player";
    static constexpr float kEscalaEu = 2.0f;

    // `platform` and `textos` must outlive the controller.
    MapaOnline(platform::Platform& platform, const Textos& textos);
    ~MapaOnline() override;

    // Sets the mode (compared in lower case) and rebuilds the pins. A game's map opens on the device
    // and the pin of the marker the group is heading for together (the pin alone until a fix comes),
    // and keeps both in view as the device moves until the view is panned; free exploration follows
    // the device again.
    void mudaModo(std::string modo);
    // Rebuilds the pins for the current mode.
    void init();
    void vailivre();
    void emjogo();
    // The labels follow the interface language: the pins are rebuilt with it.
    void changeLg(int novalg);

    const std::string& Modo() const { return modo; }

    // --- engine ---
    void start() override;
    void onDestroy() override;

    // Bound from the screen.
    MapaShell* manager = nullptr;
    engine::Text* aviso = nullptr;

    std::string modo = "livre";
    std::optional<JogoprontoLista> listajogos;
    platform::MapMarker* marker_eu = nullptr;

private:
    // The steps taken once the map and the location service are there (the map is put on the screen
    // after it loads): the tooltip style, the own marker and the location handling.
    void ligar();
    void onLocalizacao(const platform::LocationFix& fix);
    void colocaPino(const Marcadordata& marcador, const std::string& label);
    void enquadrar();
    void setAviso(const std::string& texto);

    platform::Platform& m_platform;
    const Textos& m_textos;
    platform::Map* m_map = nullptr;
    bool m_ligado = false;
    platform::Subscription m_subscricao;
    std::unordered_set<int> m_comPino; // marker ids pinned in the current rebuild
    bool m_enquadrarComFix = false;    // framed on the pin alone: the first fix frames both
    // Where the last framing put the view: while it stays there (nobody panned), each fix frames again.
    std::optional<platform::GeoPoint> m_centroEnquadrado;
};

} // namespace vilmora
