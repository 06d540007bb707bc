/*
 * Builds augmented markers from a game's folder and lets their buttons open and close panels over
 * the picture. init fixes the folder and subscribes; CreateImageTargetFromSideloadedTexture then
 * reads the description and makes a container, an image target and a canvas for each entry.
 * buildOverlay adds the mask buttons and the language button to that canvas. Panels are not built
 * up front: CreatePanel makes one at the first press of its button and toggles it at later
 * presses. An entry that fails is skipped and the others go on.
 */
#include "ar/ar_marcador_aumentado.h"

#include "ar/ar_marcador_aumentado_handler.h"
#include "ar/content_files.h"
#include "ar/lang_resolver.h"
#include "content/storage_paths.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "platform/platform.h"
#include "platform/storage.h"

#include <cctype>
#include <charconv>

namespace vilmora {

namespace {

constexpr LangFamily kFamily = LangFamily::ARMarcadorAumentado;

template <typename T>
T at(const std::vector<T>& values, std::size_t i)
{
    // Short per-button arrays read as empty or 0 rather than past their end.
    return i < values.size() ? values[i] : T{};
}

} // namespace

// Turns hexadecimal text into an opaque colour, or nothing when the text is unusable. For #FF8000
// the value is 0xFF8000, whose channels 255, 128 and 0 become 1.0, about 0.5 and 0.0. Shorter text
// fills from the blue end, so FF alone is pure blue.
std::optional<glm::vec4> maskColour(std::string text)
{
    // Hash signs are removed wherever they stand, before the blanks at both ends are trimmed.
    std::erase(text, '#');
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    unsigned long long value = 0;
    const auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, value, 16);
    // The whole trimmed text must be digits: blank text, a trailing letter such as the x of 0x12,
    // or a value too large for the type all give no colour.
    if (b == e || ec != std::errc() || end != text.data() + e)
        return std::nullopt;
    // Each channel takes eight bits, so digits above the lowest six have no effect, and alpha is
    // fixed at 1.
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
    return glm::vec4(channel(16), channel(8), channel(0), 1.0f);
}

void ARMarcadorAumentado::init(int lgValue, int jogoid, bool isJogoPrivado)
{
    // The language and the folder are set before subscribe, since the building that follows
    // resolves its files against pathToArMaum.
    lg = lgValue;
    pathToArMaum = paths::maumFolder(paths::gameFolder(m_context.platform.storage, jogoid,
                                         isJogoPrivado ? paths::GameKind::Private : paths::GameKind::Public))
                       .string()
                   + "/";
    subscribe(pathToArMaum);
}

void ARMarcadorAumentado::CreateImageTargetFromSideloadedTexture(int)
{
    auto text = m_context.platform.storage.readText(pathInitialInfo);
    if (!text) {
        log("Error - Marcador Aumentado:" + text.message());
        return;
    }
    auto list = maum::InitialInfoList::CreateFromJSON(*text);
    if (!list) {
        log("Error - Marcador Aumentado:" + list.message());
        return;
    }
    // Both lists get one slot per entry and share its index. An entry skipped before its container
    // is made leaves its slots empty, so readers must allow for that.
    lista_mTarget.assign(list->info.size(), nullptr);
    lista_arContainer.assign(list->info.size(), {});
    engine::Node* root = markerContentContainer_MA;
    for (std::size_t i = 0; i < list->info.size(); ++i) {
        const maum::InitialInfo& entry = list->info[i];
        // The reference names the container, so a repeated reference is built once, and a second
        // run leaves containers that already exist alone.
        if (!root || root->child("ARContainer_" + entry.referencia))
            continue;
        engine::Node* container = make("Prefabs/MA/ARContent", root, "ARContainer_" + entry.referencia);
        if (!container)
            continue;
        lista_arContainer[i] = engine::Handle<engine::Node>(container);
        const auto picture = inFolder(pathToArMaum, entry.urlImageTargetZarvek);
        // A picture path that leaves the content folder is turned into an error here, so that it
        // takes the same log-and-skip route as a target that could not be made.
        auto target = picture ? makeTarget(*container, *picture, entry.printedTargetSize, "ImageTarget_" + entry.referencia, i)
                              : platform::Result<engine::Node*>(platform::Error{entry.urlImageTargetZarvek + " is outside the content folder"});
        if (!target) {
            log("Error - Marcador Aumentado:" + target.message());
            continue;
        }
        auto& handler = (*target)->addComponent<ARMarcadorAumentado_CustomDefaultObserverEventHandler>(m_context);
        handler.StatusFilter = TrackingStatusFilter::Tracked;
        handler.arPanel = arPanel();
        engine::Node* targetPanel = make("Prefabs/MA/UI_Panel_Initial", *target, "UI_Panel_Initial");
        engine::Node* canvas = targetPanel ? useMainCamera(targetPanel->child("UI_Canvas")) : nullptr;
        // Without a canvas the marker keeps its target and handler but gets no buttons.
        if (!canvas)
            continue;
        // panelCanvas ends up holding the canvas of the last entry that had one.
        panelCanvas = canvas;
        buildOverlay(entry, *canvas);
    }
}

void ARMarcadorAumentado::buildOverlay(const maum::InitialInfo& entry, engine::Node& canvas)
{
    // The overlay starts inactive, and this method does not switch it on.
    canvas.setActive(false);
    // The button callbacks run long after this call, so they hold handles, which they test, rather
    // than plain pointers to this object and the canvas.
    engine::Handle<ARMarcadorAumentado> self(this);
    engine::Handle<engine::Node> canvasHandle(&canvas);
    // The number of masks decides the number of buttons. With three masks and two x positions, the
    // third button sits at x = 0; an empty mask name still gets its button.
    for (std::size_t n = 0; n < entry.masksForTheMarker.size(); ++n) {
        engine::Node* button = make("Prefabs/MA/ButtonMask", &canvas, "ButtonMask_" + std::to_string(n));
        if (!button)
            continue;
        button->setLocalPosition({at(entry.posxButton, n), at(entry.posyButton, n), 0});
        // Positions are measured from the canvas's centre with y up; the layout's y runs down.
        if (button->hasRect())
            button->rect().anchoredPosition = {at(entry.posxButton, n), -at(entry.posyButton, n)};
        // A file outside the marker's folder counts as none.
        const auto file = [this](const std::string& name) {
            return name.empty() ? std::string() : inFolder(pathToArMaum, name).value_or("");
        };
        const std::string mask = file(entry.masksForTheMarker[n]);
        const std::string picture = file(at(entry.imagesToPanelText, n));
        const std::string colour = at(entry.colorsMasksForThemMarker, n);
        const float px = at(entry.posxToPanelText, n), py = at(entry.posyToPanelText, n);
        const std::string key = at(entry.textToPanelText, n);
        // The file paths and the values for the panel are worked out now and captured by value,
        // because entry belongs to a list local to the caller that no longer exists when a press
        // comes.
        if (auto* press = button->component<engine::Button>())
            press->onClick.replace([self, canvasHandle, n, mask, picture, colour, px, py, key] {
                if (!self || !canvasHandle)
                    return;
                // Everything is switched off first because CreatePanel toggles a panel that
                // already exists. If Panel_1 is open and its button is pressed again, it is closed
                // here and then toggled back on, so the pressed panel ends up showing. In the
                // reverse order it would be hidden straight away.
                DisableEveryGameObjects(canvasHandle.get());
                self->CreatePanel(canvasHandle.get(), nullptr, static_cast<float>(n), mask, colour, picture, px, py, key);
            });
    }
    engine::Node* langButton = canvas.child("LangButton");
    if (!langButton)
        return;
    changeIconLanguage(langButton);
    engine::Handle<engine::Node> langHandle(langButton);
    if (auto* press = langButton->component<engine::Button>())
        press->onClick.replace([self, langHandle] {
            if (!self || !langHandle)
                return;
            // The language has to change before the icon is refreshed, since changeIconLanguage
            // asks for the current language again.
            if (auto* resolver = langHandle->component<ARMarcadorAumentado_LangResolver>())
                resolver->ChangeLanguage();
            self->changeIconLanguage(langHandle.get());
        });
}

void ARMarcadorAumentado::DisableEveryGameObjects(engine::Node* canvas)
{
    if (!canvas)
        return;
    for (engine::Node* child : canvas->children()) {
        // Panels are recognised by name: Panel_0 matches, while ButtonMask_0 and LangButton do not
        // and so stay usable.
        if (child->name().find("Panel") == std::string::npos)
            continue;
        if (auto* image = child->component<engine::Image>(); image && image->enabled())
            image->setEnabled(false);
        // The panel's first child is taken to be its plate, the same assumption CreatePanel makes
        // when it toggles one.
        if (engine::Node* plate = child->childAt(0))
            plate->setActive(false);
    }
}

void ARMarcadorAumentado::EnableOrDisableGameObject(engine::Node* panel)
{
    if (panel)
        panel->setActive(!panel->activeSelf());
}

void ARMarcadorAumentado::EnableOrDisableRawImage(engine::Node* rawImage)
{
    if (auto* image = rawImage ? rawImage->component<engine::Image>() : nullptr)
        image->setEnabled(!image->enabled());
}

// Shows the panel of one button, making it if needed. The second parameter is unused, and the
// number arrives as a float that is cut to an integer, so 2.0 always leads to Panel_2 and later
// presses find the same node.
void ARMarcadorAumentado::CreatePanel(engine::Node* canvas, engine::Node*, float numberPanel,
                                      const std::string& mask, const std::string& colour, const std::string& picture,
                                      float px, float py, const std::string& key)
{
    if (!canvas)
        return;
    const std::string name = "Panel_" + std::to_string(static_cast<int>(numberPanel));
    if (engine::Node* existing = canvas->child(name)) {
        // A panel without a mask has no mask image to toggle, so only its plate changes.
        if (!mask.empty())
            EnableOrDisableRawImage(existing);
        EnableOrDisableGameObject(existing->childAt(0));
        return;
    }
    engine::Node* panel = make("Prefabs/MA/PanelMask", canvas, name);
    if (!panel)
        return;
    // Index 0 puts the panel ahead of the buttons in the canvas's order of children.
    panel->setSiblingIndex(0);
    auto* image = panel->component<engine::Image>();
    if (!mask.empty() && image) {
        // A mask that cannot be decoded keeps the template's texture, and a colour that cannot be
        // read keeps its tint; the image is enabled either way.
        if (engine::Texture texture = decodeTexture(m_context, mask))
            image->texture = std::move(texture);
        if (!colour.empty())
            if (auto c = maskColour(colour))
                image->color = *c;
        image->setEnabled(true);
    }
    // The picture path is also empty when the file lay outside the marker's folder, and such a
    // panel falls back to the text plate.
    const bool withPicture = !picture.empty();
    engine::Node* plate = make(withPicture ? "Prefabs/MA/PlacaImage" : "Prefabs/MA/PlacaText", panel,
                               "Placa_" + std::to_string(static_cast<int>(numberPanel)));
    if (!plate)
        return;
    plate->setLocalPosition({px, py, 0});
    // As with the buttons, y changes sign for the layout: py = 40 gives an anchored y of -40.
    if (plate->hasRect())
        plate->rect().anchoredPosition = {px, -py};
    // Only the picture plate is switched on explicitly; a text plate keeps the state its template
    // gives it.
    if (withPicture)
        plate->setActive(true);
    // Both kinds of plate get the text key, so a picture can carry a caption too.
    setLangKey<kFamily>(m_context, plate->child("Text"), key);
    if (withPicture)
        if (engine::Node* plateImage = plate->child("Image"))
            if (engine::Texture texture = decodeTexture(m_context, picture))
                if (auto* pictureElement = plateImage->component<engine::Image>())
                    pictureElement->texture = std::move(texture);
}

void ARMarcadorAumentado::changeIconLanguage(engine::Node* langButton)
{
    auto* image = langButton ? langButton->component<engine::Image>() : nullptr;
    if (!image)
        return;
    // The icon shows the language not in use: the Portugal picture while the content is in
    // English, the United Kingdom one while it is in Portuguese. An unsupported language leaves
    // the icon unchanged.
    switch (ARMarcadorAumentado_PrefsHolder::GetLang(m_context.platform.storage, m_context.platform.device)) {
    case ContentLanguage::English: image->setPicture(urlImagesPortugal); break;
    case ContentLanguage::Portuguese: image->setPicture(urlImagesUnitedKingdom); break;
    case ContentLanguage::Unsupported: break;
    }
}

} // namespace vilmora
