# The administration console (admin_panel): its menu, the results and sensor logs lists, their
# windows, the Admin bindings of their elements and the list row template (Bt_Historial).
from __main__ import *  # noqa: F401,F403  the layout helpers of make_screens.py, which imports this file

def _janela(name, h, kids):
    return node(name, "stretch", None, [backdrop(), node("card", centred(W - 120, h), [img(CARD, "Images/card_rounded")], kids)], active=False)

def _confirmacao(sufixo):
    bw = (W - 240 - 40) // 2
    return _janela("janela_confirmacao" + sufixo, 600, [
        node("mensagem" + sufixo, box(60, 60, W - 240, 300), [txt("", 48, DARK, "centre")]),
        button("btOk" + sufixo, box(60, 420, bw, 130), "label_btOk" + sufixo, "OK"),
        button("btCancelar" + sufixo, box(60 + bw + 40, 420, bw, 130), "label_btCancelar" + sufixo, "Cancelar", TEAL)])

def _espera(sufixo):
    return _janela("janela_waiting" + sufixo, 700, [
        node("spinner" + sufixo, box((W - 120) // 2 - 70, 50, 140, 140), [img(TEAL, "Images/spinner", raycast=False, aspect=True)]),
        node("label_spinner" + sufixo, box(60, 210, W - 240, 80), [txt("A enviar…", 46, MUTED, "centre")]),
        node("mensagem_waiting" + sufixo, box(60, 300, W - 240, 180), [txt("", 48, DARK, "centre")]),
        button("btOk_waiting" + sufixo, box(60, 520, W - 240, 130), "label_btOk_waiting" + sufixo, "OK", active=False)])

def _lista(name, titulo, sair, conteudo, janelas):
    lista = node(conteudo, hbar(0, 0), [{"type": "LayoutGroup", "direction": "vertical", "spacing": 24, "padding": [60, 60, 40, 80],
        "controlChildWidth": True, "fitContent": True}])
    view = node("scroll", "stretch", [img(BG), {"type": "ScrollRect", "content": conteudo, "vertical": True, "horizontal": False}], [lista])
    return node(name, "stretch", [img(BG)], [header("titulo", titulo, back_name=sair), node("lista", region(HEADER, 0), None, [view])] + janelas,
                active=False)

def admin_painel():
    menu = node("panel_0", region(HEADER, 0), None, [
        button("btpanel1", box(120, 120, W - 240, 150), "label_btpanel1", "Estatísticas"),
        button("btpanel2", box(120, 310, W - 240, 150), "label_btpanel2", "Dados dos sensores", TEAL)])
    historico = _janela("janela_historico", 1300, [
        node("txt_titulo", box(60, 50, W - 240, 90), [txt("", 52, TEAL, "centre", False)]),
        node("txt_historico", box(60, 170, W - 240, 900), [txt("", 46, DARK, "topLeft")]),
        button("btFechar", box(60, 1110, W - 240, 130), "label_btFechar", "Fechar", TEAL)])
    painel1 = _lista("panel_1", "Estatísticas", "bt_sair_de_estatistica", "content_lista",
                     [_confirmacao(""), historico, _espera("")])
    painel2 = _lista("panel_2", "Dados dos sensores", "bt_sair_de_sensores", "content_lista2", [_confirmacao("2"), _espera("2")])
    return node("admin_panel", "stretch", [img(BG)], [header("titulo", "Administração"), menu, painel1, painel2], active=False, tag="Panel")

def admin_campos(prefix):
    A = prefix + "admin_panel/"
    campos = {"menugeral_panel": prefix + "menugeral_panel", "admin_panel": prefix + "admin_panel",
        "panel_0": A + "panel_0", "btpanel1": A + "panel_0/btpanel1", "btpanel2": A + "panel_0/btpanel2", "bt_voltar": A + "header/bt_voltar",
        "itemModelo": {"config": "itemModeloHistorial"}, "itemModelo2": {"config": "itemModeloSensores"}}
    for n, sufixo in [("1", ""), ("2", "2")]:
        P = A + "panel_" + n + "/"
        campos["panel_" + n] = A + "panel_" + n
        campos["content_lista" + sufixo] = P + "lista/scroll/content_lista" + sufixo
        C = P + "janela_confirmacao" + sufixo
        campos["janela_confirmacao" + sufixo] = C
        for k in ["mensagem", "btOk", "btCancelar"]:
            campos[k + sufixo] = C + "/card/" + k + sufixo
        E = P + "janela_waiting" + sufixo
        campos["janela_waiting" + sufixo] = E
        for k in ["spinner", "label_spinner", "mensagem_waiting", "btOk_waiting"]:
            campos[k + sufixo] = E + "/card/" + k + sufixo
    campos["bt_sair_de_estatistica"] = A + "panel_1/header/bt_sair_de_estatistica"
    campos["bt_sair_de_sensores"] = A + "panel_2/header/bt_sair_de_sensores"
    H = A + "panel_1/janela_historico"
    campos["janela_historico"] = H
    for k in ["txt_titulo", "txt_historico", "btFechar"]:
        campos[k] = H + "/card/" + k
    return campos

def admin_linha(largura):
    bw, bh, h = 200, 110, 230
    xs = [largura - 30 - bw * (i + 1) - 16 * i for i in range(3)]  # right-most first
    kids = [node("label", box(40, 20, largura - 80, 70), [txt("", 46, DARK, "left", False)])]
    for (nome, texto, cor), x in zip([("bt_apagar", "Apagar", DARK), ("bt_enviar", "Enviar", ACCENT), ("bt_ver", "Ver", TEAL)], xs):
        kids.append(button(nome, box(x, h - bh - 20, bw, bh), "label_" + nome, texto, cor, WHITE, 40))
    return node("Bt_Historial", box(0, 0, largura, h), [img(CARD, "Images/card_rounded"), {"behaviour": "Bt_Historial", "fields": {
        "label": "label", "bt_enviar": "bt_enviar", "bt_apagar": "bt_apagar", "bt_ver": "bt_ver", "admin": {"object": "Admin"}}}], kids)
