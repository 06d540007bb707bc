/*
 * Describes the descriptor records to the JSON mapping. A record names itself through `recordName`
 * and passes its members to a visitor in `describe`, paired with their JSON keys. The list
 * template wraps the entries of one kind and starts the parsing, so a new kind needs just its
 * entry record and an alias. No record checks its values: ranges, list lengths and file names are
 * left to the code that reads them.
 */
#pragma once
// The descriptors "InitialInfo.json" of the AR content folders, one record family per content kind,
// mapped by member name: books (`arbook`, also the 33-book pack), augmented markers (`maum`) and 3D
// objects (`obj3d`).

#include "content/json_mapping.h"
#include "platform/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace vilmora {

// A descriptor document: its "info" array holds one entry per marker of the folder.
template <typename Info>
struct InitialInfoListOf {
    static constexpr std::string_view recordName = "InitialInfoList";
    static constexpr DocumentKind documentKind = DocumentKind::InitialInfo; // its size limit
    std::vector<Info> info;
    // `Self` is deduced, so the same member list serves a const record as well as one that is
    // being filled.
    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("info", s.info);
    }
    // Returns a Result, so the caller must test it before using the list. A list without entries
    // is a value of its own, distinct from a failure.
    static platform::Result<InitialInfoListOf> CreateFromJSON(std::string_view text)
    {
        return fromJson<InitialInfoListOf>(text);
    }
};

namespace arbook {

// One book entry. Each of the eight content sections has a text member `textGameObjectPanel...`
// and a list `arrayPanel...` with the same ending, such as Flower or Leaf. A new section needs
// both members and two lines in `describe`.
struct InitialInfo {
    static constexpr std::string_view recordName = "InitialInfo";

    std::vector<std::string> titlePanel;
    std::string referencia, headerDefaultCommonName, headerDefaultCientificName, textButtonBack;
    std::string nameContentPanel, namePlant, stringButtonPagSup3D, stringButtonPagInf3D;
    std::string urlImageHeaderGreen, urlImageHeaderBlue, urlImageTargetZarvek;
    // Set to 0 because a plain float would otherwise start with an indeterminate value; the
    // strings and lists start empty by themselves.
    float printedTargetSize = 0;
    std::string targetName;
    std::string textGameObjectPanelFlower, textGameObjectPanelPlant, textGameObjectPanelLeaf, textGameObjectPanelFruit;
    std::string textGameObjectPanelOrigin, textGameObjectPanelFlorFrut, textGameObjectPanelCuriosities,
        textGameObjectPanelEcology;
    std::vector<std::string> arrayPanelFlower, arrayPanelPlant, arrayPanelLeaf, arrayPanelFruit, arrayPanelOrigin,
        arrayPanelFlorFrut, arrayPanelCuriosities, arrayPanelEcology;

    // The quoted keys are the file format and the member names are not: renaming a key here stops
    // existing descriptors from matching, and a member without a line here is never visited.
    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("titlePanel", s.titlePanel);
        v("referencia", s.referencia);
        v("headerDefaultCommonName", s.headerDefaultCommonName);
        v("headerDefaultCientificName", s.headerDefaultCientificName);
        v("textButtonBack", s.textButtonBack);
        v("nameContentPanel", s.nameContentPanel);
        v("namePlant", s.namePlant);
        v("stringButtonPagSup3D", s.stringButtonPagSup3D);
        v("stringButtonPagInf3D", s.stringButtonPagInf3D);
        v("urlImageHeaderGreen", s.urlImageHeaderGreen);
        v("urlImageHeaderBlue", s.urlImageHeaderBlue);
        // The key is spelled exactly as the descriptors have it, and the other two entry records
        // use the same one.
        v("urlImageTargetZarvek", s.urlImageTargetZarvek);
        v("printedTargetSize", s.printedTargetSize);
        v("targetName", s.targetName);
        // From here on a section's text is followed directly by its list, whereas the declarations
        // above group the texts apart from the lists. The pairing is by name, so the differing
        // order does not matter to the keys.
        v("textGameObjectPanelFlower", s.textGameObjectPanelFlower);
        v("arrayPanelFlower", s.arrayPanelFlower);
        v("textGameObjectPanelPlant", s.textGameObjectPanelPlant);
        v("arrayPanelPlant", s.arrayPanelPlant);
        v("textGameObjectPanelLeaf", s.textGameObjectPanelLeaf);
        v("arrayPanelLeaf", s.arrayPanelLeaf);
        v("textGameObjectPanelFruit", s.textGameObjectPanelFruit);
        v("arrayPanelFruit", s.arrayPanelFruit);
        v("textGameObjectPanelOrigin", s.textGameObjectPanelOrigin);
        v("arrayPanelOrigin", s.arrayPanelOrigin);
        v("textGameObjectPanelFlorFrut", s.textGameObjectPanelFlorFrut);
        v("arrayPanelFlorFrut", s.arrayPanelFlorFrut);
        v("textGameObjectPanelCuriosities", s.textGameObjectPanelCuriosities);
        v("arrayPanelCuriosities", s.arrayPanelCuriosities);
        v("textGameObjectPanelEcology", s.textGameObjectPanelEcology);
        v("arrayPanelEcology", s.arrayPanelEcology);
    }
};

using InitialInfoList = InitialInfoListOf<InitialInfo>;

} // namespace arbook

// The pack's records have the same keys as a game's books.
using InitialInfo33 = arbook::InitialInfo;
using InitialInfoList33 = arbook::InitialInfoList;

namespace maum {

// One augmented marker entry. What belongs to a panel text or a button is spread over separate
// lists instead of a list of records, so an element is put together by taking the same index from
// each.
struct InitialInfo {
    static constexpr std::string_view recordName = "InitialInfo";

    std::string referencia, urlImageTargetZarvek;
    float printedTargetSize = 0;
    std::string targetName;
    // Both sizes start at 0, so a reader can tell an unset size from a positive one before
    // dividing by it or scaling with it.
    float widthImageTarget = 0, heightImageTarget = 0;
    std::string textWarning;
    // Masks and their colours are two lists whose lengths are not tied together here; code that
    // walks one must check the index against the other.
    std::vector<std::string> masksForTheMarker, colorsMasksForThemMarker;
    // With `posxToPanelText` of {1, 4} and `posyToPanelText` of {2, 5}, index 1 gives the pair (4,
    // 5). The lists may differ in length, so the shortest one limits the usable indices.
    std::vector<float> posxToPanelText, posyToPanelText;
    std::vector<std::string> textToPanelText, imagesToPanelText;
    // Buttons have coordinate lists of their own, so their count is independent of the number of
    // panel texts.
    std::vector<float> posxButton, posyButton;

    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("referencia", s.referencia);
        v("urlImageTargetZarvek", s.urlImageTargetZarvek);
        v("printedTargetSize", s.printedTargetSize);
        v("targetName", s.targetName);
        v("widthImageTarget", s.widthImageTarget);
        v("heightImageTarget", s.heightImageTarget);
        v("textWarning", s.textWarning);
        v("masksForTheMarker", s.masksForTheMarker);
        // The key has "ThemMarker" while the masks' key has "TheMarker"; both spellings must stay
        // as they are to match the descriptors.
        v("colorsMasksForThemMarker", s.colorsMasksForThemMarker);
        v("posxToPanelText", s.posxToPanelText);
        v("posyToPanelText", s.posyToPanelText);
        v("textToPanelText", s.textToPanelText);
        v("imagesToPanelText", s.imagesToPanelText);
        v("posxButton", s.posxButton);
        v("posyButton", s.posyButton);
    }
};

using InitialInfoList = InitialInfoListOf<InitialInfo>;

} // namespace maum

namespace obj3d {

// One 3D object entry, held entirely as strings. Unlike the other two kinds it has no
// `printedTargetSize` and no `targetName`, so code shared between the kinds cannot count on those
// members.
struct InitialInfo {
    static constexpr std::string_view recordName = "InitialInfo";

    // `posicao`, `rotacao`, `escala` and `posicao_btxt` are kept as text, not numbers, so whoever
    // uses them has to parse them and deal with malformed values; the mapping does not.
    std::string referencia, urlImageTargetZarvek, urlficheiro_3d, posicao, rotacao, escala, posicao_btxt;
    std::string descricaoPT, descricaoEN, urlAudio;

    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("referencia", s.referencia);
        v("urlImageTargetZarvek", s.urlImageTargetZarvek);
        v("urlficheiro_3d", s.urlficheiro_3d);
        v("posicao", s.posicao);
        v("rotacao", s.rotacao);
        v("escala", s.escala);
        v("posicao_btxt", s.posicao_btxt);
        // The two descriptions are separate keys, so a further language means another member and
        // another line here.
        v("descricaoPT", s.descricaoPT);
        v("descricaoEN", s.descricaoEN);
        v("urlAudio", s.urlAudio);
    }
};

using InitialInfoList = InitialInfoListOf<InitialInfo>;

} // namespace obj3d

} // namespace vilmora
