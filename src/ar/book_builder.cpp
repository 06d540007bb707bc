/*
 * Builds AR books from a descriptor file: per entry a container, an image target and a menu page
 * whose buttons create their text pages on tap. prepare stores the folder and subscribes;
 * CreateImageTargetFromSideloadedTexture reads the list and runs buildEntry, which calls
 * fillMenuPage and addLanguageButton. BookBuilder holds the shared work, with the language types
 * chosen at compile time by F, while ARBook and ARBook33 supply folder, root and template prefix.
 * The first entry that fails ends the build.
 */
#include "ar/book_builder.h"

#include "ar/content_files.h"
#include "ar/custom_default_observer_event_handler.h"
#include "ar/object_lookup.h"
#include "content/storage_paths.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/node.h"
#include "platform/platform.h"
#include "platform/storage.h"

namespace vilmora {

namespace {

// The menu's section buttons in the order they are filled, with their title index, page name and
// the descriptor fields of their pages.
struct Section {
    const char* menu;
    const char* button;
    // Index into titlePanel, independent of the table order: Button_Flor is third here but reads
    // title 0.
    int titleIndex;
    const char* page;
    // Pointers to members, applied to one entry as entry.*section.pages, so that one loop serves
    // all sections.
    std::vector<std::string> arbook::InitialInfo::*pages;
    std::string arbook::InitialInfo::*textPrefix;
};

// Titles 0 to 3 belong to the green menu and 4 to 7 to the blue one; the greenAlone test in
// fillMenuPage relies on this split.
const Section kSections[] = {
    {"Panel_Menu_Green", "Button_Planta", 1, "Panel_Plant_", &arbook::InitialInfo::arrayPanelPlant,
     &arbook::InitialInfo::textGameObjectPanelPlant},
    {"Panel_Menu_Green", "Button_Folha", 2, "Panel_Leaf_", &arbook::InitialInfo::arrayPanelLeaf,
     &arbook::InitialInfo::textGameObjectPanelLeaf},
    {"Panel_Menu_Green", "Button_Flor", 0, "Panel_Flower_", &arbook::InitialInfo::arrayPanelFlower,
     &arbook::InitialInfo::textGameObjectPanelFlower},
    {"Panel_Menu_Green", "Button_Fruto", 3, "Panel_Fruit_", &arbook::InitialInfo::arrayPanelFruit,
     &arbook::InitialInfo::textGameObjectPanelFruit},
    {"Panel_Menu_Blue", "Button_Origin", 4, "Panel_Origin_", &arbook::InitialInfo::arrayPanelOrigin,
     &arbook::InitialInfo::textGameObjectPanelOrigin},
    {"Panel_Menu_Blue", "Button_FloraFruti", 5, "Panel_FlorFrut_", &arbook::InitialInfo::arrayPanelFlorFrut,
     &arbook::InitialInfo::textGameObjectPanelFlorFrut},
    {"Panel_Menu_Blue", "Button_Curiosities", 6, "Panel_Curiosities_", &arbook::InitialInfo::arrayPanelCuriosities,
     &arbook::InitialInfo::textGameObjectPanelCuriosities},
    {"Panel_Menu_Blue", "Button_Ecology", 7, "Panel_Ecology_", &arbook::InitialInfo::arrayPanelEcology,
     &arbook::InitialInfo::textGameObjectPanelEcology},
};

} // namespace

template <LangFamily F>
void BookBuilder<F>::prepare(std::string folder)
{
    pathToArbook = std::move(folder);
    subscribe(pathToArbook);
}

template <LangFamily F>
void BookBuilder<F>::CreateImageTargetFromSideloadedTexture(int)
{
    auto text = m_context.platform.storage.readText(pathInitialInfo);
    if (!text) {
        log("Erro: " + text.message());
        return;
    }
    auto list = arbook::InitialInfoList::CreateFromJSON(*text);
    if (!list) {
        log("Erro: " + list.message());
        return;
    }
    const auto& entries = list->info;
    // Both lists are sized first, so entry i has slot i even when entries before it are skipped.
    lista_mTarget.assign(entries.size(), nullptr);
    lista_arContainer.assign(entries.size(), {});
    engine::Node* gameRoot = markerContentContainer;
    engine::Node* packRoot = markerContentContainer_33ARBooks;
    engine::Node* ownRoot = m_kind.ownRoot == BookRoot::Pack ? packRoot : gameRoot;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string container = "ARContainer_" + entries[i].referencia;
        // A book found under either root is not built again, whichever root this builder fills. A
        // referencia repeated within one descriptor is skipped the same way, as the first one's
        // container already has the name.
        if ((packRoot && packRoot->child(container)) || (gameRoot && gameRoot->child(container)))
            continue;
        if (!ownRoot)
            continue;
        if (!buildEntry(entries[i], i, *ownRoot))
            return; // a failed entry ends the build
    }
}

// Returns false when container, target, canvas or menu page cannot be made. The camera screen and
// the language button are optional: without them the entry still counts as built.
template <LangFamily F>
bool BookBuilder<F>::buildEntry(const arbook::InitialInfo& entry, std::size_t i, engine::Node& root)
{
    engine::Node* container = make(tpl("ARContainer"), &root, "ARContainer_" + entry.referencia);
    if (!container)
        return false;
    lista_arContainer[i] = engine::Handle<engine::Node>(container);
    const auto picture = inFolder(pathToArbook, entry.urlImageTargetZarvek);
    auto target = picture ? makeTarget(*container, *picture, entry.printedTargetSize, "ImageTarget_" + entry.referencia, i)
                          : platform::Result<engine::Node*>(platform::Error{"outside the content folder"});
    if (!target) {
        log("Erro:" + entry.referencia);
        return false;
    }
    auto& handler = (*target)->template addComponent<CustomDefaultObserverEventHandler>(m_context);
    handler.StatusFilter = TrackingStatusFilter::Tracked;
    handler.lg = lg;
    handler.arPanel = arPanel();

    engine::Node* targetPanel = make(tpl("UI_Panel_Initial"), *target, "UI_Panel_Initial");
    engine::Node* canvas = targetPanel ? useMainCamera(targetPanel->child("UI_Canvas")) : nullptr;
    if (!canvas) {
        log("Erro:" + entry.referencia);
        return false;
    }
    // panelCanvas and panelHome are overwritten by each entry and end up at the last one that got
    // this far; the button callbacks use their own canvas handle instead.
    panelCanvas = canvas;
    if (!fillMenuPage(entry, i, *canvas)) {
        log("Erro:" + entry.referencia);
        return false;
    }
    if (engine::Node* screen = make(tpl("UI_Panel_Camera"), container, "UI_Panel_Camera"))
        useMainCamera(screen->child("UI_Canvas") ? screen->child("UI_Canvas") : screen);
    addLanguageButton(*canvas);
    return true;
}

template <LangFamily F>
bool BookBuilder<F>::fillMenuPage(const arbook::InitialInfo& entry, std::size_t i, engine::Node& canvas)
{
    const std::vector<std::string>& titles = entry.titlePanel;
    if (titles.size() < 8)
        return false; // every title index is read
    engine::Node* home = canvas.child("Panel_Home");
    if (!home)
        return false;
    const std::string index = std::to_string(i);
    // The index makes the name distinct per entry. For entry 2 the home becomes "Panel_Home_2" and
    // the plant page "Panel_Plant_2", the names that the taps hand to CreatePanelGeneral and
    // SetPanelHomeToOther.
    home->setName("Panel_Home_" + index);
    panelHome = home;
    setLangKey<F>(m_context, home->find("Image_grey_Background/Text_CientificName"), entry.headerDefaultCientificName);
    setLangKey<F>(m_context, home->find("Image_grey_Background/Text_CommonName"), entry.headerDefaultCommonName);

    const bool greenAlone = titles[4].empty() && titles[5].empty() && titles[6].empty() && titles[7].empty();
    // With all four blue titles empty the green menu is laid out anew: both anchors at (1, 0.5),
    // no turn, position (-1, -5.5), size 122 by 85.
    if (greenAlone)
        AddRectTransformWithWidthHeigth(home->child("Panel_Menu_Green"), 1, 0.5f, 1, 0.5f, 1, 1, 1, 0, -1, -5.5f, 0, 122,
                                        85);
    if (greenAlone)
        if (engine::Node* blue = home->child("Panel_Menu_Blue"))
            blue->destroy();

    engine::Handle<BookBuilder> self(this);
    engine::Handle<engine::Node> canvasHandle(&canvas);
    for (const Section& section : kSections) {
        engine::Node* menu = home->child(section.menu);
        // The blue menu is skipped by name, so the loop does not depend on whether a menu just
        // destroyed can still be found.
        if (!menu || (greenAlone && std::string_view(section.menu) == "Panel_Menu_Blue"))
            continue;
        engine::Node* button = menu->child(section.button);
        if (!button)
            continue;
        // Always in range: the indices go from 0 to 7 and fewer than 8 titles were refused above.
        const std::string& title = titles[static_cast<std::size_t>(section.titleIndex)];
        if (title.empty()) {
            button->destroy();
            continue;
        }
        setLangKey<F>(m_context, button->find("Button Layer/Button Text"), title);
        engine::Node* layer = button->child("Button Layer");
        engine::Button* press = layer ? layer->component<engine::Button>() : nullptr;
        if (!press)
            continue;
        const std::string pageName = section.page + index;
        const std::string homeName = "Panel_Home_" + index;
        // Runs after the build, so the strings and entry are copied: the parsed list dies when
        // CreateImageTargetFromSideloadedTexture returns. section may be captured by reference
        // since kSections is static. self and the canvas are handles, and a tap after either is
        // gone does nothing.
        press->onClick.replace([self, canvasHandle, pageName, homeName, title, entry, &section] {
            if (!self || !canvasHandle)
                return;
            // "Panel_Invisible" is switched on while the page is created and swapped in, then off
            // again; it may be absent.
            engine::Node* invisible = canvasHandle->child("Panel_Invisible");
            if (invisible)
                invisible->setActive(true);
            self->CreatePanelGeneral(nullptr, canvasHandle.get(), pageName, entry.*section.textPrefix, title,
                                     entry.headerDefaultCommonName, entry.headerDefaultCientificName,
                                     entry.*section.pages, entry.textButtonBack, entry.stringButtonPagSup3D,
                                     entry.stringButtonPagInf3D, homeName);
            self->SetPanelHomeToOther(canvasHandle.get(), pageName, homeName);
            if (invisible)
                invisible->setActive(false);
        });
    }
    return true;
}

template <LangFamily F>
void BookBuilder<F>::addLanguageButton(engine::Node& canvas)
{
    engine::Node* button = make(tpl("LangButton"), &canvas, "LangButton");
    if (!button)
        return;
    changeIconLanguage(button);
    auto* press = button->component<engine::Button>();
    if (!press)
        return;
    engine::Handle<BookBuilder> self(this);
    engine::Handle<engine::Node> buttonHandle(button);
    press->onClick.replace([self, buttonHandle] {
        if (!self || !buttonHandle)
            return;
        if (auto* resolver = buttonHandle->component<LangResolverT<F>>())
            resolver->ChangeLanguage();
        // Comes after ChangeLanguage, because the icon follows the language that GetLang reports
        // at this moment.
        self->changeIconLanguage(buttonHandle.get());
    });
}

template <LangFamily F>
void BookBuilder<F>::changeIconLanguage(engine::Node* langButton)
{
    auto* image = langButton ? langButton->component<engine::Image>() : nullptr;
    if (!image)
        return;
    // The icon shows the other language: English in use gives the Portugal picture, Portuguese the
    // United Kingdom one. An unsupported language leaves the picture as it is.
    switch (PrefsHolderT<F>::GetLang(m_context.platform.storage, m_context.platform.device)) {
    case ContentLanguage::English: image->setPicture(urlImagesPortugal); break;
    case ContentLanguage::Portuguese: image->setPicture(urlImagesUnitedKingdom); break;
    case ContentLanguage::Unsupported: break;
    }
}

// Accepts null, so a child lookup can be passed directly. Scale, anchors, pivot, position and size
// are overwritten, but rotationX is added to the current local rotation: 0 keeps it, and two calls
// with 45 turn by 90 degrees.
template <LangFamily F>
void BookBuilder<F>::AddRectTransformWithWidthHeigth(engine::Node* n, float anchorMinX, float anchorMinY,
                                                     float anchorMaxX, float anchorMaxY, float scaleX, float scaleY,
                                                     float scaleZ, float rotationX, float posX, float posY, float posZ,
                                                     float width, float height)
{
    if (!n)
        return;
    auto& rect = n->rect();
    const glm::vec3 world = n->worldPosition();
    rect.anchoredPosition = {world.x, world.y};
    n->setLocalScale({scaleX, scaleY, scaleZ});
    rect.anchorMin = {anchorMinX, anchorMinY};
    rect.anchorMax = {anchorMaxX, anchorMaxY};
    rect.pivot = {0.5f, 0.5f};
    n->setLocalRotation(n->localRotation() * glm::angleAxis(glm::radians(rotationX), glm::vec3(1, 0, 0)));
    n->setLocalPosition({posX, posY, posZ});
    rect.anchoredPosition = {posX, posY};
    rect.sizeDelta = {width, height};
}

ARBook::ARBook(const ArContext& context) : BookBuilder(context, {BookRoot::Game, "Prefabs/", false}) {}

void ARBook::init(int lgValue, int jogoid, bool isJogoPrivado)
{
    // Set before the subscription below, as buildEntry copies lg into each tracking handler.
    lg = lgValue;
    funcpathinitialinfo(jogoid, isJogoPrivado);
}

void ARBook::funcpathinitialinfo(int jogoid, bool isJogoPrivado)
{
    const auto folder = paths::arbooksFolder(paths::gameFolder(m_context.platform.storage, jogoid,
                                                 isJogoPrivado ? paths::GameKind::Private : paths::GameKind::Public));
    prepare(folder.string() + "/");
}

// Pack books go under markerContentContainer_33ARBooks and have their own template folder.
ARBook33::ARBook33(const ArContext& context)
    : BookBuilder(context, {BookRoot::Pack, "Prefabs/ARBooks33/", true})
{
}

void ARBook33::initOs33ARBs(int lgValue)
{
    lg = lgValue;
    funcpathinitialinfo33ARBs();
}

void ARBook33::funcpathinitialinfo33ARBs() { prepare(paths::os33arbooksFolder(m_context.platform.storage).string() + "/"); }

// The template bodies live in this source file, so users of the header link against these two
// instantiations; another LangFamily needs its own line here.
template class BookBuilder<LangFamily::ARBook>;
template class BookBuilder<LangFamily::ARBook33>;

} // namespace vilmora
