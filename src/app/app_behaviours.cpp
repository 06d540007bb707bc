// The one list of the app's behaviours and their field bindings. Screen and template files name
// these types; a field the file gives but no binding reads is a load error.

#include "app/app_behaviours.h"

#include "admin/admin.h"
#include "admin/admin_behaviours.h"
#include "app/app_context.h"
#include "app/bt_download.h"
#include "app/creditos.h"
#include "app/duas_paginas.h"
#include "app/manager.h"
#include "app/menu_principal.h"
#include "app/modo_livre.h"
#include "app/ponto_interesse.h"
#include "app/pontuacoes.h"
#include "ar/ar_behaviours.h"
#include "landmarks/landmark_behaviours.h"
#include "ar/ar_context.h"
#include "ar/ar_marcador_aumentado.h"
#include "ar/ar_object3d.h"
#include "ar/ar_vilmora.h"
#include "ar/book_builder.h"
#include "engine/behaviour_registry.h"
#include "engine/screen_loader.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "game/game_behaviours.h"
#include "game/jogo.h"
#include "game/servicos_jogo.h"
#include "map/map_behaviours.h"
#include "map/mapa_online.h"
#include "platform/platform.h"
#include "widgets/widget_behaviours.h"

namespace vilmora {

namespace {

using engine::Binder;
using engine::Binding;
using engine::Button;
using engine::Text;

// Fills the Manager's public fields by reference. config reads plain values, node takes a scene
// node itself, and component takes a typed part, the type following from the pointer being filled.
// The quoted names are the keys used in the screen file, so renaming one here means renaming it
// there too.
void bindManager(Manager& m, Binder& b)
{
    b.config("url_api_producao", m.url_api_producao);
    b.config("url_api_dev", m.url_api_dev);
    b.config("url_storage_producao", m.url_storage_producao);
    b.config("url_storage_dev", m.url_storage_dev);
    b.config("prod_prevalece", m.prod_prevalece);
    b.config("web_host", m.web_host);
    // The value is read as an int and toLinguas turns it back into a Linguas. The copy starts from
    // the field's present value, so there is a defined number to convert even if the file gives no
    // lg.
    int lg = m.lg;
    b.config("lg", lg, Binding::Optional);
    m.lg = toLinguas(lg);

    b.node("menugeral_panel", m.menugeral_panel);
    b.node("jogo_panel", m.jogo_panel);
    b.node("creditos_panel", m.creditos_panel);
    b.node("comojogar_panel", m.comojogar_panel);
    b.node("pontuacoes_panel", m.pontuacoes_panel);
    b.node("modolivre_panel", m.modolivre_panel);
    b.node("pontointeresse_panel", m.pontointeresse_panel);
    b.node("ar_cena_panel", m.ar_cena_panel);
    b.node("admin_panel", m.admin_panel);
    b.node("imageFullScreen_panel", m.imageFullScreen_panel);
    b.node("window_videobackground", m.window_videobackground);
    b.node("aviso_panel", m.aviso_panel);
    b.node("avisoARcena", m.avisoARcena);
    b.node("window_panel", m.window_panel);
    b.node("window_confirm", m.window_confirm);

    b.component("aviso_text", m.aviso_text);
    b.component("bt_avisovoltar", m.bt_avisovoltar);
    b.component("goARCenaText", m.goARCenaText);
    b.component("msn_text", m.msn_text);
    b.component("bt_voltar", m.bt_voltar);
    b.component("label_bt_voltar", m.label_bt_voltar);
    b.node("spinnerWindowInfo", m.spinnerWindowInfo);
    // Optional marks an entry the file may omit. The pointer can then be left unset, so code that
    // uses aviso_catalogo has to allow for that.
    b.component("aviso_catalogo", m.aviso_catalogo, Binding::Optional);
    b.component("msn_confirm_text", m.msn_confirm_text);
    b.component("bt_v", m.bt_v);
    b.component("label_bt_v", m.label_bt_v);
    b.component("bt_f", m.bt_f);
    b.component("label_bt_f", m.label_bt_f);
    b.component("bt_ok", m.bt_ok);
    b.component("avisoARcena_text", m.avisoARcena_text);
    b.component("bt_avisoARcenaOK", m.bt_avisoARcenaOK);

    // The controllers are bound apart from the panel nodes above: creditos_panel and creditos, for
    // instance, are two entries of the file, one giving the node and the other the script.
    b.component("comojogar", m.comojogar);
    b.component("creditos", m.creditos);
    b.component("modolivre", m.modolivre);
    b.component("jogo", m.jogo);
    b.component("menugeral", m.menugeral);
    b.component("pontuacoes", m.pontuacoes);
    b.component("admin", m.admin);
    b.component("arARB", m.arARB);
    b.component("arOs33ARBs", m.arOs33ARBs);
    b.component("arMA", m.arMA);
    b.component("arOBJ3D", m.arOBJ3D);
    b.component("arVilmora", m.arVilmora);
    // The map is bound in two ways, as a node and, through mapaOnlinescript, as the script
    // component.
    b.node("mapaOnline", m.mapaOnline);
    b.component("mapaOnlinescript", m.mapaOnlinescript);
    b.component("mapaOnline_aviso", m.mapaOnline_aviso);
    b.node("markerContentContainer", m.markerContentContainer);
}

void bindMenu(Menu_principal& m, Binder& b)
{
    b.component("manager", m.manager);
    // Each entry pairs a field name with the address of the member pointer, so the loop fills the
    // member itself through *out; a table of plain Button* values would only have its own copies
    // changed. A new button needs its member and one entry here.
    const std::pair<const char*, Button**> botoes[] = {
        {"bt_novojogo", &m.bt_novojogo},   {"bt_modolivre", &m.bt_modolivre}, {"bt_pontuacoes", &m.bt_pontuacoes},
        {"bt_comojogar", &m.bt_comojogar}, {"bt_creditos", &m.bt_creditos},   {"bt_sair", &m.bt_sair},
        {"bt_admin", &m.bt_admin},         {"bt_politicaprivacidade", &m.bt_politicaprivacidade},
        {"bt_pt", &m.bt_pt},               {"bt_en", &m.bt_en}};
    for (auto [field, out] : botoes)
        b.component(field, *out);
    // The texts need a table of their own because Text** and Button** are different types.
    // bt_admin, bt_pt and bt_en have no label entry.
    const std::pair<const char*, Text**> labels[] = {
        {"label_bt_novojogo", &m.label_bt_novojogo},
        {"label_bt_modolivre", &m.label_bt_modolivre},
        {"label_bt_pontuacoes", &m.label_bt_pontuacoes},
        {"label_bt_comojogar", &m.label_bt_comojogar},
        {"label_bt_creditos", &m.label_bt_creditos},
        {"label_bt_sair", &m.label_bt_sair},
        {"label_bt_politicaprivacidade", &m.label_bt_politicaprivacidade}};
    for (auto [field, out] : labels)
        b.component(field, *out);
}

// Binds what the two-page panels share. bindComoJogar and bindCreditos call it first and then add
// their own fields, so a field added here is asked of both panels' entries in the screen file.
void bindDuasPaginas(DuasPaginas& p, Binder& b)
{
    b.component("bt_voltar", p.bt_voltar);
    b.component("bt_continuar", p.bt_continuar);
    b.component("bt_sair", p.bt_sair);
    b.node("menugeral_panel", p.menugeral_panel);
    b.node("panel_slide1", p.panel_slide1);
    b.node("panel_slide2", p.panel_slide2);
    b.component("myScrollRect1", p.myScrollRect1);
    b.component("myScrollRect2", p.myScrollRect2);
    b.component("titulo", p.titulo);
    // The title comes from the configuration in both languages, and Creditos::changeLg picks one
    // of the two, while the credits' body texts come from the text tables.
    b.config("titulo_pt", p.titulo_pt);
    b.config("titulo_en", p.titulo_en);
}

void bindComoJogar(Como_jogar& c, Binder& b)
{
    bindDuasPaginas(c, b);
    b.node("como_jogar_panel", c.como_jogar_panel);
    b.component("h2_modojogo", c.h2_modojogo);
    b.component("texto", c.texto);
    b.component("bt_continuar_label", c.bt_continuar_label);
    b.component("h2_modolivre", c.h2_modolivre);
    b.component("texto2", c.texto2);
    b.component("bt_continuar_label2", c.bt_continuar_label2);
}

void bindCreditos(Creditos& c, Binder& b)
{
    bindDuasPaginas(c, b);
    b.component("manager", c.manager);
    // Creditos::clickadminbt reaches bt_admin through this pointer, so the entry must name the
    // main menu's controller.
    b.component("menu_Principal", c.menu_Principal);
    b.component("versao", c.versao);
    b.node("creditos_panel", c.creditos_panel);
    b.component("h2_texto", c.h2_texto);
    b.component("texto", c.texto);
    b.component("bt_continuar_label", c.bt_continuar_label);
    b.component("bt_continuar_label2", c.bt_continuar_label2);
    b.component("texto_udi", c.texto_udi);
    b.component("texto_dt", c.texto_dt);
    b.component("texto_finan", c.texto_finan);
    b.component("adminbt", c.adminbt);
    // Replaces the field's initial 7, so the number of presses can be set in the screen file: with
    // 3 here, the third press shows the button.
    b.config("unlockCount", c.unlockCount);
    // The panel holds its own web_host, apart from the Manager's field of the same name, so a
    // change of the site's address has to reach both configuration entries.
    b.config("web_host", c.web_host);
}

void bindModoLivre(Modo_livre& m, Binder& b)
{
    b.component("bt_voltar", m.bt_voltar);
    b.component("bt_ar", m.bt_ar);
    b.config("rawimg_ar_pt", m.rawimg_ar_pt, Binding::Optional);
    b.config("rawimg_ar_en", m.rawimg_ar_en, Binding::Optional);
    b.node("menugeral_panel", m.menugeral_panel);
    b.node("modolivre_panel", m.modolivre_panel);
    b.component("titulo", m.titulo);
    b.component("subtitulo", m.subtitulo);
    b.component("aviso", m.aviso);
    b.component("info_ar", m.info_ar);
    b.component("manager", m.manager);
    b.node("mapaOnline", m.mapaOnline);
}

void bindPontuacoes(Pontuacoes& p, Binder& b)
{
    b.component("bt_voltar", p.bt_voltar);
    b.node("menugeral_panel", p.menugeral_panel);
    b.node("pontuacoes_panel", p.pontuacoes_panel);
    b.component("pontos", p.pontos);
    b.component("pontos_ra", p.pontos_ra);
    b.component("correta_incorreta", p.correta_incorreta);
    b.component("tempo", p.tempo);
    b.component("titulo", p.titulo);
    b.component("ui_pontuacao", p.ui_pontuacao);
    b.component("ui_pontuacao_ra", p.ui_pontuacao_ra);
    b.component("ui_corretas_incorretas", p.ui_corretas_incorretas);
    b.component("ui_tempojogo", p.ui_tempojogo);
    b.component("ri", p.ri);
    b.config("rawimg_ar_pt", p.rawimg_ar_pt);
    b.config("rawimg_ar_en", p.rawimg_ar_en);
}

// Binds its back button, slide and scroll area directly instead of through bindDuasPaginas, which
// would also ask for a second slide, a continue button and the titles.
void bindPontoInteresse(Ponto_interesse& p, Binder& b)
{
    b.component("bt_voltar", p.bt_voltar);
    b.node("modolivre_panel", p.modolivre_panel);
    b.node("pontointeresse_panel", p.pontointeresse_panel);
    b.node("panel_slide1", p.panel_slide1);
    b.component("myScrollRect1", p.myScrollRect1);
}

} // namespace

void registerAppBehaviours(engine::BehaviourRegistry& registry, AppContext& context)
{
    AppContext* ctx = &context;
    registerWidgetBehaviours(registry, {ctx->platform.movies, ctx->platform.audio, ctx->platform.device, ctx->platform.log,
                                        ctx->platform.ar});

    // The shell made from the screen, for the one thing the game panel tells it: a result was sent.
    auto shell = std::make_shared<engine::Handle<Manager>>();
    registry.add<Manager>("Manager", std::function<std::unique_ptr<Manager>()>([ctx, shell] {
                              auto manager = std::make_unique<Manager>(*ctx);
                              *shell = manager.get();
                              return manager;
                          }),
                          std::function<void(Manager&, Binder&)>(bindManager));
    registry.add<Menu_principal>("Menu_principal", std::function<std::unique_ptr<Menu_principal>()>([ctx] {
                                     return std::make_unique<Menu_principal>(ctx->textos);
                                 }),
                                 std::function<void(Menu_principal&, Binder&)>(bindMenu));
    registry.add<Como_jogar>("Como_jogar", std::function<std::unique_ptr<Como_jogar>()>([ctx] {
                                 return std::make_unique<Como_jogar>(ctx->textos);
                             }),
                             std::function<void(Como_jogar&, Binder&)>(bindComoJogar));
    registry.add<Creditos>("Creditos", std::function<std::unique_ptr<Creditos>()>([ctx] {
                               return std::make_unique<Creditos>(ctx->platform.device, ctx->textos);
                           }),
                           std::function<void(Creditos&, Binder&)>(bindCreditos));
    registry.add<Modo_livre>("Modo_livre", std::function<std::unique_ptr<Modo_livre>()>([ctx] {
                                 return std::make_unique<Modo_livre>(ctx->textos);
                             }),
                             std::function<void(Modo_livre&, Binder&)>(bindModoLivre));
    registry.add<Pontuacoes>("Pontuacoes", std::function<std::unique_ptr<Pontuacoes>()>([ctx] {
                                 return std::make_unique<Pontuacoes>(ctx->saves, ctx->textos);
                             }),
                             std::function<void(Pontuacoes&, Binder&)>(bindPontuacoes));
    registry.add<Ponto_interesse>("Ponto_interesse",
                                  std::function<void(Ponto_interesse&, Binder&)>(bindPontoInteresse));

    registry.add<Bt_Download>("Bt_Download", std::function<void(Bt_Download&, Binder&)>([](Bt_Download& r, Binder& b) {
                                  b.component("label", r.label);
                                  b.component("btdownload", r.btdownload);
                                  b.component("manager", r.manager);
                              }));
    registry.add<Bt_PontoInteresse>("Bt_PontoInteresse",
                                    std::function<void(Bt_PontoInteresse&, Binder&)>([](Bt_PontoInteresse& r, Binder& b) {
                                        b.component("label", r.label);
                                        b.component("btplay", r.btplay);
                                        b.component("manager", r.manager);
                                    }));

    const ServicosJogo servicos{context.api, context.saves, context.lingua, context.listas, context.textos, [shell] {
                                    if (Manager* manager = shell->get())
                                        manager->resultadoEnviado();
                                }};
    registerGameBehaviours(registry, context.platform, context.screens, servicos);
    registerMapBehaviours(registry, context.platform, context.textos);
    registerAdminBehaviours(registry, context.platform, context.screens, context.api, context.textos);
    // The AR content and the landmark presentations instantiate their layout templates through the screen loader.
    engine::ScreenLoader* screens = &context.screens;
    const ArContext arContext{context.platform, context.engine,
                              [screens](std::string_view path, engine::Node* parent, const engine::Config& values) {
                                  return screens->instantiate(path, parent, values);
                              }};
    registerArBehaviours(registry, arContext);
    registerLandmarkBehaviours(registry, arContext);
}

} // namespace vilmora
