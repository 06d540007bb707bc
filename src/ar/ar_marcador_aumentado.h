#pragma once
// ARMarcadorAumentado: builds the augmented markers of the running game's "maum" folder: buttons
// over the marker that each show one mask panel with its plate, built on the first tap.

#include "ar/content_builder.h"
#include "ar/initial_info.h"

#include <string>

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

class ARMarcadorAumentado : public ContentBuilder {
public:
    using ContentBuilder::ContentBuilder;

    static constexpr const char* urlImagesPortugal = "Images/portugal";
    static constexpr const char* urlImagesUnitedKingdom = "Images/united-kingdom";

    std::string pathToArMaum;
    engine::Node* markerContentContainer_MA = nullptr; // the content root, bound with the screen
    engine::Node* panelCanvas = nullptr;

    void init(int lg, int jogoid, bool isJogoPrivado);
    void CreateImageTargetFromSideloadedTexture(int error) override;

    void CreatePanel(engine::Node* panelCanvas, engine::Node* rawImagePanelHabito, float numberPanel,
                     const std::string& maskForTheMarker, const std::string& colorsMasksForThemMarker,
                     const std::string& imagesToPanelText, float posxToPanelText, float posyToPanelText,
                     const std::string& textToPanelText);
    static void DisableEveryGameObjects(engine::Node* panelCanvas);
    static void EnableOrDisableGameObject(engine::Node* panel);
    static void EnableOrDisableRawImage(engine::Node* rawImage);
    void changeIconLanguage(engine::Node* langButton);

private:
    void buildOverlay(const maum::InitialInfo& entry, engine::Node& canvas);
};

// "#4CAF50" → (76, 175, 80) / 255, opaque; the three lowest bytes of the hexadecimal number are
// red, green and blue. Nothing when the text is not a hexadecimal number.
std::optional<glm::vec4> maskColour(std::string text);

} // namespace vilmora
