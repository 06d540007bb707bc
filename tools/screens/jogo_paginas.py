# The pages of a game being played (pages 2 to 11 of the game panel), its game footer and the
# decorations, and the Jogo bindings of their elements, found by name in the generated tree.
from __main__ import *  # noqa: F401,F403  the layout helpers of make_screens.py, which imports this file
from textos import JOGO_PT

GFOOT = 250   # the game footer's height
DECOR = 8     # the band of decoration bars under the header; pages start below it
CW = W - 120  # width of a page's content column

def L(key):  # a label in Portuguese, as the screen shows it before changeLg runs
    return JOGO_PT.get(key, "")

def pagina(name, scroll, kids, bottom=GFOOT):
    # Centred horizontally on x = W / 2, so that the slide-in moves it from 1620 to the centre; below the
    # header's decoration bars, so that the content scrolls away beneath them rather than under them.
    rect = {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0.5, 0], "sizeDelta": [W, -(HEADER + DECOR + bottom)],
            "anchoredPosition": [W // 2, HEADER + DECOR]}
    content = node("content", hbar(0, 100), [{"type": "LayoutGroup", "direction": "vertical", "spacing": 32,
        "padding": [60, 60, 50, 80], "controlChildWidth": True, "fitContent": True}], kids)
    view = node(scroll, "stretch", [img(BG), {"type": "ScrollRect", "content": "content", "vertical": True, "horizontal": False}], [content])
    return node(name, rect, None, [view], active=False)

def texto(name, h=120, size=44, color=DARK, align="topLeft", text=""):
    return node(name, hbar(0, h), [txt(text or L(name), size, color, align)])

def titulo(name, size=58):
    return node(name, hbar(0, int(size * 1.2 * 1.5)), [txt("", size, TEAL, "left")])

def continuar(bt, label, color=ACCENT):
    return button(bt, hbar(0, 130), label, L(label) or "Continuar", color)

def slots(image1, video1, audio1, image2, video2, audio2):
    # Behaviour fields written "./name" are paths below the behaviour's own node; jogo_campos makes
    # them absolute ("." alone is the node itself).
    def slot(i, v, a):
        return [node(i, hbar(0, 560), [img(WHITE, raycast=True, aspect=True), {"type": "Button"}], active=False),
                node(v, hbar(0, 540), [img("#000000"),
                    {"behaviour": "Video_player", "fields": {"btplay": "./btplay", "window_videobackground": {"object": "window_videobackground"}}}], [
                    button("btplay", centred(200, 200), color=ACCENT, icon="Images/icon_play")], active=False),
                node(a, hbar(0, 140), [img(CARD, "Images/card_rounded"), {"type": "AudioSource"},
                    {"behaviour": "Audio_player", "fields": {"m_AudioOutput": "."}}], [
                    node("legenda", box(170, 28, CW - 200, 84), [txt("♪", 56, TEAL, "left", False)]),
                    button("bt_play", box(30, 20, 100, 100), color=ACCENT, icon="Images/icon_play"),
                    button("bt_stop", box(30, 20, 100, 100), color=DARK, icon="Images/icon_stop", active=False)], active=False)]
    return slot(image1, video1, audio1) + slot(image2, video2, audio2)

def retido(name, kids):  # the element held back for a second after its page opens
    h = sum(k["rect"]["sizeDelta"][1] for k in kids) + 32 * max(0, len(kids) - 1)
    return node(name, hbar(0, h), [{"type": "LayoutGroup", "direction": "vertical", "spacing": 32,
        "controlChildWidth": True, "fitContent": True}], kids)

def opcao(i):
    return button("bt_opcao%d" % i, hbar(0, 150), None, color=CARD, picture="Images/card_rounded",
        ) | {"children": [node("opcao%d" % i, box(40, 10, CW - 80, 130), [txt("", 44, DARK, "left")])]}

def toggle(i):
    return node("toggle_bt%d" % i, hbar(0, 130), [{"type": "Toggle", "isOn": False}], [
        node("togglebt_text%d" % i, box(110, 10, CW - 130, 110), [txt("", 44, DARK, "left")])])

def cartao_valor(label, valor):
    return node("card_" + valor, hbar(0, 220), [img(CARD, "Images/card_rounded", raycast=False)], [
        node(label, box(50, 28, CW - 100, 64), [txt(L(label), 42, MUTED, "left")]),
        node(valor, box(50, 96, CW - 100, 104), [txt("0", 76, TEAL, "left", False)])])

def knob(i):
    return node("linha_knob%d" % i, hbar(0, 110), None, [
        node("knob%d" % i, box(0, 15, 80, 80), [img(WHITE, "Images/knob_off", raycast=False, aspect=True)]),
        node("knob_texto%d" % i, box(110, 15, CW - 110, 80), [txt(L("knob_texto%d" % i), 44, DARK, "left")])])

def resposta(page, scroll, sufixo, label_feedback, nome, feedback, bt, label_bt, retido_nome):
    s = "_" + sufixo
    return pagina(page, scroll, [
        node(label_feedback, hbar(0, 110), [txt(L(label_feedback), 60, ACCENT if sufixo == "resperrada" else TEAL, "left")]),
        titulo(nome), texto(feedback, 200)]
        + slots("mediaImage" + s, "vplayer" + s, "audio_player" + s, "mediaImage" + s + "_2", "vplayer" + s + "_2", "audio_player" + s + "_2")
        + [retido(retido_nome, [continuar(bt, label_bt)])])

def jogo_paginas():
    slide2 = pagina("panel_slide2", "myScrollRect2", [
        node("texto_descritivo", hbar(0, 300), [txt(L("texto_descritivo").replace("<br>", ""), 44, DARK, "topLeft")]),
        node("texto_sensorambiente", hbar(0, 200), [txt(L("texto_sensorambiente"), 54, TEAL, "topLeft")]),
        button("bt_sensorSim", hbar(0, 130), "label_bt_sensorSim", L("label_bt_sensorSim")),
        button("bt_sensorNao", hbar(0, 130), "label_bt_sensorNao", L("label_bt_sensorNao"), TEAL)], bottom=0)
    intro = pagina("intro_quiz", "myScrollRect_intro", [texto("msg_introjogo_txt", 300)]
        + slots("mediaImage", "vplayer1", "audio_player1", "mediaImage2", "vplayer2", "audio_player2")
        + [retido("go_objvazio_intro", [continuar("bt_continuar", "label_bt_continuar")])])
    direcoes = pagina("panel3", "myScrollRect3", [
        node("rectangle_direcoes", hbar(0, 12), [img(ACCENT, raycast=False)]),
        titulo("nome_pontointeresse", 64), texto("msg_direcoes_txt", 300),
        continuar("bt_continuar2", "label_bt_continuar2")])
    # The question's picture, sound or video comes before its answers, so that the group sees it
    # before answering; the AR button follows the answers.
    pergunta = pagina("panel4", "myScrollRect4", [titulo("nome_pontointeresse2"),
           node("fundo_intro_questao", hbar(0, 160), [img("#E8F0EE", "Images/card_rounded", raycast=False)], [
               node("intro_questao", box(30, 20, CW - 60, 120), [txt("", 42, DARK, "topLeft")])])]
        + slots("mediaImage_perg", "vplayer1_perg", "audio_player1_perg", "mediaImage2_perg", "vplayer2_perg", "audio_player2_perg")
        + [retido("go_objvazio_perguntas", [
               node("grupo_perg_resp", hbar(0, 4 * 150 + 3 * 24 + 200 + 24), [{"type": "LayoutGroup", "direction": "vertical",
                   "spacing": 24, "controlChildWidth": True, "fitContent": True}], [texto("pergunta", 200, 50, TEAL)]
                   + [opcao(i) for i in range(1, 5)], active=False),
               node("grupo_perg_resp_multiplas", hbar(0, 200 + 4 * 130 + 130 + 5 * 24), [{"type": "LayoutGroup",
                   "direction": "vertical", "spacing": 24, "controlChildWidth": True, "fitContent": True}],
                   [texto("pergunta_multiplas", 200, 50, TEAL)] + [toggle(i) for i in range(1, 5)]
                   + [button("bt_submeter", hbar(0, 130), "label_bt_submeter", "Submeter")], active=False)]),
           node("bt_ra_intro", hbar(0, 160), [img(BG, "Images/logo_ar_pt", aspect=True), {"type": "Button"}], active=False)])
    certa = resposta("panel_resp_certa", "myScrollRect5", "respcerta", "label_feedback_certo", "nome_pontointeresse_certo",
        "feedback_certo", "bt_certo_continuar", "label_bt_certo_continuar", "go_objvazio_certo")
    errada = resposta("panel_resp_errada", "myScrollRect6", "resperrada", "label_feedback_errado", "nome_pontointeresse_errado",
        "feedback_errado", "bt_errado_continuar", "label_bt_errado_continuar", "go_objvazio_errado")
    final = pagina("final_quiz", "myScrollRect_final", [texto("msg_finaljogo_txt", 300)]
        + slots("mediaImage_final", "vplayer1_final", "audio_player1_final", "mediaImage_final2", "vplayer2_final", "audio_player2_final")
        + [retido("go_objvazio_msnfinal", [continuar("bt_continuar_final", "label_bt_continuar_final")])], bottom=0)
    resultados = pagina("panel_final", "myScrollRect_resultados", [
        node("text_go_titulo", hbar(0, 100), [txt(L("text_go_titulo"), 64, TEAL, "centre")]),
        node("text_feedback", hbar(0, 130), [txt(L("text_feedback"), 44, DARK, "centre")]),
        cartao_valor("label_pontuacao", "pontuacao_valor"), cartao_valor("label_pontuacao_RA", "pontuacaoRA_valor"),
        cartao_valor("label_questoes", "correta_incorreta_valor"), cartao_valor("label_tempo_jogo", "tempo_valor"),
        node("aviso_envio", hbar(0, 110), [txt("", 38, MUTED, "centre")], active=False),
        continuar("bt_continuar3", "label_bt_continuar3")], bottom=0)
    autores = pagina("panel_final_2", "myScrollRect_autores", [
        node("texto_go_titulo", hbar(0, 100), [txt(L("texto_go_titulo"), 60, TEAL, "centre")]),
        texto("text_dos_autores", 300, 48, DARK, "top"),
        button("bt_continuar4", hbar(0, 130), "label_bt_continuar4", L("label_bt_continuar4"), DARK)], bottom=0)
    sensores = pagina("panel_sensores", "myScrollRect_sensores", [
        node("texto_bluetooth", hbar(0, 130), [txt(L("texto_bluetooth"), 46, DARK, "topLeft")])]
        + [knob(i) for i in range(1, 6)] + [texto("texto_ajuda", 100, 40, MUTED),
        button("bt_bluetooth", hbar(0, 130), "label_bt_bluetooth", "Bluetooth", TEAL),
        button("bt_blue_continuar", hbar(0, 130), "label_bt_blue_continuar", L("label_bt_blue_continuar")),
        button("bt_fazdecontaqtemsensor", hbar(0, 130), "label_bt_fazdecontaqtemsensor", L("label_bt_fazdecontaqtemsensor"), DARK)], bottom=0)
    third = (W - 80 - 40) // 3
    rodape = node("footer_jogo", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0.5, 1], "sizeDelta": [W, GFOOT],
        "anchoredPosition": [W // 2, 0]}, [img(WHITE)], [
        node("num_marcadores_txt", box(40, 16, third, 60), [txt("", 40, TEAL, "centre", False)]),
        node("num_perguntas_txt", box(60 + third, 16, third, 60), [txt("", 40, TEAL, "centre", False)]),
        node("tempo_txt", box(80 + 2 * third, 16, third, 60), [txt("0:00:00", 40, TEAL, "centre", False)]),
        button("bt_ar_footer", box(40, 90, third, 140), color=WHITE, picture="Images/logo_ar_pt"),
        button("bt_mapa", box(60 + third, 90, third, 140), color=TEAL, icon="Images/icon_pontointeresse"),
        button("bt_sensores_footer", box(80 + 2 * third, 90, third, 140), color=TEAL, icon="Images/icon_info")], active=False)
    decoracoes = [node("rectangle_%d" % n, box(40 + i * 260, HEADER, 220, DECOR), [img(ACCENT if i % 2 == 0 else "#F2B48C", raycast=False)])
        for i, n in enumerate([70, 71, 72, 73])]
    # The information panel over the game list: its rows, and Play or Download below them.
    info = node("panel_info", region(HEADER, 0), [img(BG)], [
        node("scroll_info", region(0, 200), None, [node("myScrollRect7", "stretch", [img(BG), {"type": "ScrollRect",
            "content": "content", "vertical": True, "horizontal": False}], [
            node("content", hbar(0, 100), [{"type": "LayoutGroup", "direction": "vertical", "spacing": 24,
                "padding": [60, 60, 40, 40], "controlChildWidth": True, "fitContent": True}], [
                node("texto_sobreJogo", hbar(0, 0), [txt("", 44, DARK, "topLeft")]),
                node("contentor", hbar(0, 0), [{"type": "LayoutGroup", "direction": "vertical", "spacing": 20,
                    "controlChildWidth": True, "fitContent": True}])])])]),
        button("bt_ok", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [-120, 130],
            "anchoredPosition": [60, -35]}, "label_bt_ok", "Jogar")], active=False)
    # The map panel of a game: the map object shows over it (its controller comes with the map).
    mapa = node("panel_mapa", region(HEADER, GFOOT), [img(BG)], [
        button("bt_fechar_mapa", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [-120, 120],
            "anchoredPosition": [60, -20]}, "label_bt_fechar_mapa", "Fechar", DARK)], active=False)
    ecra = node("panel_fullscrnImage", "stretch", [img("#000000"), {"behaviour": "ImageFullScreen", "fields": {"bt_voltar": "./bt_voltar"}}], [
        node("rawimg_fullscrn", {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5], "sizeDelta": [900, 900],
            "anchoredPosition": [W // 2, H // 2]}, [img(WHITE, raycast=False, aspect=True)]),
        button("bt_voltar", box(W - 150, 40, 120, 120), color="#00000080", picture=None, icon="Images/icon_close")], active=False)
    return [slide2, intro, direcoes, pergunta, certa, errada, final, resultados, autores, sensores, rodape] + decoracoes + [mapa, info, ecra]

# Every element that Jogo binds from the pages, by the name it has in the tree.
CAMPOS = ["panel_slide2", "myScrollRect2", "bt_sensorSim", "bt_sensorNao", "intro_quiz", "myScrollRect_intro",
    "msg_introjogo_txt", "go_objvazio_intro", "bt_continuar", "panel3", "myScrollRect3", "nome_pontointeresse",
    "msg_direcoes_txt", "bt_continuar2", "panel4", "myScrollRect4", "nome_pontointeresse2", "bt_ra_intro",
    "grupo_perg_resp", "pergunta", "grupo_perg_resp_multiplas", "pergunta_multiplas", "bt_submeter", "label_bt_submeter",
    "intro_questao", "go_objvazio_perguntas", "panel_resp_certa", "myScrollRect5", "nome_pontointeresse_certo",
    "feedback_certo", "bt_certo_continuar", "go_objvazio_certo", "panel_resp_errada", "myScrollRect6",
    "nome_pontointeresse_errado", "feedback_errado", "bt_errado_continuar", "go_objvazio_errado", "final_quiz",
    "myScrollRect_final", "msg_finaljogo_txt", "bt_continuar_final", "go_objvazio_msnfinal", "panel_final",
    "pontuacao_valor", "pontuacaoRA_valor", "correta_incorreta_valor", "tempo_valor", "aviso_envio", "bt_continuar3", "panel_final_2",
    "text_dos_autores", "bt_continuar4", "panel_sensores", "texto_ajuda", "bt_bluetooth", "bt_blue_continuar",
    "bt_fazdecontaqtemsensor", "footer_jogo", "bt_ar_footer", "bt_mapa", "bt_sensores_footer", "num_marcadores_txt",
    "num_perguntas_txt", "tempo_txt", "panel_info", "myScrollRect7", "contentor", "bt_ok", "label_bt_ok",
    "texto_sobreJogo", "panel_mapa", "bt_fechar_mapa", "label_bt_fechar_mapa", "panel_fullscrnImage", "rawimg_fullscrn", "rectangle_70", "rectangle_71", "rectangle_72", "rectangle_73", "rectangle_direcoes"]
CAMPOS += ["bt_opcao%d" % i for i in range(1, 5)] + ["opcao%d" % i for i in range(1, 5)]
CAMPOS += ["toggle_bt%d" % i for i in range(1, 5)] + ["togglebt_text%d" % i for i in range(1, 5)]
CAMPOS += ["knob%d" % i for i in range(1, 6)]
CAMPOS += ["mediaImage", "vplayer1", "audio_player1", "mediaImage2", "vplayer2", "audio_player2",
    "mediaImage_perg", "vplayer1_perg", "audio_player1_perg", "mediaImage2_perg", "vplayer2_perg", "audio_player2_perg",
    "mediaImage_final", "vplayer1_final", "audio_player1_final", "mediaImage_final2", "vplayer2_final", "audio_player2_final"]
for s in ["respcerta", "resperrada"]:
    CAMPOS += [p + "_" + s + e for p in ["mediaImage", "vplayer", "audio_player"] for e in ["", "_2"]]
# Labels that changeLg sets, bound under the same names.
CAMPOS += list(JOGO_PT)

def jogo_campos(tree, prefix):
    found = {}
    def walk(n, path):
        p = path + n["name"]
        found.setdefault(n["name"], []).append(p)
        for c in n.get("components", []):
            for k, v in c.get("fields", {}).items():
                if v == ".": c["fields"][k] = p
                elif isinstance(v, str) and v.startswith("./"): c["fields"][k] = p + v[1:]
        for k in n.get("children", []):
            walk(k, p + "/")
    walk(tree, prefix)
    out = {}
    for c in dict.fromkeys(CAMPOS):
        if c in found:
            assert len(found[c]) == 1, c
            out[c] = found[c][0]
    out["knob_on"] = {"config": "knob_on"}
    out["knob_off"] = {"config": "knob_off"}
    out["rawimg_ar_pt"] = {"config": "rawimg_ar_pt"}
    out["rawimg_ar_en"] = {"config": "rawimg_ar_en"}
    out["modeloAlineaInfo"] = {"config": "modeloAlineaInfo"}
    return out
