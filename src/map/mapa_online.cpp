/*
 * Keeps the markers in step with the mode, the language and the device's position. A change in any
 * of these leads to init, which removes the old pins and has vailivre or emjogo place new ones.
 * The one-time setup in ligar waits until the platform has a map, so both start and init try it.
 * Outside "livre" the view is also framed by enquadrar, which remembers the centre it produced so
 * that later fixes can tell whether the view has moved.
 */
#include "map/mapa_online.h"

#include "engine/canvas.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "map/mapa_shell.h"
#include "map/mapa_textos.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "platform/platform.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace vilmora {

namespace {

std::string emMinusculas(std::string texto)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold for non-ASCII bytes.
    std::transform(texto.begin(), texto.end(), texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return texto;
}

// The width of the screen the map is drawn on, in canvas units (the reference width of its canvas).
int larguraDoEcra(const engine::Node& node)
{
    // The nearest canvas wins, starting with the node itself; a node under no canvas gets the
    // default width.
    for (const engine::Node* n = &node; n; n = n->parent())
        if (const auto* canvas = n->component<engine::Canvas>())
            return static_cast<int>(canvas->referenceSize.x);
    return static_cast<int>(engine::Canvas::kReferenceSize.x);
}

// A picture of the asset folder by its resource path ("Images/player"), or null when it cannot be read.
std::shared_ptr<const platform::DecodedImage> imagemDosRecursos(platform::Platform& p, const std::string& recurso)
{
    // The resource path brings its own folder but no extension: "Images/player" becomes
    // images/Images/player.png under the asset folder.
    const auto ficheiro = p.storage.assetsDir() / "images" / (recurso + ".png");
    auto bytes = p.storage.readBytes(ficheiro);
    if (!bytes) {
        p.log.warning("[MapaOnline] " + bytes.message());
        return nullptr;
    }
    auto imagem = p.images.decode(*bytes);
    if (!imagem) {
        p.log.warning("[MapaOnline] " + ficheiro.string() + ": " + imagem.message());
        return nullptr;
    }
    return std::make_shared<const platform::DecodedImage>(std::move(*imagem));
}

} // namespace

MapaOnline::MapaOnline(platform::Platform& platform, const Textos& textos) : m_platform(platform), m_textos(textos) {}

MapaOnline::~MapaOnline() = default;

void MapaOnline::start() { ligar(); }

void MapaOnline::onDestroy() { m_subscricao.reset(); }

void MapaOnline::ligar()
{
    // init comes through here at every rebuild; without this test each one would add another own
    // marker and subscription.
    if (m_ligado)
        return;
    m_map = m_platform.map;
    if (!m_map)
        return; // not on the screen yet: tried again at the next rebuild
    // Set ahead of the location test, so a missing service is reported once and not looked for
    // again.
    m_ligado = true;
    const int largura = larguraDoEcra(*node());
    // Integer division: a width of 1080 gives a font size of 21.
    m_map->setTooltipStyleHook([largura](platform::TooltipStyle& style) { style.fontSize = largura / 50; });
    marker_eu = &m_map->createMarker(mapa_textos::kPlayer, {0.0, 0.0}, imagemDosRecursos(m_platform, kImagemEu),
                                     mapa_textos::kPlayer);
    marker_eu->setScale(kEscalaEu);
    if (!m_platform.location) {
        m_platform.log.info("[MapaOnline] no location service component: the map places no pins");
        modo = "livre";
        return;
    }
    engine::Handle<MapaOnline> self(this);
    m_subscricao = m_platform.location->onPositionChanged([self](const platform::LocationFix& fix) {
        if (self)
            self->onLocalizacao(fix);
    });
    modo = "livre";
}

void MapaOnline::onLocalizacao(const platform::LocationFix& fix)
{
    const platform::GeoPoint aqui{fix.lng, fix.lat};
    // The centre moves first, so the pins are chosen around where the device now is.
    m_map->follow(aqui);
    init();
    marker_eu->setPosition(aqui);
    const auto mesmoSitio = [](platform::GeoPoint a, platform::GeoPoint b) { return a.lng == b.lng && a.lat == b.lat; };
    // Comparing the coordinates exactly works because the stored centre was itself read from
    // centre(); any difference means the view has moved since.
    if (modo != "livre" && (m_enquadrarComFix || (m_centroEnquadrado && mesmoSitio(m_map->centre(), *m_centroEnquadrado))))
        enquadrar();
    m_map->redraw();
}

void MapaOnline::mudaModo(std::string novomodo)
{
    modo = emMinusculas(std::move(novomodo));
    init();
    if (!m_map)
        return;
    if (modo == "livre") {
        m_enquadrarComFix = false;
        m_centroEnquadrado.reset();
        m_map->recentre();
    } else {
        enquadrar();
    }
}

void MapaOnline::enquadrar()
{
    // Cleared before the early returns, so a call that frames nothing leaves no old framing for
    // the next fix to repeat.
    m_enquadrarComFix = false;
    m_centroEnquadrado.reset();
    if (!manager)
        return;
    const Marcadorlista& lista = manager->Lista_marcadores();
    // Must return before the clamp, whose upper bound would be -1 and so below its lower bound of
    // 0. With five markers an index of 5 becomes 4.
    if (lista.data.empty())
        return;
    // Past the last marker (the game just ended) the last one is the target.
    const int indice = std::clamp(manager->Index_marcador(), 0, static_cast<int>(lista.data.size()) - 1);
    const Marcadordata& alvo = lista.data[static_cast<std::size_t>(indice)];
    std::vector<platform::GeoPoint> pontos{{alvo.lng, alvo.lat}};
    const auto fix = m_platform.location ? m_platform.location->lastFix() : std::nullopt;
    if (fix)
        pontos.push_back({fix->lng, fix->lat});
    else
        m_enquadrarComFix = true;
    m_map->frame(pontos);
    // Read back after framing, since the map chooses the centre that fits the points.
    m_centroEnquadrado = m_map->centre();
}

// The argument is not needed: the rebuild asks the manager for the current language.
void MapaOnline::changeLg(int) { init(); }

void MapaOnline::init()
{
    ligar();
    if (!m_map)
        return;
    // Emptied together with the pins; an id left behind would keep its marker from being pinned
    // again.
    m_comPino.clear();
    platform::MapMarker* eu = marker_eu;
    // Compares addresses, not names, so the own marker survives each rebuild and marker_eu stays
    // usable.
    m_map->removeMarkersIf([eu](const platform::MapMarker& m) { return &m != eu; });
    if (!m_platform.location)
        return;
    // The map shown needs the device's position, also when no game has started the service yet.
    if (m_platform.location->status() == platform::LocationStatus::Stopped)
        m_platform.location->start();
    if (modo == "livre")
        vailivre();
    else
        emjogo();
}

void MapaOnline::colocaPino(const Marcadordata& marcador, const std::string& label)
{
    // Recorded here for both modes, whose loops skip an id that is already in the set.
    m_comPino.insert(marcador.id);
    auto& pino = m_map->createMarker("pin_" + std::to_string(marcador.id), {marcador.lng, marcador.lat}, nullptr, label);
    pino.setScale(kEscalaPino);
}

void MapaOnline::setAviso(const std::string& texto) { engine::ui::setText(aviso, texto); }

} // namespace vilmora
