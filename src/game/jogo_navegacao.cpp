// The navigation of the game panel: one controller per page (its panel, what opening it shows, where
// the header's back button leads from it), the page switch and the way back to the game list.

#include "game/jogo.h"

#include "engine/binder.h"
#include "engine/input_field.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "game/jogo_shell.h"

#include <iterator>

namespace vilmora {

namespace ui = engine::ui;

struct Jogo::ControladorPagina {
    PaginaJogo pagina;
    const char* painel; // the name of the page's panel on the screen
    // Shows the page and sets where its buttons lead.
    void (*abrir)(Jogo&);
    // The header's back button while the page is showing.
    void (*voltar)(Jogo&);
};

namespace {

// Back from a page of a game being played asks whether to leave the game.
void perguntarSeSai(Jogo& j) { j.manager->confirmaSairJogo(); }

} // namespace

const Jogo::ControladorPagina* Jogo::controlador(PaginaJogo p)
{
    static constexpr ControladorPagina kPaginas[] = {
        {PaginaJogo::Lista, "panel_slide1", [](Jogo& j) { j.paginaLista(); },
         [](Jogo& j) {
             // Over the information panel, back closes it and stays on the list.
             if (j.panel_info && j.panel_info->activeSelf()) {
                 j.limparContentor();
                 j.atualizarHeaderParaModojogo();
                 ui::hide(j.panel_info);
             } else {
                 j.goPagAnterior();
             }
         }},
        {PaginaJogo::Inicio, "panel_slide2", [](Jogo& j) { j.paginaInicio(); }, [](Jogo& j) { j.goPagAnterior(); }},
        {PaginaJogo::Introducao, "intro_quiz", [](Jogo& j) { j.paginaIntroducao(); }, perguntarSeSai},
        {PaginaJogo::Direcoes, "panel3", [](Jogo& j) { j.paginaDirecoes(); }, perguntarSeSai},
        {PaginaJogo::Pergunta, "panel4", [](Jogo& j) { j.paginaPergunta(); }, perguntarSeSai},
        {PaginaJogo::RespostaCerta, "panel_resp_certa", [](Jogo& j) { j.paginaResposta(true); }, perguntarSeSai},
        {PaginaJogo::RespostaErrada, "panel_resp_errada", [](Jogo& j) { j.paginaResposta(false); }, perguntarSeSai},
        {PaginaJogo::Resultados, "panel_final", [](Jogo& j) { j.paginaResultados(); }, perguntarSeSai},
        {PaginaJogo::Autores, "panel_final_2", [](Jogo& j) { j.paginaAutores(); }, perguntarSeSai},
        {PaginaJogo::Final, "final_quiz", [](Jogo& j) { j.paginaFinal(); }, perguntarSeSai},
        {PaginaJogo::Sensores, "panel_sensores", [](Jogo& j) { j.paginaSensores(); },
         [](Jogo& j) {
             if (j.isPlaying) {
                 j.voltarAoJogo(); // a continued game's sensor setup: back to the game, without the sensor
                 return;
             }
             ui::hide(j.painel(PaginaJogo::Sensores));
             j.pagina = PaginaJogo::Inicio;
             j.goPagAnterior();
         }},
    };
    static_assert(std::size(kPaginas) == kPaginasJogo);
    for (const ControladorPagina& c : kPaginas)
        if (c.pagina == p)
            return &c;
    return nullptr;
}

engine::Node* Jogo::painel(PaginaJogo p) const
{
    const int i = static_cast<int>(p) - 1;
    return i >= 0 && i < kPaginasJogo ? paginas[static_cast<std::size_t>(i)] : nullptr;
}

void Jogo::bindPaineis(Jogo& j, engine::Binder& b)
{
    // Only the game list is required: a screen may leave out any page of play.
    for (int i = 0; i < kPaginasJogo; ++i) {
        const ControladorPagina* c = controlador(static_cast<PaginaJogo>(i + 1));
        b.node(c->painel, j.paginas[static_cast<std::size_t>(i)],
               c->pagina == PaginaJogo::Lista ? engine::Binding::Required : engine::Binding::Optional);
    }
}

void Jogo::changePanel(PaginaJogo pag)
{
    pagina = pag;
    if (const ControladorPagina* c = controlador(pag))
        c->abrir(*this);
}

void Jogo::paginaLista()
{
    ui::show(painel(PaginaJogo::Lista));
    ui::show(footer);
    for (engine::Node* n : {painel(PaginaJogo::Inicio), painel(PaginaJogo::Sensores), painel(PaginaJogo::Introducao),
                            footer_jogo, painel(PaginaJogo::Autores)})
        ui::hide(n);
    atualizarHeaderParaModojogo();
}

void Jogo::clickVoltar()
{
    // Over a playing video, back leaves the video and stays on the page.
    if (fecharVideoEmCurso())
        return;
    if (const ControladorPagina* c = controlador(pagina))
        c->voltar(*this);
    else
        perguntarSeSai(*this);
}

void Jogo::goPagAnterior()
{
    if (pagina != PaginaJogo::Lista && pagina != PaginaJogo::Inicio)
        return;
    if (pagina == PaginaJogo::Lista) {
        manager->voltarMenuPrincipal();
    } else {
        ui::show(footer);
        ui::hide(painel(PaginaJogo::Introducao));
        ui::hide(footer_jogo);
        pagina = PaginaJogo::Lista;
    }
    ui::scrollToTop(myScrollRect1);
    ui::show(painel(PaginaJogo::Lista));
    ui::hide(painel(PaginaJogo::Inicio));
    ui::hide(painel(PaginaJogo::Sensores));
    inputField_codigo->setText("");
    atualizarHeaderParaModojogo();
}

} // namespace vilmora
