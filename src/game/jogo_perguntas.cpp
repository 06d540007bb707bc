// The question page: single choice by tapping an option, multiple choice by ticking and submitting;
// the answer is judged, recorded and counted on the feedback page.

#include "game/jogo.h"

#include "content/lg_text.h"
#include "content/textos.h"
#include "game/jogo_shell.h"
#include "engine/ui.h"
#include "engine/image.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "game/avanco.h"
#include "game/historico.h"
#include "game/pontuacao.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vilmora {

namespace ui = engine::ui;

namespace {

// A question is looked up by position, shown as single or multiple choice, and judged when an
// option is tapped or the ticks are submitted. Both handlers add the answer to lista_historicos
// and then open a feedback page through changePanel. That page, paginaResposta, shows the feedback
// for the current position, moves the position on and has contarResposta save the new state. The
// order matters: the history entry must exist before the feedback page opens, and the question
// must be read before the position moves. Opening a feedback page thus counts an answer, so it
// must happen once per answer.
const Questaodata* questaoAtual(const Marcadorlista& lista, int marcador, int pergunta)
{
    // After the last answer index_marcador may equal the number of markers; callers then get null
    // and must check for it.
    if (marcador < 0 || marcador >= static_cast<int>(lista.data.size()))
        return nullptr;
    const auto& questoes = lista.data[marcador].questoes;
    if (pergunta < 0 || pergunta >= static_cast<int>(questoes.size()))
        return nullptr;
    return &questoes[pergunta];
}

std::array<bool, 4> corretas(const Questaodata& q)
{
    return {q.isOpc1_correta, q.isOpc2_correta, q.isOpc3_correta, q.isOpc4_correta};
}

// The pointers lead into q's own strings, so the array must not outlive the question or a change
// to the loaded game.
std::array<const std::string*, 4> opcoes(const Questaodata& q, Linguas l)
{
    return {&pickLg(l, q.opcao_1_pt, q.opcao_1_en), &pickLg(l, q.opcao_2_pt, q.opcao_2_en),
            &pickLg(l, q.opcao_3_pt, q.opcao_3_en), &pickLg(l, q.opcao_4_pt, q.opcao_4_en)};
}

} // namespace

void Jogo::jogo_gopergunta()
{
    if (!manager)
        return;
    const Linguas l = lg();
    const Marcadorlista& lista = jogoCarregado.marcadores;
    if (index_marcador < 0 || index_marcador >= static_cast<int>(lista.data.size()))
        return;
    const Marcadordata& marcador = lista.data[index_marcador];
    ui::setText(nome_pontointeresse2, pickLg(l, marcador.nome_pt, marcador.nome_en));
    ui::hide(perg1.image);
    ui::hide(perg2.image);
    // The button is shared by the questions, so it starts hidden and comes back only if this
    // question has a ra_intro.
    ui::hide(bt_ra_intro);

    const Questaodata* q = questaoAtual(jogoCarregado.marcadores, index_marcador, index_pergunta);
    if (!q) {
        manager->mostraErro("O marcador não tem questões.");
        return;
    }
    carregarSlot(perg1, pickLg(l, q->rec_intro_1, q->rec_intro_1_en),
                 pickLg(l, q->rec_intro_1_tipo, q->rec_intro_1_en_tipo));
    carregarSlot(perg2, pickLg(l, q->rec_intro_2, q->rec_intro_2_en),
                 pickLg(l, q->rec_intro_2_tipo, q->rec_intro_2_en_tipo));
    if (!q->ra_intro.empty()) {
        if (auto* imagem = bt_ra_intro->node()->component<engine::Image>())
            imagem->setPicture(pickLg(l, rawimg_ar_pt, rawimg_ar_en));
        ui::show(bt_ra_intro);
        ui::setAction(bt_ra_intro, this, [this] {
            if (manager)
                manager->antesDeARoAviso("modojogo");
        });
    }
    // The previous question may have used the other kind of answer, so both groups are hidden
    // before one is shown.
    ui::hide(grupo_perg_resp);
    ui::hide(grupo_perg_resp_multiplas);

    const std::array<bool, 4> certas = corretas(*q);
    // The number of right options picks the form: flags true, false, true, false give 2 and so the
    // tick boxes, while a single true gives the buttons. With none marked the buttons are used
    // too, and whichever is tapped leads to the wrong-answer page.
    const int nCertas = static_cast<int>(std::count(certas.begin(), certas.end(), true));
    const auto textos = opcoes(*q, l);
    ui::setText(intro_questao, pickLg(l, q->intro_pt, q->intro_en));
    if (nCertas < 2) {
        ui::show(grupo_perg_resp);
        setTextoAjustado(pergunta, pickLg(l, q->questao_pt, q->questao_en));
        for (int i = 0; i < 4; ++i) {
            ui::setText(opcao[i], *textos[i]);
            ui::show(bt_opcao[i]);
            // Cleared before the text is checked, so an option that ends up hidden keeps no
            // handler from an earlier question.
            bt_opcao[i]->onClick.clear();
            // Options 1 and 2 are always offered; 3 and 4 only when they have a text.
            if (i >= 2 && textos[i]->empty())
                ui::hide(bt_opcao[i]);
            else
                ui::setAction(bt_opcao[i], this, [this, i] { btOpcaoClicked(i + 1); });
        }
    } else {
        ui::show(grupo_perg_resp_multiplas);
        setTextoAjustado(pergunta_multiplas, pickLg(l, q->questao_pt, q->questao_en));
        for (int i = 0; i < 4; ++i) {
            // The toggles are reused, and a tick left from an earlier question would count in this
            // answer.
            toggle_bt[i]->setIsOn(false);
            ui::setText(togglebt_text[i], *textos[i]);
        }
        ui::setText(label_bt_submeter, m_servicos.textos.get("jogo", "label_bt_submeter", l));
        ui::setAction(bt_submeter, this, [this] { btSubmeterClicked(); });
    }
    for (engine::Node* d : decoracoes)
        ui::hide(d);
    ui::scrollToTop(myScrollRect4);
    slidepanel(painel(PaginaJogo::Pergunta), painel(PaginaJogo::Direcoes));
}

void Jogo::btOpcaoClicked(int i)
{
    const Questaodata* q = questaoAtual(jogoCarregado.marcadores, index_marcador, index_pergunta);
    if (!q)
        return;
    // Recorded before the page changes, because opening the feedback page writes lista_historicos
    // to storage.
    addHistorico(q->id, std::to_string(i));
    if (i < 1 || i > 4)
        return;
    changePanel(corretas(*q)[i - 1] ? PaginaJogo::RespostaCerta : PaginaJogo::RespostaErrada);
}

void Jogo::btSubmeterClicked()
{
    const Questaodata* q = questaoAtual(jogoCarregado.marcadores, index_marcador, index_pergunta);
    if (!q)
        return;
    std::string resposta;
    // Stays true only if all four ticks match the flags, with no credit for a part. With 1 and 3
    // right, ticking both records "1,3" and is right; ticking just 1 records "1" and is wrong. No
    // ticks record an empty answer, which is wrong because this form has at least two right
    // options.
    bool certa = true;
    const std::array<bool, 4> certas = corretas(*q);
    for (int i = 0; i < 4; ++i) {
        const bool marcada = toggle_bt[i]->isOn();
        if (marcada)
            resposta += (resposta.empty() ? "" : ",") + std::to_string(i + 1);
        certa = certa && marcada == certas[i];
    }
    addHistorico(q->id, resposta);
    changePanel(certa ? PaginaJogo::RespostaCerta : PaginaJogo::RespostaErrada);
}

// Adds to memory only; contarResposta puts the list into the saved records.
void Jogo::addHistorico(int questaoid, const std::string& respid_string)
{
    lista_historicos.push_back(Historicodata{questaoid, respid_string, {}});
}

void Jogo::paginaResposta(bool certa)
{
    engine::ScrollRect* scroll = certa ? myScrollRect5 : myScrollRect6;
    const MediaSlot& s1 = certa ? certo1 : errado1;
    const MediaSlot& s2 = certa ? certo2 : errado2;
    engine::Node* pagina_ = painel(certa ? PaginaJogo::RespostaCerta : PaginaJogo::RespostaErrada);
    ui::scrollToTop(scroll);
    esconderMedia({&s1, &s2});
    const Questaodata* q = questaoAtual(jogoCarregado.marcadores, index_marcador, index_pergunta);
    if (!q)
        return;
    const Linguas l = lg();
    if (certa) {
        carregarSlot(s1, pickLg(l, q->rec_correta_1, q->rec_correta_1_en),
                     pickLg(l, q->rec_correta_1_tipo, q->rec_correta_1_en_tipo));
        carregarSlot(s2, pickLg(l, q->rec_correta_2, q->rec_correta_2_en),
                     pickLg(l, q->rec_correta_2_tipo, q->rec_correta_2_en_tipo));
    } else {
        carregarSlot(s1, pickLg(l, q->rec_errada_1, q->rec_errada_1_en),
                     pickLg(l, q->rec_errada_1_tipo, q->rec_errada_1_en_tipo));
        carregarSlot(s2, pickLg(l, q->rec_errada_2, q->rec_errada_2_en),
                     pickLg(l, q->rec_errada_2_tipo, q->rec_errada_2_en_tipo));
    }
    // The index is in range here, since questaoAtual found a question at this position. The
    // reference stays on the answered marker even after index_marcador moves on below.
    const Marcadordata& marcador = jogoCarregado.marcadores.data[index_marcador];
    ui::setText(certa ? nome_pontointeresse_certo : nome_pontointeresse_errado,
                pickLg(l, marcador.nome_pt, marcador.nome_en));
    if (certa)
        setTextoAjustado(feedback_certo, pickLg(l, q->feedcorreta_pt, q->feedcorreta_en));
    else
        setTextoAjustado(feedback_errado, pickLg(l, q->feederrada_pt, q->feederrada_en));
    slidepanel(pagina_, painel(PaginaJogo::Pergunta));
    if (certa && !q->ra_intro.empty())
        ++materialAGravar.perg_com_ra;

    // The next position is worked out from the current one, the number of questions at this marker
    // and the number of markers. From here on the indexes no longer point to the answered
    // question, though q still does.
    const Avanco a = avancar({index_marcador, index_pergunta, indexperg_acumulativa},
                             static_cast<int>(marcador.questoes.size()),
                             static_cast<int>(jogoCarregado.marcadores.data.size()));
    index_marcador = a.posicao.index_marcador;
    index_pergunta = a.posicao.index_pergunta;
    indexperg_acumulativa = a.posicao.indexperg_acumulativa;
    if (a.pagina == PaginaJogo::Final)
        fromErrado = !certa;
    engine::Button* continuar = certa ? bt_certo_continuar : bt_errado_continuar;
    // The next page is copied into the lambda because the result it comes from is local to this
    // call.
    ui::setAction(continuar, this, [this, seguinte = a.pagina] { changePanel(seguinte); });

    contarResposta(certa);
    compassoDeEspera(certa ? go_objvazio_certo : go_objvazio_errado);
}

// Runs after the position has moved on, so a game continued from this record resumes after the
// answered question instead of counting it twice.
void Jogo::contarResposta(bool certa)
{
    materialAGravar.index_marcador = index_marcador;
    materialAGravar.index_pergunta = index_pergunta;
    materialAGravar.indexperg_acumulativa = indexperg_acumulativa;
    // Seconds played so far; a continued game sets its clock back by this amount.
    materialAGravar.tempo = tempodecorrido;
    ++(certa ? materialAGravar.resp_corretas : materialAGravar.resp_erradas);
    materialAGravar.historico = toTextHistorico(lista_historicos);
    // A failed save is logged and play goes on; the counters stay in memory and go out with the
    // next answer's save.
    if (auto gravado = MaterialAGravar::saveit(m_platform.storage, materialAGravar); !gravado)
        m_platform.log.error("[Jogo] O progresso não foi gravado: " + gravado.message());
    // Must come before saveProgress, which writes resultadodata to the result file as it stands.
    recalcularResultado(resultadodata, materialAGravar, tempodecorrido);
    saveProgress(false);
}

} // namespace vilmora
