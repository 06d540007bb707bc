// The play pages of the game panel: what each page shows when it opens and where its buttons lead.

#include "game/jogo.h"

#include "content/lg_text.h"
#include "content/textos.h"
#include "game/jogo_shell.h"
#include "engine/ui.h"
#include "sensors/sensores.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "game/pontuacao.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vilmora {

namespace ui = engine::ui;

int Jogo::lg() const { return manager ? static_cast<int>(manager->Lg()) : 0; }

void Jogo::atualizarHeaderParaModojogo()
{
    ui::setText(header_txt, m_textos.get("jogo", "header_txt", toLinguas(lg())));
}

void Jogo::changePanel(int pag)
{
    pagina = pag;
    abrirPagina(pag);
}

void Jogo::abrirPagina(int pag)
{
    // Page n opens with the n-th entry.
    static constexpr void (Jogo::*kAbrir[])() = {
        nullptr, &Jogo::paginaInicio, &Jogo::paginaIntroducao, &Jogo::paginaDirecoes, &Jogo::paginaPergunta,
        nullptr, nullptr, &Jogo::paginaResultados, &Jogo::paginaAutores, &Jogo::paginaFinal, &Jogo::paginaSensores};
    if (pag < 1 || pag > kPaginas)
        return;
    if (pag == 1) {
        ui::show(paginas[0]);
        ui::show(footer);
        for (engine::Node* n : {paginas[1], paginas[10], paginas[2], footer_jogo, paginas[8]})
            ui::hide(n);
        atualizarHeaderParaModojogo();
    } else if (pag == 6 || pag == 7) {
        paginaResposta(pag == 6);
    } else {
        (this->*kAbrir[pag - 1])();
    }
}

void Jogo::paginaInicio()
{
    ui::hide(panel_info);
    ui::scrollToTop(myScrollRect2);
    slidepanel(paginas[1], paginas[0]);
    for (engine::Node* n : {footer, paginas[2], footer_jogo})
        ui::hide(n);
    if (manager)
        ui::setText(header_txt, pickLg(toLinguas(lg()), manager->Jogoatual().nome_pt, manager->Jogoatual().nome_en));
    ui::setAction(bt_sensorSim, this, [this] { btsensorClicked(true); });
    ui::setAction(bt_sensorNao, this, [this] { btsensorClicked(false); });
}

void Jogo::btsensorClicked(bool temSensor)
{
    IsJogoComSensores = temSensor;
    changePanel(temSensor ? 11 : 3);
}

void Jogo::paginaSensores()
{
    ui::show(paginas[10]);
    ui::setText(texto_ajuda, "");
    ui::show(bt_fazdecontaqtemsensor);
    if (sensores) {
        sensores->abrirPaginaSensores();
        return;
    }
    // A screen without the sensor controller: the lights stay off and only the test button leads on.
    bt_bluetooth->interactable = false;
    for (engine::Image* k : knob)
        k->setPicture(knob_off);
    bt_blue_continuar->interactable = false;
    ui::setAction(bt_fazdecontaqtemsensor, this, [this] { changePanel(3); });
}

// During a game being played: the footer's buttons would cover the page's.
void Jogo::abrirPaginaSensores()
{
    ui::hide(footer_jogo);
    changePanel(11);
}

void Jogo::voltarAoJogo()
{
    ui::hide(paginas[10]);
    changePanel(4);
}

void Jogo::paginaIntroducao()
{
    ui::hide(paginas[10]);
    ui::scrollToTop(myScrollRect_intro);
    ui::show(paginas[2]);
    ui::show(footer_jogo);
    if (manager) {
        ui::setText(num_marcadores_txt, std::to_string(manager->Lista_marcadores().total));
        ui::setText(num_perguntas_txt, std::to_string(manager->Lista_marcadores().total_pergs));
    }
    ui::setText(tempo_txt, "0:00:00");
    botoes_footer();
    esconderMedia({&intro1, &intro2});
    if (manager) {
        const Jogodata& j = manager->Jogoatual();
        const Linguas l = toLinguas(lg());
        carregarSlot(intro1, pickLg(l, j.media_inicial_1, j.media_inicial_1_en),
                     pickLg(l, j.media_inicial_1_tipo, j.media_inicial_1_en_tipo));
        carregarSlot(intro2, pickLg(l, j.media_inicial_2, j.media_inicial_2_en),
                     pickLg(l, j.media_inicial_2_tipo, j.media_inicial_2_en_tipo));
    }
    slidepanel(paginas[2], paginas[1]);
    if (engine::Engine* e = engine(); e && footer_jogo && footer_jogo->hasRect())
        e->tweens().moveX(*footer_jogo, 540.0f, 0.25);
    isPlaying = false;
    ui::setAction(bt_continuar, this, [this] { changePanel(4); });
    compassoDeEspera(go_objvazio_intro);
}

void Jogo::paginaDirecoes()
{
    ui::scrollToTop(myScrollRect3);
    videoaudioplayersStop();
    ui::hide(paginas[5]);
    ui::hide(paginas[6]);
    if (!isPlaying)
        comecarJogo();
    ui::hide(footer);
    ui::show(footer_jogo);
    if (!manager)
        return;
    const Marcadorlista& lista = manager->Lista_marcadores();
    ui::setText(num_marcadores_txt, std::to_string(index_marcador + 1) + "/" + std::to_string(lista.total));
    ui::setText(num_perguntas_txt, std::to_string(indexperg_acumulativa) + "/" + std::to_string(lista.total_pergs));
    if (index_marcador >= 0 && index_marcador < static_cast<int>(lista.data.size())) {
        const Marcadordata& m = lista.data[index_marcador];
        ui::setText(nome_pontointeresse, pickLg(toLinguas(lg()), m.nome_pt, m.nome_en));
        setTextoAjustado(msg_direcoes_txt, pickLg(toLinguas(lg()), m.direcoes_pt, m.direcoes_en));
    }
    slidepanel(paginas[3], paginas[2]);
    ui::setAction(bt_continuar2, this, [this] { changePanel(5); });
}

void Jogo::paginaPergunta()
{
    ui::scrollToTop(myScrollRect4);
    ui::hide(paginas[5]);
    ui::hide(paginas[6]);
    ui::hide(footer);
    ui::show(footer_jogo);
    if (manager) {
        const Marcadorlista& lista = manager->Lista_marcadores();
        ui::setText(num_marcadores_txt, std::to_string(index_marcador + 1) + "/" + std::to_string(lista.total));
        ui::setText(num_perguntas_txt,
                    std::to_string(indexperg_acumulativa + 1) + "/" + std::to_string(lista.total_pergs));
    }
    for (engine::Node* d : decoracoes)
        ui::hide(d);
    videoaudioSetActiveNot(false);
    jogo_gopergunta();
    compassoDeEspera(go_objvazio_perguntas);
}

void Jogo::paginaFinal()
{
    ui::scrollToTop(myScrollRect_final);
    ui::show(paginas[9]);
    ui::hide(footer_jogo);
    isPlaying = false;
    esconderMedia({&final1, &final2});
    if (manager) {
        const Jogodata& j = manager->Jogoatual();
        const Linguas l = toLinguas(lg());
        setTextoAjustado(msg_finaljogo_txt, pickLg(l, j.msg_final_pt, j.msg_final_en));
        carregarSlot(final1, pickLg(l, j.media_final_1, j.media_final_1_en),
                     pickLg(l, j.media_final_1_tipo, j.media_final_1_en_tipo));
        carregarSlot(final2, pickLg(l, j.media_final_2, j.media_final_2_en),
                     pickLg(l, j.media_final_2_tipo, j.media_final_2_en_tipo));
    }
    slidepanel(paginas[9], fromErrado ? paginas[6] : paginas[5]);
    ui::setAction(bt_continuar_final, this, [this] { changePanel(8); });
    compassoDeEspera(go_objvazio_msnfinal);
}

void Jogo::paginaAutores()
{
    slidepanel(paginas[8], paginas[7]);
    if (manager)
        setTextoAjustado(text_dos_autores, manager->Jogoatual().name);
    ui::setAction(bt_continuar4, this, [this] {
        if (manager)
            manager->changePanel("novojg");
    });
    bt_continuar4->interactable = true;
}

void Jogo::update()
{
    if (!isPlaying || !manager)
        return;
    const auto agora = m_platform.clock.utcNow();
    tempodecorrido = std::chrono::duration<double>(agora - startTime).count();
    ui::setText(tempo_txt, textoRelogio(tempodecorrido));
}

} // namespace vilmora
