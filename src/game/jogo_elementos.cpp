/*
 * Ties the fields of a JogoElementos to named elements of the screen through an engine::Binder.
 * The work is one pass, page group by page group, that hands the binder a name together with the
 * field it belongs to; a small helper does the same for the three parts of a media slot. Typed
 * engine objects go through component, plain nodes through node, and string values through config.
 * The names are a contract with the screen's data, so renaming one here means renaming it there
 * too.
 */
#include "game/jogo_elementos.h"

#include "engine/binder.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/toggle.h"

namespace vilmora {

namespace {

// The image is bound as a component but the players as plain nodes, because MediaSlot keeps nodes
// for them; the player components are looked up on those nodes when a file is loaded.
void slot(engine::Binder& b, MediaSlot& s, const std::string& image, const std::string& video, const std::string& audio)
{
    b.component(image, s.image);
    b.node(video, s.video);
    b.node(audio, s.audio);
}

} // namespace

// Static with the target passed in as `e`, so a Jogo, which inherits these fields, can be given
// directly.
void JogoElementos::bind(JogoElementos& e, engine::Binder& b)
{
    b.component("myScrollRect2", e.myScrollRect2);
    b.component("bt_sensorSim", e.bt_sensorSim);
    b.component("bt_sensorNao", e.bt_sensorNao);

    b.component("myScrollRect_intro", e.myScrollRect_intro);
    b.component("msg_introjogo_txt", e.msg_introjogo_txt);
    // Slot names follow no single pattern (here the first image has no number but its players end
    // in 1), so each is written out in full.
    slot(b, e.intro1, "mediaImage", "vplayer1", "audio_player1");
    slot(b, e.intro2, "mediaImage2", "vplayer2", "audio_player2");
    b.component("bt_continuar", e.bt_continuar);
    b.node("go_objvazio_intro", e.go_objvazio_intro);

    b.component("myScrollRect3", e.myScrollRect3);
    b.component("nome_pontointeresse", e.nome_pontointeresse);
    b.component("msg_direcoes_txt", e.msg_direcoes_txt);
    b.component("bt_continuar2", e.bt_continuar2);

    b.component("myScrollRect4", e.myScrollRect4);
    b.component("nome_pontointeresse2", e.nome_pontointeresse2);
    slot(b, e.perg1, "mediaImage_perg", "vplayer1_perg", "audio_player1_perg");
    slot(b, e.perg2, "mediaImage2_perg", "vplayer2_perg", "audio_player2_perg");
    b.component("bt_ra_intro", e.bt_ra_intro);
    b.node("grupo_perg_resp", e.grupo_perg_resp);
    b.component("pergunta", e.pergunta);
    b.node("grupo_perg_resp_multiplas", e.grupo_perg_resp_multiplas);
    b.component("pergunta_multiplas", e.pergunta_multiplas);
    // Names count from 1 and the arrays from 0: i = 2 binds "bt_opcao3" to bt_opcao[2]. One index
    // stands for the same option number in the buttons, the toggles and their texts. The limit 4
    // must match the array sizes in the header.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        b.component("bt_opcao" + n, e.bt_opcao[i]);
        b.component("opcao" + n, e.opcao[i]);
        b.component("toggle_bt" + n, e.toggle_bt[i]);
        b.component("togglebt_text" + n, e.togglebt_text[i]);
    }
    b.component("bt_submeter", e.bt_submeter);
    b.component("label_bt_submeter", e.label_bt_submeter);
    b.component("intro_questao", e.intro_questao);
    b.node("go_objvazio_perguntas", e.go_objvazio_perguntas);

    b.component("myScrollRect5", e.myScrollRect5);
    b.component("nome_pontointeresse_certo", e.nome_pontointeresse_certo);
    b.component("feedback_certo", e.feedback_certo);
    // On the two answer pages the second slot is marked by a final "_2", unlike the question page,
    // where the 2 comes before "_perg".
    slot(b, e.certo1, "mediaImage_respcerta", "vplayer_respcerta", "audio_player_respcerta");
    slot(b, e.certo2, "mediaImage_respcerta_2", "vplayer_respcerta_2", "audio_player_respcerta_2");
    b.component("bt_certo_continuar", e.bt_certo_continuar);
    b.node("go_objvazio_certo", e.go_objvazio_certo);
    b.component("myScrollRect6", e.myScrollRect6);
    b.component("nome_pontointeresse_errado", e.nome_pontointeresse_errado);
    b.component("feedback_errado", e.feedback_errado);
    slot(b, e.errado1, "mediaImage_resperrada", "vplayer_resperrada", "audio_player_resperrada");
    slot(b, e.errado2, "mediaImage_resperrada_2", "vplayer_resperrada_2", "audio_player_resperrada_2");
    b.component("bt_errado_continuar", e.bt_errado_continuar);
    b.node("go_objvazio_errado", e.go_objvazio_errado);

    b.component("myScrollRect_final", e.myScrollRect_final);
    b.component("msg_finaljogo_txt", e.msg_finaljogo_txt);
    slot(b, e.final1, "mediaImage_final", "vplayer1_final", "audio_player1_final");
    slot(b, e.final2, "mediaImage_final2", "vplayer2_final", "audio_player2_final");
    b.component("bt_continuar_final", e.bt_continuar_final);
    b.node("go_objvazio_msnfinal", e.go_objvazio_msnfinal);

    b.component("pontuacao_valor", e.pontuacao_valor);
    b.component("pontuacaoRA_valor", e.pontuacaoRA_valor);
    b.component("correta_incorreta_valor", e.correta_incorreta_valor);
    b.component("tempo_valor", e.tempo_valor);
    b.component("bt_continuar3", e.bt_continuar3);
    b.component("text_dos_autores", e.text_dos_autores);
    b.component("bt_continuar4", e.bt_continuar4);

    // Binds "knob1" to knob[0] up to "knob5" to knob[4].
    for (int i = 0; i < 5; ++i)
        b.component("knob" + std::to_string(i + 1), e.knob[i]);
    b.component("texto_ajuda", e.texto_ajuda);
    b.component("bt_bluetooth", e.bt_bluetooth);
    b.component("bt_blue_continuar", e.bt_blue_continuar);
    b.component("bt_fazdecontaqtemsensor", e.bt_fazdecontaqtemsensor);
    b.config("knob_on", e.knob_on);
    b.config("knob_off", e.knob_off);

    b.component("bt_ar_footer", e.bt_ar_footer);
    b.component("bt_mapa", e.bt_mapa);
    b.component("bt_sensores_footer", e.bt_sensores_footer);
    b.component("num_marcadores_txt", e.num_marcadores_txt);
    b.component("num_perguntas_txt", e.num_perguntas_txt);
    b.component("tempo_txt", e.tempo_txt);
    // One picture per language; botoes_footer picks between them each time it sets up the footer.
    b.config("rawimg_ar_pt", e.rawimg_ar_pt);
    b.config("rawimg_ar_en", e.rawimg_ar_en);
    // The last name breaks the numbering, hence a table. slidepanel treats all five alike, so
    // their order carries no meaning there.
    const char* decoracoes[] = {"rectangle_70", "rectangle_71", "rectangle_72", "rectangle_73", "rectangle_direcoes"};
    for (int i = 0; i < 5; ++i)
        b.node(decoracoes[i], e.decoracoes[i]);
}

} // namespace vilmora
