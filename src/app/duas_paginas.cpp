#include "app/duas_paginas.h"

#include "app/lg_text.h"
#include "app/ui.h"

namespace vilmora {

void DuasPaginas::awake()
{
    ui::setAction(bt_voltar, this, [this] { voltarClicked(); });
    ui::setAction(bt_continuar, this, [this] { continuarClicked(); });
    ui::setAction(bt_sair, this, [this] { voltarClicked(); });
    ui::show(panel_slide1);
    ui::hide(panel_slide2);
}

void DuasPaginas::scrollBothToTop()
{
    ui::scrollToTop(myScrollRect1);
    ui::scrollToTop(myScrollRect2);
}

void DuasPaginas::continuarClicked()
{
    ui::setAction(bt_voltar, this, [this] { goPagAnterior(); });
    scrollBothToTop();
    ui::hide(panel_slide1);
    ui::show(panel_slide2);
}

void DuasPaginas::goPagAnterior()
{
    ui::show(panel_slide1);
    ui::hide(panel_slide2);
    ui::setAction(bt_voltar, this, [this] { voltarClicked(); });
}

void DuasPaginas::voltarClicked()
{
    ui::show(menugeral_panel);
    ui::hide(ownPanel());
    scrollBothToTop();
    ui::show(panel_slide1);
    ui::hide(panel_slide2);
}

namespace {

constexpr LgText kComoJogarTexto{
    "Este é um jogo pensado para ser jogado em grupo. Selecionem um jogo em “Novo jogo”. Na lista de “Jogos para "
    "descarregar” podem ver informações sobre os jogos e fazer o download apenas dos jogos que querem jogar. "
    "Atenção que requer ligação à internet. Também podem descarregar um jogo privado, usando um código criado na "
    "plataforma Vilmora de criação de jogos. Se tiverem um kit de sensores do Vilmora podem recolher dados "
    "ambientais enquanto jogam o jogo. Depois é só seguir as instruções do Marimbel, a mascote do Vilmora. Ele vai "
    "ajudar - vos a encontrar um ponto de interesse na cidade e vai dar - vos informação sob a forma de texto e de "
    "recursos multimédia. Analisem com atenção para responderem acertadamente às perguntas do jogo! Tentem "
    "selecionar a(s) resposta(s) correta(s) e ganhar pontos. Com empenho, dedicação e alguma sorte, vão chegar ao "
    "fim com a melhor pontuação!",
    "This is a game designed to be played in a group. Select a game under “New game”. In the list of “Games to "
    "download” you can see information about the games and download only the games you want to play. Please note "
    "that an internet connection is required. You can also download a private game, using a code created in the "
    "game creation platform Vilmora. If you have an Vilmora sensor kit, you can collect environmental data while "
    "playing the game. Then, follow the instructions of the Marimbel, the Vilmora's mascot. He will help you find "
    "a point of interest in the city and will give you information in the form of text and multimedia resources. "
    "Look carefully to answer the game questions correctly! Try to select the correct answer(s) and gain points. "
    "With commitment, dedication and some luck, you will reach the end with the best score!"};

constexpr LgText kComoJogarTexto2{
    "Este é um modo que vos permite explorar a Realidade Aumentada (RA) da cidade sem terem de jogar um jogo. "
    "Selecionem a opção “Modo livre” e vão ver assinalados no mapa os pontos de interesse com marcadores de RA "
    "mais próximos. Dirijam - se a um deles, selecionem a vista da câmara e façam a leitura do marcador. Agora é só "
    "explorar os recursos multimédia em modo de Realidade Aumentada. Boas experiências aumentadas!",
    "This is a mode that allows you to explore the Augmented Reality (AR) of the city without having to play a "
    "game. Select the “Explore freely” option and you will see marked on the map the points of interest with AR "
    "markers near you. Get closer to one of them, select the camera view and read the marker. Now, explore the "
    "multimedia resources in Augmented Reality mode. Good augmented experiences!"};

} // namespace

void Como_jogar::changeLg(Linguas novalg)
{
    ui::setText(titulo, novalg == EN ? titulo_en : titulo_pt);
    const std::pair<engine::Text*, LgText> textos[] = {
        {h2_modojogo, {"Modo jogo", "Game mode"}},
        {bt_continuar_label, {"Continuar", "Continue"}},
        {h2_modolivre, {"Modo livre", "Explore freely"}},
        {bt_continuar_label2, {"Sair", "Exit"}},
        {texto, kComoJogarTexto},
        {texto2, kComoJogarTexto2},
    };
    for (const auto& [text, valor] : textos)
        ui::setText(text, valor.pick(novalg));
}

} // namespace vilmora
