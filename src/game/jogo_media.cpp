// The helpers that every play page shares: the game's folder, the media slots, image sizing and the
// full-screen image, the slide-in and the hold-back pause.

#include "game/jogo.h"

#include "game/jogo_shell.h"
#include "engine/ui.h"
#include "sensors/sensores.h"
#include "content/storage_paths.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"
#include "widgets/audio_player.h"
#include "widgets/video_player.h"
#include "engine/button.h"

namespace vilmora {

namespace ui = engine::ui;

namespace {

// The screen size that slidepanel and fullscrn_image place things by: its middle is at x 540, y
// 960.
constexpr float kLarguraEcra = 1080.0f;
constexpr float kAlturaEcra = 1920.0f;

// Gives null both for a slot without a node and for a node without that player, so callers test
// one pointer.
template <typename Player>
Player* player(engine::Node* no)
{
    return no ? no->component<Player>() : nullptr;
}

// Holds a handle, not a pointer, because the node may be destroyed during the wait; the handle
// then reads as empty and nothing is shown.
engine::Task mostrarDepois(engine::Handle<engine::Node> no, double segundos)
{
    co_await engine::seconds(segundos);
    if (no)
        no->setActive(true);
}

constexpr float kLarguraConteudo = 960.0f; // a page's content column

} // namespace

void Jogo::setTextoAjustado(engine::Text* texto, std::string valor)
{
    if (!texto)
        return;
    texto->setText(std::move(valor));
    // Page texts come from the game: the node grows to hold every line, so the page scrolls to them.
    if (texto->node()->hasRect()) {
        // The huge height leaves only the 960 column to break lines, so none is cut off. One spare
        // line is added below: three laid-out lines give a node four line heights tall.
        const auto laid = engine::layoutText(texto->text, texto->style(), {kLarguraConteudo, 1.0e6f}, texto->metrics());
        texto->node()->rect().sizeDelta.y = (static_cast<float>(laid.lines.size()) + 1.0f) * texto->lineHeight();
    }
}

// Built from idDB and isJogoPrivado on each call, so both must already name the game being played
// before any media is loaded. Empty without a manager.
std::string Jogo::getPathOfJogo() const
{
    if (!manager)
        return {};
    auto& storage = m_platform.storage;
    const auto kind = isJogoPrivado ? paths::GameKind::Private : paths::GameKind::Public;
    return paths::gameFolder(storage, idDB, kind).string() + "/";
}

// `tipo` picks which element of the slot is filled and shown; any other value leaves the slot
// untouched. Nothing is hidden here, and the closing page's slots are recognised by address, so
// pass the member itself, not a copy.
void Jogo::carregarSlot(const MediaSlot& slot, const std::string& file, const std::string& tipo)
{
    if (tipo == "imagem") {
        ui::show(slot.image);
        loadImage(slot.image, file);
        // The closing page's pictures are shown as they are; every other page's open full screen.
        if (&slot == &final1 || &slot == &final2) {
            if (auto* botao = slot.image->node()->component<engine::Button>())
                botao->onClick.clear();
        } else {
            button_rawimage(slot.image);
        }
        return;
    }
    if (tipo != "video" && tipo != "audio")
        return;
    // The players get a full path, so a name that leaves the game's folder plays nothing.
    auto caminho = paths::contentFile(getPathOfJogo(), file);
    if (!caminho) {
        m_platform.log.warning("[Jogo] Ficheiro recusado: " + caminho.message());
        return;
    }
    if (tipo == "video") {
        if (auto* v = player<Video_player>(slot.video))
            v->setvideo(caminho->string());
        ui::show(slot.video);
    } else {
        ui::show(slot.audio);
        if (auto* a = player<Audio_player>(slot.audio))
            a->LoadAudio(caminho->string());
    }
}

// Hides the images of the given slots only, but the video and audio players of every slot on all
// pages.
void Jogo::esconderMedia(std::initializer_list<const MediaSlot*> slots)
{
    for (const MediaSlot* s : slots)
        ui::hide(s->image);
    videoaudioSetActiveNot(false);
}

// Every failure returns before the texture is replaced, so the image keeps its earlier picture and
// size.
void Jogo::loadImage(engine::Image* img, const std::string& file)
{
    if (!img || !manager)
        return;
    platform::Platform& p = m_platform;
    auto caminho = paths::contentFile(getPathOfJogo(), file);
    if (!caminho) {
        p.log.warning("[Jogo] Imagem recusada: " + caminho.message());
        return;
    }
    auto bytes = p.storage.readBytes(*caminho);
    if (!bytes) {
        p.log.warning("[Jogo] Imagem em falta: " + bytes.message());
        return;
    }
    auto imagem = p.images.decode(*bytes);
    if (!imagem) {
        p.log.warning("[Jogo] Imagem ilegível: " + caminho->string() + ": " + imagem.message());
        return;
    }
    img->texture = std::make_shared<const platform::DecodedImage>(std::move(imagem).value());
    calculateSizeDelta(img);
}

// Fits the picture into 944 by 900 with its proportions kept, enlarging small ones too. A
// 1600x1200 picture would be 1200 wide at height 900, so it becomes 944x708; a 600x1200 one
// becomes 450x900. A zero height is refused because the ratio divides by it.
void Jogo::calculateSizeDelta(engine::Image* img)
{
    if (!img || !img->texture || img->texture->height == 0 || !img->node()->hasRect())
        return;
    const float r = static_cast<float>(img->texture->width) / static_cast<float>(img->texture->height);
    const float w = r * 900.0f;
    auto& rect = img->node()->rect();
    rect.sizeDelta = w > 944.0f ? glm::vec2(944.0f, 944.0f / r) : glm::vec2(w, 900.0f);
    // The introduction panel is the reference for images of every page: with it at x 540, a 944
    // wide image gets 540 - 472 = 68.
    if (engine::Node* intro = painel(PaginaJogo::Introducao); intro && intro->hasRect())
        rect.anchoredPosition.x = intro->rect().anchoredPosition.x - rect.sizeDelta.x / 2;
}

// The loops that stop, close and hide players all go through this list; a slot missing from it
// would keep playing or stay visible.
std::array<const MediaSlot*, 10> Jogo::slotsMedia() const
{
    return {&intro1, &intro2, &perg1, &perg2, &certo1, &certo2, &errado1, &errado2, &final1, &final2};
}

// Stops the audio players only; a playing video is ended by fecharVideoEmCurso.
void Jogo::videoaudioplayersStop()
{
    for (const MediaSlot* s : slotsMedia())
        if (auto* a = player<Audio_player>(s->audio))
            a->stop();
}

// Closes the first playing video in slot order and leaves any other for the next call.
bool Jogo::fecharVideoEmCurso()
{
    for (const MediaSlot* s : slotsMedia())
        if (auto* v = player<Video_player>(s->video); v && v->playing()) {
            v->fecharVideo();
            return true;
        }
    return false;
}

// Despite the name, `on` is not inverted: true shows the players, false hides them.
void Jogo::videoaudioSetActiveNot(bool on)
{
    for (const MediaSlot* s : slotsMedia()) {
        ui::setShown(s->video, on);
        ui::setShown(s->audio, on);
    }
}

void Jogo::button_rawimage(engine::Image* img)
{
    if (!img)
        return;
    engine::Button* botao = img->node()->component<engine::Button>();
    // The texture is read at the tap, not here, so a picture loaded later into the same image is
    // the one that opens.
    ui::setAction(botao, this, [this, img] { fullscrn_image(img); });
}

void Jogo::fullscrn_image(engine::Image* img)
{
    if (!img || !rawimg_fullscrn || !panel_fullscrnImage)
        return;
    // The texture goes first because the sizing reads it, and the centring comes after because the
    // sizing also moves x.
    rawimg_fullscrn->texture = img->texture;
    calculateSizeDelta(rawimg_fullscrn);
    engine::Node* n = rawimg_fullscrn->node();
    if (n->hasRect())
        n->rect().anchoredPosition = {kLarguraEcra / 2, kAlturaEcra / 2};
    n->setLocalScale({1.0f, 1.0f, 1.0f});
    ui::show(panel_fullscrnImage);
}

void Jogo::slidepanel(engine::Node* ga, engine::Node* gb)
{
    if (!ga)
        return;
    ui::hide(gb);
    engine::Engine* e = engine();
    if (!e || !ga->hasRect()) {
        ui::show(ga);
        return;
    }
    // Starts one screen width to the right of its resting place, 540 + 1080, and slides back in a
    // quarter of a second.
    ga->rect().anchoredPosition.x = 1620.0f;
    ui::show(ga);
    // The slide can end after the game panel or the page is gone, so the callback checks a handle
    // to each before using it.
    engine::Handle<Jogo> self(this);
    engine::Handle<engine::Node> alvo(ga);
    e->tweens().moveX(*ga, kLarguraEcra / 2, 0.25, [self, alvo] {
        if (!self)
            return;
        for (engine::Node* d : self->decoracoes)
            ui::show(d);
        if (alvo)
            alvo->setActive(true);
    });
}

void Jogo::compassoDeEspera(engine::Node* obj)
{
    if (!obj)
        return;
    obj->setActive(false);
    startTask(mostrarDepois(engine::Handle<engine::Node>(obj), 1.0));
}

} // namespace vilmora
