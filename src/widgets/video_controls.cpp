#include "widgets/video_controls.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"

#include <algorithm>

namespace vilmora {

namespace {

constexpr const char* kRoot = "video_controls";
constexpr float kBand = 240.0f;   // the band along the frame's bottom that holds the pause button and the bar
constexpr float kButton = 150.0f;
constexpr float kMargin = 40.0f;
const glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};
const glm::vec4 kLight{1.0f, 1.0f, 1.0f, 0.95f};
const glm::vec4 kAccent{0.878f, 0.478f, 0.247f, 1.0f};

// A child placed from the parent's corner at `anchor` (0,0 top-left, 1,1 bottom-right).
engine::Node* placed(engine::Node& parent, const char* name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size)
{
    engine::Node* n = parent.createChild(name);
    auto& rect = n->rect();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = offset;
    rect.sizeDelta = size;
    return n;
}

engine::Image& picture(engine::Node& n, glm::vec4 colour, const char* file = nullptr, bool hit = false)
{
    auto& image = n.addComponent<engine::Image>();
    image.color = colour;
    if (file)
        image.picture = file;
    image.preserveAspect = file != nullptr;
    image.raycastTarget = hit;
    return image;
}

} // namespace

VideoControls::VideoControls(engine::Node& frame, std::function<void()> pauseOrResume, std::function<void()> close)
{
    // The frame is shared by every video slot: the slot that plays now puts its own controls there.
    if (engine::Node* old = frame.child(kRoot)) {
        old->setName("removed");
        old->destroy();
    }
    m_root = frame.createChild(kRoot);
    m_root->rect().stretchToParent();

    engine::Node* band = placed(*m_root, "faixa", {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kBand});
    band->rect().anchorMin = {0.0f, 1.0f};
    band->rect().anchorMax = {1.0f, 1.0f};
    picture(*band, kShade);

    engine::Node* pausa = placed(*band, "bt_pausa", {0.0f, 0.5f}, {kMargin, 0.0f}, {kButton, kButton});
    picture(*pausa, kShade, nullptr, true);
    pausa->addComponent<engine::Button>().onClick.replace(std::move(pauseOrResume));
    m_bars = pausa->createChild("pausa");
    m_bars->rect().stretchToParent();
    for (const float x : {-22.0f, 22.0f})
        picture(*placed(*m_bars, "barra", {0.5f, 0.5f}, {x, 0.0f}, {24.0f, 80.0f}), kLight);
    m_play = placed(*pausa, "icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f});
    picture(*m_play, kLight, "Images/icon_play");

    // The bar runs from beside the pause button to the band's right edge.
    const float left = kMargin * 2 + kButton;
    engine::Node* bar = placed(*band, "barra_posicao", {0.0f, 0.5f}, {left, 0.0f}, {0.0f, 16.0f});
    bar->rect().anchorMax = {1.0f, 0.5f};
    bar->rect().sizeDelta.x = -(left + kMargin);
    picture(*bar, {1.0f, 1.0f, 1.0f, 0.35f});
    m_filled = placed(*bar, "posicao", {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 16.0f});
    m_filled->rect().anchorMax = {0.0f, 0.5f};
    picture(*m_filled, kAccent);

    engine::Node* fechar = placed(*m_root, "bt_fecharvideo", {1.0f, 0.0f}, {-kMargin, kMargin}, {kButton, kButton});
    picture(*fechar, kShade, nullptr, true);
    fechar->addComponent<engine::Button>().onClick.replace(std::move(close));
    picture(*placed(*fechar, "icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f}), kLight, "Images/icon_close");

    m_root->setActive(false);
}

bool VideoControls::shown() const { return m_root && m_root->activeSelf(); }

void VideoControls::update(double now, bool paused, double fraction)
{
    if (!m_root)
        return;
    // Paused, they stay: the way back to the movie is on them.
    const bool show = paused || now < m_until;
    if (m_root->activeSelf() != show)
        m_root->setActive(show);
    if (m_bars->activeSelf() == paused)
        m_bars->setActive(!paused);
    if (m_play->activeSelf() != paused)
        m_play->setActive(paused);
    // The filled part is the fraction of the bar's length: anchored from the left, its right anchor moves.
    m_filled->rect().anchorMax.x = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    m_filled->rect().anchorMin.x = 0.0f;
    m_filled->rect().pivot = {0.0f, 0.5f};
    m_filled->rect().sizeDelta.x = 0.0f;
}

} // namespace vilmora
