// The play pages of the game panel: what each page shows when it opens and where its buttons lead.

#include "game/jogo.h"

#include "content/lingua_atual.h"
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

// The introduction, directions, closing and authors pages fill their panels from jogoCarregado,
// hand them to slidepanel with the page they follow, and give their continue button a lambda that
// moves on, mostly through changePanel. The pages share the position (index_marcador,
// index_pergunta, indexperg_acumulativa) and isPlaying. The introduction clears isPlaying, the
// directions page starts a new game when it finds it cleared, and the closing page clears it
// again; update runs the clock while it is set. A new game therefore has to pass through the
// directions page before its first question.
Linguas Jogo::lg() const { return m_servicos.lingua.lg; }

void Jogo::atualizarHeaderParaModojogo()
{
    ui::setText(header_txt, m_servicos.textos.get("jogo", "header_txt", lg()));
}

void Jogo::paginaInicio()
{
    ui::hide(panel_info);
    ui::scrollToTop(myScrollRect2);
    slidepanel(painel(PaginaJogo::Inicio), painel(PaginaJogo::Lista));
    for (engine::Node* n : {footer, painel(PaginaJogo::Introducao), footer_jogo})
        ui::hide(n);
    ui::setText(header_txt, pickLg(lg(), jogoCarregado.jogo.nome_pt, jogoCarregado.jogo.nome_en));
    ui::setAction(bt_sensorSim, this, [this] { btsensorClicked(true); });
    ui::setAction(bt_sensorNao, this, [this] { btsensorClicked(false); });
}

// The choice also sets the route: with a sensor the connection page comes before the introduction,
// without one that page is skipped.
void Jogo::btsensorClicked(bool temSensor)
{
    IsJogoComSensores = temSensor;
    changePanel(temSensor ? PaginaJogo::Sensores : PaginaJogo::Introducao);
}

void Jogo::paginaSensores()
{
    ui::show(painel(PaginaJogo::Sensores));
    ui::setText(texto_ajuda, "");
    ui::show(bt_fazdecontaqtemsensor);
    // With a controller the rest of the page is left to it, and the button states and the action
    // below are not set here.
    if (sensores) {
        sensores->abrirPaginaSensores();
        return;
    }
    // A screen without the sensor controller: the lights stay off and only the test button leads on.
    bt_bluetooth->interactable = false;
    for (engine::Image* k : knob)
        k->setPicture(knob_off);
    bt_blue_continuar->interactable = false;
    ui::setAction(bt_fazdecontaqtemsensor, this, [this] { changePanel(PaginaJogo::Introducao); });
}

// During a game being played: the footer's buttons would cover the page's.
void Jogo::abrirPaginaSensores()
{
    ui::hide(footer_jogo);
    changePanel(PaginaJogo::Sensores);
}

// Expects isPlaying to be set, so that paginaDirecoes keeps the position and the clock instead of
// starting a new game. The sensor panel is hidden here because paginaDirecoes does not hide it;
// the footer that abrirPaginaSensores hid is shown again there.
void Jogo::voltarAoJogo()
{
    ui::hide(painel(PaginaJogo::Sensores));
    changePanel(PaginaJogo::Direcoes);
}

void Jogo::paginaIntroducao()
{
    ui::hide(painel(PaginaJogo::Sensores));
    ui::scrollToTop(myScrollRect_intro);
    ui::show(painel(PaginaJogo::Introducao));
    ui::show(footer_jogo);
    ui::setText(num_marcadores_txt, std::to_string(jogoCarregado.marcadores.total));
    ui::setText(num_perguntas_txt, std::to_string(jogoCarregado.marcadores.total_pergs));
    ui::setText(tempo_txt, "0:00:00");
    botoes_footer();
    esconderMedia({&intro1, &intro2});
    const Jogodata& j = jogoCarregado.jogo;
    const Linguas l = lg();
    carregarSlot(intro1, pickLg(l, j.media_inicial_1, j.media_inicial_1_en),
                 pickLg(l, j.media_inicial_1_tipo, j.media_inicial_1_en_tipo));
    carregarSlot(intro2, pickLg(l, j.media_inicial_2, j.media_inicial_2_en),
                 pickLg(l, j.media_inicial_2_tipo, j.media_inicial_2_en_tipo));
    slidepanel(painel(PaginaJogo::Introducao), painel(PaginaJogo::Inicio));
    if (engine::Engine* e = engine(); e && footer_jogo && footer_jogo->hasRect())
        e->tweens().moveX(*footer_jogo, 540.0f, 0.25);
    // Makes the next paginaDirecoes call comecarJogo; left set by an earlier game, it would carry
    // on from that game's position. It also keeps update from overwriting the zero time set above.
    isPlaying = false;
    ui::setAction(bt_continuar, this, [this] { changePanel(PaginaJogo::Direcoes); });
    compassoDeEspera(go_objvazio_intro);
}

void Jogo::paginaDirecoes()
{
    ui::scrollToTop(myScrollRect3);
    videoaudioplayersStop();
    ui::hide(painel(PaginaJogo::RespostaCerta));
    ui::hide(painel(PaginaJogo::RespostaErrada));
    // A return from the sensor setup or a continued game arrives with isPlaying set and must keep
    // its position, which comecarJogo would reset to zero.
    if (!isPlaying)
        comecarJogo();
    ui::hide(footer);
    ui::show(footer_jogo);
    if (!manager)
        return;
    const Marcadorlista& lista = jogoCarregado.marcadores;
    // The marker index counts from 0 and its label from 1, so index 0 of 5 reads 1/5. The question
    // label takes its counter as it is, because the next question has not been asked yet: 0/12 at
    // the start.
    ui::setText(num_marcadores_txt, std::to_string(index_marcador + 1) + "/" + std::to_string(lista.total));
    ui::setText(num_perguntas_txt, std::to_string(indexperg_acumulativa) + "/" + std::to_string(lista.total_pergs));
    // The position can stand one past the last marker once the last question is answered, so the
    // index is checked before it is used.
    if (index_marcador >= 0 && index_marcador < static_cast<int>(lista.data.size())) {
        const Marcadordata& m = lista.data[index_marcador];
        ui::setText(nome_pontointeresse, pickLg(lg(), m.nome_pt, m.nome_en));
        setTextoAjustado(msg_direcoes_txt, pickLg(lg(), m.direcoes_pt, m.direcoes_en));
    }
    slidepanel(painel(PaginaJogo::Direcoes), painel(PaginaJogo::Introducao));
    ui::setAction(bt_continuar2, this, [this] { changePanel(PaginaJogo::Pergunta); });
}

void Jogo::paginaPergunta()
{
    ui::scrollToTop(myScrollRect4);
    ui::hide(painel(PaginaJogo::RespostaCerta));
    ui::hide(painel(PaginaJogo::RespostaErrada));
    ui::hide(footer);
    ui::show(footer_jogo);
    const Marcadorlista& lista = jogoCarregado.marcadores;
    ui::setText(num_marcadores_txt, std::to_string(index_marcador + 1) + "/" + std::to_string(lista.total));
    // Here the question on show is counted too: with indexperg_acumulativa at 3 of 12, the
    // directions page reads 3/12 and this one 4/12.
    ui::setText(num_perguntas_txt,
                std::to_string(indexperg_acumulativa + 1) + "/" + std::to_string(lista.total_pergs));
    for (engine::Node* d : decoracoes)
        ui::hide(d);
    videoaudioSetActiveNot(false);
    jogo_gopergunta();
    compassoDeEspera(go_objvazio_perguntas);
}

void Jogo::paginaFinal()
{
    ui::scrollToTop(myScrollRect_final);
    ui::show(painel(PaginaJogo::Final));
    ui::hide(footer_jogo);
    // Stops update, so the clock no longer changes tempodecorrido while the closing page is read.
    isPlaying = false;
    esconderMedia({&final1, &final2});
    const Jogodata& j = jogoCarregado.jogo;
    const Linguas l = lg();
    setTextoAjustado(msg_finaljogo_txt, pickLg(l, j.msg_final_pt, j.msg_final_en));
    carregarSlot(final1, pickLg(l, j.media_final_1, j.media_final_1_en),
                 pickLg(l, j.media_final_1_tipo, j.media_final_1_en_tipo));
    carregarSlot(final2, pickLg(l, j.media_final_2, j.media_final_2_en),
                 pickLg(l, j.media_final_2_tipo, j.media_final_2_en_tipo));
    // The panel to replace is the feedback page of the last answer. paginaResposta sets fromErrado
    // when its answer leads here; a continued game clears it and shows the right-answer panel
    // first.
    slidepanel(painel(PaginaJogo::Final), painel(fromErrado ? PaginaJogo::RespostaErrada : PaginaJogo::RespostaCerta));
    ui::setAction(bt_continuar_final, this, [this] { changePanel(PaginaJogo::Resultados); });
    compassoDeEspera(go_objvazio_msnfinal);
}

void Jogo::paginaAutores()
{
    slidepanel(painel(PaginaJogo::Autores), painel(PaginaJogo::Resultados));
    setTextoAjustado(text_dos_autores, jogoCarregado.jogo.name);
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
    // The time is measured from startTime rather than summed per frame, so skipped frames lose
    // nothing. A continued game moves startTime back by the time already played: with 90 seconds
    // on record, an update 5 seconds later gives 95.
    const auto agora = m_platform.clock.utcNow();
    tempodecorrido = std::chrono::duration<double>(agora - startTime).count();
    ui::setText(tempo_txt, textoRelogio(tempodecorrido));
}

} // namespace vilmora
