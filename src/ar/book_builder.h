#pragma once
// BookBuilder: builds AR books (a menu page with up to eight section buttons, section pages built
// on first use) on runtime image targets. ARBook builds a game's books, ARBook33 the downloadable
// pack's; they differ in their folder, content root, templates and language family (`BookKind`).

#include "ar/content_builder.h"
#include "ar/initial_info.h"
#include "ar/lang_resolver.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Node;
} // namespace engine

namespace vilmora {

enum class BookRoot { Game, Pack }; // builds under "MarkerContentContainer" or "MarkerContentContainer_33ARBooks"

struct BookKind {
    BookRoot ownRoot;
    const char* templatePrefix; // "Prefabs/" or "Prefabs/ARBooks33/"
    bool freeUnusedResources;   // the pack frees pictures nothing uses after every page image
};

template <LangFamily F>
class BookBuilder : public ContentBuilder {
public:
    BookBuilder(const ArContext& context, BookKind kind) : ContentBuilder(context), m_kind(kind) {}

    static constexpr const char* urlImagesPortugal = "Images/portugal";
    static constexpr const char* urlImagesUnitedKingdom = "Images/united-kingdom";

    std::string pathToArbook;
    // The content roots of the game's books and of the pack's, bound with the screen.
    engine::Node* markerContentContainer = nullptr;
    engine::Node* markerContentContainer_33ARBooks = nullptr;
    engine::Node* panelCanvas = nullptr;
    engine::Node* panelHome = nullptr;
    int numberContent = 0;

    void CreateImageTargetFromSideloadedTexture(int error) override;

    void CreatePanelGeneral(engine::Node* ignored, engine::Node* canvas, const std::string& namePanel,
                            const std::string& textPrefix, const std::string& titleKey, const std::string& commonNameKey,
                            const std::string& scientificNameKey, const std::vector<std::string>& arrayPanel,
                            const std::string& textButtonBack, const std::string& stringButtonPagSup3D,
                            const std::string& stringButtonPagInf3D, const std::string& namePanelHome);
    // The section page and the menu page are children of the book's canvas.
    void SetPanelHomeToOther(engine::Node* canvas, const std::string& namePanel, const std::string& namePanelHome);
    void SetPanelAllToHome(engine::Node* gameObjectHide, const std::string& namePanelHome,
                           engine::Node* goContentContainer, int length);
    void SetContentNext(engine::Node* gameObjectInitial, int numberOfContainer, engine::Button* buttonNext,
                        engine::Button* buttonBack);
    void SetContentBack(engine::Node* gameObjectInitial, int numberOfContainer, engine::Button* buttonBack,
                        engine::Button* buttonnext);
    static void AddRectTransformWithWidthHeigth(engine::Node* currentGameObject, float anchorMinX, float anchorMinY,
                                                float anchorMaxX, float anchorMaxY, float scaleX, float scaleY,
                                                float scaleZ, float rotationX, float posX, float posY, float posZ,
                                                float width, float height);
    void changeIconLanguage(engine::Node* langButton);

protected:
    // The content folder of the next build.
    void prepare(std::string folder);

private:
    bool buildEntry(const arbook::InitialInfo& entry, std::size_t i, engine::Node& root);
    bool fillMenuPage(const arbook::InitialInfo& entry, std::size_t i, engine::Node& canvas);
    void addLanguageButton(engine::Node& canvas);
    engine::Node* makePage(const std::string& element, int n, const std::string& textPrefix, engine::Node& contents);
    std::string tpl(const char* name) const { return std::string(m_kind.templatePrefix) + name; }

    BookKind m_kind;
};

// Builds the AR books of the running game's "arbooks" folder.
class ARBook : public BookBuilder<LangFamily::ARBook> {
public:
    explicit ARBook(const ArContext& context);
    void init(int lg, int jogoid, bool isJogoPrivado);
    void funcpathinitialinfo(int jogoid, bool isJogoPrivado);
};

// Builds the books of the downloadable 33-book pack for free exploration.
class ARBook33 : public BookBuilder<LangFamily::ARBook33> {
public:
    explicit ARBook33(const ArContext& context);
    void initOs33ARBs(int lg);
    void funcpathinitialinfo33ARBs();
};

} // namespace vilmora
