// The game information panel's rows made from their template.

#include "app_harness.h"

#include "game/linha_info_jogo.h"
#include "engine/image.h"

namespace apptest {
namespace {

struct Rows : ::testing::Test {
    void SetUp() override
    {
        app.installArPack();
        ASSERT_NO_FATAL_FAILURE(app.launch());
        app.tap("Canvas/aviso_panel/card/bt_avisovoltar");
        // The game panel has to be up before a row is made, since the row is placed under it.
        app.manager->iniPanel();
        app.manager->panelactive(app.manager->jogo_panel);
    }
    AppHarness app;
};

TEST_F(Rows, InfoRowIcons)
{
    auto made = app.screens.instantiate("Prefabs/modeloAlineaInfo", app.node("Canvas/jogo_panel"));
    ASSERT_TRUE(made) << made.message();
    auto* linha = (*made)->component<vilmora::linha_info_jogo>();
    ASSERT_NE(linha, nullptr);
    const std::string original = linha->imagem->picture;
    // Type 9 has no icon of its own and keeps the template's; type 6 empties the picture and hides
    // the image. Type 6 is last, so no other case runs with the image already hidden.
    static const struct {
        int tipoinfo;
        const char* picture; // null: the template's own icon
        bool shown;
    } cases[] = {{0, "Images/icon_nivel", true},      {1, "Images/icon_disciplinas", true},
                 {2, "Images/icon_pontointeresse", true}, {3, "Images/icon_questoes", true},
                 {4, "Images/icon_ra", true},        {5, "Images/icon_autor", true},
                 {9, nullptr, true},                 {6, "", false}};
    for (const auto& c : cases) {
        // Puts the template's icon back first. Without this, type 9 would still carry the icon
        // left by type 5 and fail the comparison.
        linha->imagem->setPicture(original);
        linha->SetData("Nível", "Secundário", c.tipoinfo);
        EXPECT_EQ(linha->textTitulo->text, "Nível");
        EXPECT_EQ(linha->textTexto->text, "Secundário");
        EXPECT_EQ(linha->imagem->picture, c.picture ? c.picture : original) << c.tipoinfo;
        EXPECT_EQ(linha->imagem->node()->activeSelf(), c.shown) << c.tipoinfo;
    }
}

} // namespace
} // namespace apptest
