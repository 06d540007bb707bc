import json, os, re, sys
# Writes assets/screens/main.json and the row templates; run it after editing the layout here.
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')
W, H = 1080, 1920
TEAL, BG, ACCENT, DARK, WHITE = '#1F5C5A', '#F6F3EC', '#E07A3F', '#22302F', '#FFFFFF'
CARD, MUTED, DIM = '#FFFFFF', '#5B6B69', '#22302FB3'
HEADER = 200
from layout_nodes import box, centred, img, node

def hbar(y, h, margin=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "sizeDelta": [-2 * margin, h], "anchoredPosition": [margin, y]}
def region(top, bottom):  # full width, from `top` to `bottom` px from the parent's top and bottom
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0], "sizeDelta": [0, -(top + bottom)], "anchoredPosition": [0, top]}

def txt(text, size=44, color=DARK, align="topLeft", wrap=True):
    return {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": align, "wordWrap": wrap, "raycastTarget": False}

def lines_of(text, width, size):
    per = max(1, int(width // (size * 0.5)))
    text = re.sub(r'<link=[^>]*>', '', text).replace('</link>', '')
    total = 0
    for para in re.split(r'<br>|\n', text):
        n, cur = 1, 0
        for word in para.split(' '):
            l = len(word)
            if cur == 0: cur = l
            elif cur + 1 + l <= per: cur += 1 + l
            else: n += 1; cur = l
        total += n
    return total
def text_height(text, width, size, spare=2):
    return int((lines_of(text, width, size) + spare) * size * 1.2)

def button(name, rect, label=None, label_text="", color=ACCENT, label_color=WHITE, size=46, picture="Images/button_rounded", icon=None, onclick=None, active=True):
    b = {"type": "Button"}
    if onclick: b["onClick"] = onclick
    kids = []
    if icon:
        kids.append(node("icon", centred(84, 84), [img(WHITE if color != WHITE else TEAL, icon, raycast=False, aspect=True)]))
    if label:
        kids.append(node(label, "stretch", [txt(label_text, size, label_color, "centre")]))
    return node(name, rect, [img(color, picture), b], kids, active)

def header(title_name, title_text, back_name="bt_voltar", back=True):
    kids = [node(title_name, box(170, 40, W - 340, 120), [txt(title_text, 64, WHITE, "centre", False)])]
    if back:
        kids.insert(0, button(back_name, box(30, 40, 120, 120), color=TEAL, picture=None, icon="Images/icon_back"))
    return node("header", hbar(0, HEADER), [img(TEAL)], kids)

def scroll_page(name, scroll_name, content_children, top=HEADER, bottom=0, active=True, padding=(60, 60, 50, 80), spacing=36):
    content = node("content", hbar(0, 100), [{"type": "LayoutGroup", "direction": "vertical", "spacing": spacing,
        "padding": list(padding), "controlChildWidth": True, "fitContent": True}], content_children)
    view = node(scroll_name, "stretch", [img(BG), {"type": "ScrollRect", "content": "content", "vertical": True, "horizontal": False}], [content])
    return node(name, region(top, bottom), None, [view], active)

def heading(name, text, size=60):
    return node(name, hbar(0, int(size * 1.2 * 1.6)), [txt(text, size, TEAL, "left")])
def body(name, text, size=44, width=W - 120):
    return node(name, hbar(0, text_height(text, width, size)), [txt(text, size, DARK, "topLeft")])

def backdrop():
    return node("fundo", "stretch", [img(DIM)])

# ---------------------------------------------------------------- texts shown before changeLg runs
T = {}
def pt(key, value): T[key] = value; return value
sys.path.insert(0, os.path.dirname(__file__))
from textos import *

# ---------------------------------------------------------------- main menu
menu_buttons = [("bt_novojogo", "label_bt_novojogo", "Novo jogo", ACCENT), ("bt_modolivre", "label_bt_modolivre", "Modo livre", ACCENT),
    ("bt_pontuacoes", "label_bt_pontuacoes", "Pontuações", TEAL), ("bt_comojogar", "label_bt_comojogar", "Como jogar", TEAL),
    ("bt_creditos", "label_bt_creditos", "Créditos", TEAL), ("bt_politicaprivacidade", "label_bt_politicaprivacidade", "Política de privacidade", TEAL),
    ("bt_sair", "label_bt_sair", "Sair", DARK)]
menu_kids = [node("header", hbar(0, 440), [img(TEAL)], [
        node("logo", centred(220, 220, -50), [img(WHITE, "Images/vilmora_logo", raycast=False, aspect=True)]),
        node("nome_app", box(90, 320, W - 180, 90), [txt("Vilmora", 72, WHITE, "centre", False)])])]
y = 500
for name, label, text, color in menu_buttons:
    menu_kids.append(button(name, box(120, y, W - 240, 130), label, text, color))
    y += 158
menu_kids.append(button("bt_admin", box(120, y + 10, W - 240, 120), "label_bt_admin", "Admin", WHITE, TEAL, 44, active=False))
menu_kids.append(button("bt_pt", box(W // 2 - 190, 1750, 160, 120), color=WHITE, picture="Images/flag_pt"))
menu_kids.append(button("bt_en", box(W // 2 + 30, 1750, 160, 120), color=WHITE, picture="Images/flag_en"))
P = "Canvas/menugeral_panel/"
menu = node("menugeral_panel", "stretch", [img(BG), {"behaviour": "Menu_principal", "fields": dict(
    [("manager", "Manager")] + [(b, P + b) for b, _, _, _ in menu_buttons] + [(l, P + b + "/" + l) for b, l, _, _ in menu_buttons]
    + [("bt_admin", P + "bt_admin"), ("bt_pt", P + "bt_pt"), ("bt_en", P + "bt_en")])}], menu_kids, tag="Panel")

# ---------------------------------------------------------------- two-page panels
def two_pages(panel, behaviour, title_pt, page1, page2, cont_label, exit_label, extra_fields, extra_kids, config_prefix):
    P = "Canvas/" + panel + "/"
    kids = [header("titulo", title_pt),
        scroll_page("panel_slide1", "myScrollRect1", page1 + [button("bt_continuar", hbar(0, 130), "bt_continuar_label", cont_label)]),
        scroll_page("panel_slide2", "myScrollRect2", page2 + [button("bt_sair", hbar(0, 130), "bt_continuar_label2", exit_label, DARK)], active=False)]
    kids += extra_kids
    fields = {"bt_voltar": P + "header/bt_voltar", "bt_continuar": P + "panel_slide1/myScrollRect1/content/bt_continuar",
        "bt_sair": P + "panel_slide2/myScrollRect2/content/bt_sair", "menugeral_panel": "Canvas/menugeral_panel",
        "panel_slide1": P + "panel_slide1", "panel_slide2": P + "panel_slide2",
        "myScrollRect1": P + "panel_slide1/myScrollRect1", "myScrollRect2": P + "panel_slide2/myScrollRect2",
        "titulo": P + "header/titulo", "titulo_pt": {"config": "titulo_pt_" + config_prefix}, "titulo_en": {"config": "titulo_en_" + config_prefix},
        "bt_continuar_label": P + "panel_slide1/myScrollRect1/content/bt_continuar/bt_continuar_label",
        "bt_continuar_label2": P + "panel_slide2/myScrollRect2/content/bt_sair/bt_continuar_label2"}
    fields.update(extra_fields)
    return node(panel, "stretch", [img(BG), {"behaviour": behaviour, "fields": fields}], kids, active=False, tag="Panel")

C1 = "Canvas/comojogar_panel/panel_slide1/myScrollRect1/content/"
C2 = "Canvas/comojogar_panel/panel_slide2/myScrollRect2/content/"
comojogar = two_pages("comojogar_panel", "Como_jogar", "Como jogar",
    [heading("h2_modojogo", "Modo jogo"), body("texto", COMOJOGAR_TEXTO_LONGEST)],
    [heading("h2_modolivre", "Modo livre"), body("texto2", COMOJOGAR_TEXTO2_LONGEST)], "Continuar", "Sair",
    {"como_jogar_panel": "Canvas/comojogar_panel", "h2_modojogo": C1 + "h2_modojogo", "texto": C1 + "texto",
     "h2_modolivre": C2 + "h2_modolivre", "texto2": C2 + "texto2"}, [], "comojogar")
for page in comojogar["children"][1:3]:
    pass
# body texts start empty in the file's language-neutral form: changeLg fills them at launch
def blank(n, names):
    for k in n.get("children", []):
        if k["name"] in names:
            for c in k.get("components", []):
                if c.get("type") == "Text": c["text"] = ""
        blank(k, names)
blank(comojogar, {"texto", "texto2"})

R1 = "Canvas/creditos_panel/panel_slide1/myScrollRect1/content/"
R2 = "Canvas/creditos_panel/panel_slide2/myScrollRect2/content/"
def logo_row(name):
    return node(name, hbar(0, 200), [img(WHITE, "Images/card_rounded", raycast=False)], [
        node("logo", centred(360, 160), [img(WHITE, "Images/vilmora_logo", raycast=False, aspect=True)])])
creditos = two_pages("creditos_panel", "Creditos", "Créditos",
    [heading("h2_texto", "Sobre o Vilmora"), body("texto", CREDITOS_TEXTO_LONGEST)],
    [heading("texto_udi", "Unidades de investigação", 52), logo_row("logos_udi"),
     heading("texto_dt", "Desenvolvimento técnico", 52), logo_row("logos_dt"),
     heading("texto_finan", "Financiamento", 52), logo_row("logos_finan"),
     node("versao", hbar(0, 60), [txt("", 36, MUTED, "centre")])], "Continuar", "Sair",
    {"manager": "Manager", "menu_Principal": "Canvas/menugeral_panel", "versao": R2 + "versao",
     "creditos_panel": "Canvas/creditos_panel", "h2_texto": R1 + "h2_texto", "texto": R1 + "texto",
     "texto_udi": R2 + "texto_udi", "texto_dt": R2 + "texto_dt", "texto_finan": R2 + "texto_finan",
     "adminbt": "Canvas/creditos_panel/adminbt", "unlockCount": {"config": "admin_unlock_count"}, "web_host": {"config": "web_host"}},
    [node("adminbt", box(W - 170, 40, 140, 120), [img("#1F5C5A00"), {"type": "Button"}])], "creditos")
blank(creditos, {"texto"})

# ---------------------------------------------------------------- scores
def score_card(y, caption_name, caption, value_name):
    return node("card_" + value_name, box(60, y, W - 120, 230), [img(CARD, "Images/card_rounded", raycast=False)], [
        node(caption_name, box(50, 30, W - 220, 70), [txt(caption, 44, MUTED, "left")]),
        node(value_name, box(50, 100, W - 220, 110), [txt("0", 80, TEAL, "left", False)])])
S = "Canvas/pontuacoes_panel/"
pontuacoes = node("pontuacoes_panel", "stretch", [img(BG), {"behaviour": "Pontuacoes", "fields": {
    "bt_voltar": S + "header/bt_voltar", "menugeral_panel": "Canvas/menugeral_panel", "pontuacoes_panel": "Canvas/pontuacoes_panel",
    "pontos": S + "card_pontos/pontos", "pontos_ra": S + "card_pontos_ra/pontos_ra",
    "correta_incorreta": S + "card_correta_incorreta/correta_incorreta", "tempo": S + "card_tempo/tempo",
    "titulo": S + "header/titulo", "ui_pontuacao": S + "card_pontos/ui_pontuacao", "ui_pontuacao_ra": S + "card_pontos_ra/ui_pontuacao_ra",
    "ui_corretas_incorretas": S + "card_correta_incorreta/ui_corretas_incorretas", "ui_tempojogo": S + "card_tempo/ui_tempojogo",
    "ri": S + "ri", "rawimg_ar_pt": {"config": "rawimg_ar_pt"}, "rawimg_ar_en": {"config": "rawimg_ar_en"}}}], [
    header("titulo", "Pontuações"),
    node("ri", box(W // 2 - 160, 250, 320, 220), [img(WHITE, "Images/logo_ar_pt", raycast=False, aspect=True)]),
    score_card(520, "ui_pontuacao", "Pontuação", "pontos"),
    score_card(790, "ui_pontuacao_ra", "Pontuação com R.A.", "pontos_ra"),
    score_card(1060, "ui_corretas_incorretas", "Questões corretas e incorretas", "correta_incorreta"),
    score_card(1330, "ui_tempojogo", "Tempo de jogo", "tempo")], active=False, tag="Panel")

# ---------------------------------------------------------------- free exploration (the map sits over its middle)
MAP_TOP, MAP_BOTTOM = 380, 1380
M = "Canvas/modolivre_panel/"
modolivre = node("modolivre_panel", "stretch", [img(BG), {"behaviour": "Modo_livre", "fields": {
    "bt_voltar": M + "header/bt_voltar", "bt_ar": M + "bt_ar", "menugeral_panel": "Canvas/menugeral_panel",
    "modolivre_panel": "Canvas/modolivre_panel", "titulo": M + "header/titulo", "subtitulo": M + "subtitulo",
    "manager": {"object": "Manager"}, "mapaOnline": {"object": "MapaOnline"},
    "aviso": M + "aviso", "info_ar": M + "card_info/info_ar",
    "rawimg_ar_pt": {"config": "rawimg_ar_pt"}, "rawimg_ar_en": {"config": "rawimg_ar_en"}}}], [
    header("titulo", "Modo livre"),
    node("subtitulo", box(60, 230, W - 120, 70), [txt("Pontos de interesse nas proximidades", 48, TEAL, "left")]),
    node("aviso", box(60, 305, W - 120, 60), [txt("", 38, ACCENT, "left")]),
    node("card_info", box(40, MAP_BOTTOM + 30, W - 40 * 2 - 230, 440), [img(CARD, "Images/card_rounded", raycast=False)], [
        node("info_ar", box(30, 25, W - 80 - 230 - 60, 390), [txt("", 36, DARK, "topLeft")])]),
    button("bt_ar", box(W - 240, MAP_BOTTOM + 150, 200, 200), color=WHITE, picture="Images/logo_ar_pt")], active=False, tag="Panel")
mapa = node("MapaOnline", box(0, MAP_TOP, W, MAP_BOTTOM - MAP_TOP), [img("#DDE7E3"), {"behaviour": "MapaOnline", "fields": {
    "manager": {"object": "Manager"}, "aviso": "Canvas/MapaOnline/aviso"}}, {"behaviour": "HideTooltipOverUI"}], [
    node("aviso", box(40, 20, W - 80, 80), [txt("", 40, DARK, "centre")])])

# ---------------------------------------------------------------- point of interest
pontointeresse = node("pontointeresse_panel", "stretch", [img(BG), {"behaviour": "Ponto_interesse", "fields": {
    "bt_voltar": "Canvas/pontointeresse_panel/header/bt_voltar", "modolivre_panel": "Canvas/modolivre_panel",
    "pontointeresse_panel": "Canvas/pontointeresse_panel", "panel_slide1": "Canvas/pontointeresse_panel/panel_slide1",
    "myScrollRect1": "Canvas/pontointeresse_panel/panel_slide1/myScrollRect1"}}], [
    header("titulo", ""), scroll_page("panel_slide1", "myScrollRect1", [
        node("imagem", hbar(0, 560), [img(WHITE, "Images/pin", raycast=False, aspect=True)]),
        node("nome", hbar(0, 90), [txt("", 56, TEAL, "left")]),
        node("texto", hbar(0, 900), [txt("", 44, DARK, "topLeft")])])], active=False, tag="Panel")

# ---------------------------------------------------------------- game panel (page 1: the game list)
from jogo_paginas import jogo_paginas, jogo_campos, DECOR
from sensores_paineis import paineis_sensores, janela_dispositivos, linha_dispositivo, rotulos_sensores, sensores_behaviour
J = "Canvas/jogo_panel/"
def list_block(name):
    return node(name, hbar(0, 0), [{"type": "LayoutGroup", "direction": "vertical", "spacing": 24, "controlChildWidth": True, "fitContent": True}])
FOOT = 260
jogo = node("jogo_panel", "stretch", [img(BG)], [
    node("header", hbar(0, HEADER), [img(TEAL)], [
        button("bt_voltar", box(30, 40, 120, 120), color=TEAL, picture=None, icon="Images/icon_back"),
        # Game titles can be long: two lines fit.
        node("header_txt", box(170, 40, W - 340, 120), [txt("Jogos", 48, WHITE, "centre", True)])]),
    scroll_page("panel_slide1", "myScrollRect1", [
        node("aviso_catalogo", hbar(0, 130), [txt("", 40, ACCENT, "left")], active=False),
        heading("label_pronto_jogar", "Pronto a jogar", 56), list_block("content_listaA"),
        heading("label_jogoprivado", "Jogos privados", 56), list_block("content_listaC"),
        heading("label_descarregar", "Jogos para descarregar", 56), list_block("content_listaB")], top=HEADER + DECOR, bottom=FOOT, spacing=24),
    node("footer", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, FOOT], "anchoredPosition": [0, 0]}, [img(WHITE)], [
        # The code field's hint, in the language applied.
        node("footer_txt", box(44, 8, W - 88, 50), [txt("Inserir código para jogo privado", 34, MUTED, "left", False)]),
        node("inputField_codigo", box(40, 66, W - 80 - 300, 140), [img("#EDE8DD", "Images/card_rounded"),
            {"type": "InputField", "text": "", "placeholder": "", "characterLimit": 32}], [
            node("Text", box(30, 0, W - 80 - 360, 140), [txt("", 48, DARK, "left", False)])]),
        button("bt_codigo", box(W - 320, 66, 280, 140), "label_bt_codigo", "OK", ACCENT, WHITE, 48, icon=None)])]
    + jogo_paginas() + paineis_sensores(), active=False, tag="Panel")

# ---------------------------------------------------------------- AR camera view, admin, full-screen image, video backdrop
# The AR controls that the tracking handlers keep in step: the camera hint "ARCamera", the pin button
# "buttonPinARCena" (its picture on "icon", hidden until a book is found) and the back button.
# The panel itself is clear: the AR view (camera picture, models, books) lies under it.
ar_cena = node("ar_cena_panel", "stretch", [img("#00000000", raycast=False)], [
    # Without a camera to look through, the panel says so over a dark page (AR_cena shows it).
    node("aviso_semcamara", "stretch", [img(DARK, raycast=False)], [
        node("icon", centred(260, 260, -160), [img("#FFFFFF66", "Images/icon_camara", raycast=False, aspect=True)]),
        node("texto_semcamara", centred(W - 160, 140, 80), [txt("Sem câmara disponível.", 56, WHITE, "centre")])], active=False),
    # The camera hint, its icon and its words together on a dark card, so that they read over any
    # picture: shown while no marker is in view.
    node("ARCamera", "stretch", None, [
        node("fundo_dica", box(90, 1370, W - 180, 460), [img("#22302FB3", "Images/card_rounded", raycast=False)]),
        node("icon", centred(220, 220, 560), [img(WHITE, "Images/icon_camara", raycast=False, aspect=True)]),
        node("goARCenaText", box(120, 1700, W - 240, 100), [txt("Aponte para o marcador", 48, WHITE, "centre")])]),
    button("bt_voltar", box(30, 40, 120, 120), color="#00000080", picture=None, icon="Images/icon_back"),
    button("buttonPinARCena", box(W - 150, 40, 120, 120), color="#00000080", picture=None, icon="Images/pin", active=False)],
    active=False, tag="Panel")
from admin_paineis import admin_painel, admin_campos, admin_linha
admin = admin_painel()
imagefull = node("imageFullScreen_panel", "stretch", [img("#000000")], [
    node("rawimg_fullscrn", "stretch", [img(WHITE, raycast=False, aspect=True)]),
    button("bt_fechar", box(W - 150, 40, 120, 120), color="#00000080", picture=None, icon="Images/icon_back")], active=False, tag="Panel")
video = node("window_videobackground", "stretch", [img("#000000")], active=False)

# ---------------------------------------------------------------- overlays: warnings and windows, drawn last
def card(h, kids, w=W - 120):
    return node("card", centred(w, h), [img(CARD, "Images/card_rounded")], kids)
aviso = node("aviso_panel", "stretch", [img(TEAL)], [
    node("logo", centred(260, 260, -520), [img(WHITE, "Images/vilmora_logo", raycast=False, aspect=True)]),
    card(760, [node("icone", box((W - 120) // 2 - 60, 50, 120, 120), [img(ACCENT, "Images/icon_warning", raycast=False, aspect=True)]),
        node("aviso_text", box(60, 200, W - 240, 340), [txt("", 48, DARK, "centre")]),
        button("bt_avisovoltar", box(60, 580, W - 240, 130), "label_bt_avisovoltar", "OK")])])
aviso_ar = node("avisoARcena", "stretch", [], [backdrop(),
    card(760, [node("icone", box((W - 120) // 2 - 60, 50, 120, 120), [img(ACCENT, "Images/icon_warning", raycast=False, aspect=True)]),
        node("avisoARcena_text", box(60, 200, W - 240, 340), [txt("", 46, DARK, "centre")]),
        button("bt_avisoARcenaOK", box(60, 580, W - 240, 130), "label_bt_avisoARcenaOK", "OK")])], active=False)
confirm = node("window_confirm", "stretch", [], [backdrop(),
    card(700, [node("msn_confirm_text", box(60, 60, W - 240, 400), [txt("", 48, DARK, "centre")]),
        button("bt_v", box(60, 510, (W - 240 - 40) // 2, 130), "label_bt_v", "Sim"),
        button("bt_f", box(60 + (W - 240 - 40) // 2 + 40, 510, (W - 240 - 40) // 2, 130), "label_bt_f", "Não", TEAL),
        button("bt_ok", box(60, 510, W - 240, 130), "label_bt_ok", "OK", active=False)])], active=False)
window = node("window_panel", "stretch", [], [backdrop(),
    card(700, [node("spinnerWindowInfo", box((W - 120) // 2 - 70, 50, 140, 140), [img(TEAL, "Images/spinner", raycast=False, aspect=True)]),
        # The message scrolls inside its view when it is longer than the view (Manager fits its height).
        node("msn_view", box(60, 220, W - 240, 280), [{"type": "ScrollRect", "content": "msn_text", "vertical": True, "horizontal": False}], [
            node("msn_text", hbar(0, 280), [txt("", 48, DARK, "centre")])]),
        button("bt_voltar", box(60, 530, W - 240, 130), "label_bt_voltar", "Voltar")])], active=False)

janela = janela_dispositivos()
canvas = node("Canvas", "stretch", [{"type": "Canvas", "renderMode": "screen", "referenceSize": [W, H]}], [
    menu, jogo, creditos, comojogar, pontuacoes, modolivre, mapa, pontointeresse, admin, imagefull, video, ar_cena,
    aviso, aviso_ar, confirm, window, janela])

X = "Canvas/"
manager = node("Manager", None, [{"behaviour": "Manager", "fields": {
    "url_api_producao": {"config": "url_api_producao"}, "url_api_dev": {"config": "url_api_dev"},
    "url_storage_producao": {"config": "url_storage_producao"}, "url_storage_dev": {"config": "url_storage_dev"},
    "prod_prevalece": {"config": "prod_prevalece"}, "web_host": {"config": "web_host"}, "lg": {"config": "lg"},
    **{p: X + p for p in ["menugeral_panel", "jogo_panel", "creditos_panel", "comojogar_panel", "pontuacoes_panel", "modolivre_panel",
        "pontointeresse_panel", "ar_cena_panel", "admin_panel", "imageFullScreen_panel", "window_videobackground", "aviso_panel",
        "avisoARcena", "window_panel", "window_confirm"]},
    "aviso_text": X + "aviso_panel/card/aviso_text", "bt_avisovoltar": X + "aviso_panel/card/bt_avisovoltar",
    "goARCenaText": X + "ar_cena_panel/ARCamera/goARCenaText",
    "msn_text": X + "window_panel/card/msn_view/msn_text", "bt_voltar": X + "window_panel/card/bt_voltar",
    "label_bt_voltar": X + "window_panel/card/bt_voltar/label_bt_voltar", "spinnerWindowInfo": X + "window_panel/card/spinnerWindowInfo",
    "aviso_catalogo": X + "jogo_panel/panel_slide1/myScrollRect1/content/aviso_catalogo",
    "msn_confirm_text": X + "window_confirm/card/msn_confirm_text", "bt_v": X + "window_confirm/card/bt_v",
    "label_bt_v": X + "window_confirm/card/bt_v/label_bt_v", "bt_f": X + "window_confirm/card/bt_f",
    "label_bt_f": X + "window_confirm/card/bt_f/label_bt_f", "bt_ok": X + "window_confirm/card/bt_ok",
    "avisoARcena_text": X + "avisoARcena/card/avisoARcena_text", "bt_avisoARcenaOK": X + "avisoARcena/card/bt_avisoARcenaOK",
    "comojogar": X + "comojogar_panel", "creditos": X + "creditos_panel", "modolivre": X + "modolivre_panel", "jogo": "Jogo",
    "menugeral": X + "menugeral_panel", "pontuacoes": X + "pontuacoes_panel", "admin": "Admin",
    "arARB": "ARControllers/ARBook", "arOs33ARBs": "ARControllers/ARBook33", "arMA": "ARControllers/ARMarcadorAumentado",
    "arOBJ3D": "ARControllers/ARObject3D", "arVilmora": "ARControllers/ARVilmora",
    "mapaOnline": {"object": "MapaOnline"}, "mapaOnlinescript": {"object": "MapaOnline"}, "mapaOnline_aviso": X + "MapaOnline/aviso",
    "markerContentContainer": {"object": "MarkerContentContainer"}}}])
JL = J + "panel_slide1/myScrollRect1/content/"
jogo_controller = node("Jogo", None, [{"behaviour": "Jogo", "fields": {
    "manager": "Manager", "itemModeloA": {"config": "itemModeloA"}, "itemModeloB": {"config": "itemModeloB"},
    "header_txt": J + "header/header_txt", "bt_voltar": J + "header/bt_voltar", "footer": J + "footer",
    "panel_slide1": J + "panel_slide1", "myScrollRect1": J + "panel_slide1/myScrollRect1",
    **{n: JL + n for n in ["label_pronto_jogar", "label_jogoprivado", "label_descarregar", "content_listaA", "content_listaB", "content_listaC"]},
    "inputField_codigo": J + "footer/inputField_codigo", "bt_codigo": J + "footer/bt_codigo", "footer_txt": J + "footer/footer_txt", "mapaOnline": {"object": "MapaOnline"},
    **jogo_campos(jogo, "Canvas/"), **rotulos_sensores(jogo, "Canvas/"), "sensores": "Jogo"}},
    sensores_behaviour(jogo, janela, "Canvas/")])
A = X + "ar_cena_panel/"
ar_cena_controller = node("AR_cena", None, [{"behaviour": "AR_cena", "fields": {
    "manager": {"object": "Manager"}, "bt_voltar": A + "bt_voltar", "ar_cena_panel": X + "ar_cena_panel",
    "jogo_cena_panel": X + "jogo_panel", "modolivre_panel": X + "modolivre_panel", "mapaOnline": {"object": "MapaOnline"},
    "buttonPinARCena": A + "buttonPinARCena", "imageButtonPinARCena": A + "buttonPinARCena/icon", "camaraARCena": A + "ARCamera",
    "aviso_semcamara": A + "aviso_semcamara", "texto_semcamara": A + "aviso_semcamara/texto_semcamara"}}])
# The landmark presentations the dispatcher places, by its field names (tools/screens/make_landmark_templates.py).
LANDMARKS = {"azulejoTorvelo": "Landmarks/Azulejo", "deposito": "Landmarks/Deposito", "santaIlvena": "Landmarks/StaIlvena",
             "camaraMunBrismar": "Landmarks/Camara", "obelisco": "Landmarks/Obelisco", "pontes": "Landmarks/Pontes", "edifLirios": "Landmarks/Lirios"}
# The content roots each AR builder builds under (the books check both of theirs), and the AR panel
# whose controls its tracking handlers keep in step.
BOOK_ROOTS = {"markerContentContainer": "MarkerContentContainer", "markerContentContainer_33ARBooks": "MarkerContentContainer_33ARBooks"}
AR_ROOTS = {"ARBook": BOOK_ROOTS, "ARBook33": BOOK_ROOTS, "ARMarcadorAumentado": {"markerContentContainer_MA": "MarkerContentContainer_MA"},
            "ARObject3D": {"markerContentContainer_OBJ3D": "MarkerContentContainer_OBJ3D"}}
screen = {"config": {
    "url_api_producao": "https://vilmora.example/api/", "url_api_dev": "https://localhost:8443/api/",
    "url_storage_producao": "https://vilmora.example/storage/", "url_storage_dev": "https://localhost:8443/storage/",
    "prod_prevalece": False, "web_host": "https://localhost:8443", "admin_unlock_count": 7, "lg": 0,
    "titulo_pt_comojogar": "Como jogar", "titulo_en_comojogar": "How to play",
    "titulo_pt_creditos": "Créditos", "titulo_en_creditos": "Credits",
    "rawimg_ar_pt": "Images/logo_ar_pt", "rawimg_ar_en": "Images/logo_ar_en", "knob_on": "Images/knob_on", "knob_off": "Images/knob_off",
    "itemModeloA": "Prefabs/itemModeloA", "itemModeloB": "Prefabs/itemModeloB", "modeloAlineaInfo": "Prefabs/modeloAlineaInfo",
    "itemModeloHistorial": "Prefabs/itemModeloHistorial", "itemModeloSensores": "Prefabs/itemModeloSensores",
    "linhaDispositivo": "Prefabs/linha_dispositivo"},
  "nodes": [canvas, manager, jogo_controller, ar_cena_controller, node("Admin", None, [{"behaviour": "Admin", "fields": admin_campos("Canvas/")}]),
    node("ARControllers", None, None, [node(n, None, [{"behaviour": n, "fields": dict(AR_ROOTS[n], ar_cena_panel=X + "ar_cena_panel")}])
                                       for n in ["ARBook", "ARBook33", "ARMarcadorAumentado", "ARObject3D"]]
         + [node("ARVilmora", None, [{"behaviour": "ARVilmora", "fields": dict(LANDMARKS, markerContentContainerNormal="MarkerContentContainer")}])]),
    node("ARViewCamera", None, [{"type": "Camera", "main": True, "fieldOfView": 60, "near": 0.01, "far": 100},
        {"behaviour": "CameraFocusController"}]),
    node("MarkerContentContainer"), node("MarkerContentContainer_33ARBooks"), node("MarkerContentContainer_MA"),
    node("MarkerContentContainer_OBJ3D")]}

def absolute_scroll_paths(n, prefix):
    path = prefix + n["name"]
    for c in n.get("components", []):
        if c.get("type") == "ScrollRect":
            c["content"] = path + "/" + c["content"]
    for k in n.get("children", []):
        absolute_scroll_paths(k, path + "/")
absolute_scroll_paths(canvas, "")

os.makedirs(ROOT + "/screens", exist_ok=True)
with open(ROOT + "/screens/main.json", "w", encoding="utf-8") as f:
    json.dump(screen, f, ensure_ascii=False, indent=1); f.write("\n")

# ---------------------------------------------------------------- the game panel alone, for its own tests
# The same panel and controller as on the main screen; the shell's object carries the test's stand-in.
game_screen = {"config": {k: screen["config"][k] for k in ["itemModeloA", "itemModeloB", "modeloAlineaInfo", "knob_on", "knob_off", "rawimg_ar_pt", "rawimg_ar_en", "linhaDispositivo"]},
  "nodes": [node("Canvas", "stretch", canvas["components"], [jogo, node("MapaOnline", mapa["rect"]), video, janela]),
    node("Manager", None, [{"behaviour": "JogoShell"}]), jogo_controller]}
os.makedirs(ROOT + "/../tests/fixtures/game/screens", exist_ok=True)
with open(ROOT + "/../tests/fixtures/game/screens/jogo.json", "w", encoding="utf-8") as f:
    json.dump(game_screen, f, ensure_ascii=False, indent=1); f.write("\n")

# ---------------------------------------------------------------- row templates
ROW_W, ROW_H, IB = 960, 200, 130
def row(behaviour_kind):
    xs = [ROW_W - 30 - IB * (i + 1) - 20 * i for i in range(3)]  # right-most first
    # A: an installed game (play, delete, info); B: one to download (download, and info where delete is).
    if behaviour_kind == "A":
        pos = {"btplay": xs[0], "btdelete": xs[1], "btinfo": xs[2], "btdowload": xs[0], "btatualizar": xs[2]}
        shown = ["btplay", "btdelete", "btinfo"]
    else:
        pos = {"btdowload": xs[0], "btdelete": xs[1], "btinfo": xs[1], "btplay": xs[0], "btatualizar": xs[2]}
        shown = ["btdowload", "btinfo"]
    title_w = min(pos[b] for b in shown) - 60  # the title runs up to the row's own left-most button
    y = (ROW_H - IB) // 2
    icons = {"btplay": ("Images/icon_play", ACCENT), "btdelete": ("Images/icon_delete", DARK), "btinfo": ("Images/icon_info", TEAL),
             "btdowload": ("Images/icon_download", ACCENT), "btatualizar": ("Images/icon_update", TEAL)}
    kids = [node("label", box(40, 20, title_w, ROW_H - 40), [txt("", 46, DARK, "left")])]
    for b in ["btatualizar", "btinfo", "btdelete", "btplay", "btdowload"]:
        pic, col = icons[b]
        kids.append(button(b, box(pos[b], y, IB, IB), color=col, icon=pic))
    kids.append(node("go_simnao", box(xs[2] - 40, 0, ROW_W - xs[2] + 40, ROW_H), [img(BG, "Images/card_rounded")], [
        button("btapagar_nao", box(30, y, (ROW_W - xs[2] - 60) // 2, IB), color=TEAL, icon="Images/icon_back"),
        button("btapagar_sim", box(30 + (ROW_W - xs[2] - 60) // 2 + 20, y, (ROW_W - xs[2] - 60) // 2, IB), color=ACCENT, icon="Images/icon_delete")]))
    fields = {k: k for k in ["label", "btplay", "btdelete", "btdowload", "btinfo", "btatualizar", "go_simnao"]}
    fields["btapagar_sim"] = "go_simnao/btapagar_sim"
    fields["btapagar_nao"] = "go_simnao/btapagar_nao"
    fields["jogo"] = {"object": "Jogo"}
    fields["manager"] = {"object": "Manager"}
    return node("Bt_Jogo", box(0, 0, ROW_W, ROW_H), [img(CARD, "Images/card_rounded"), {"behaviour": "Bt_Jogo", "fields": fields}], kids)
info = node("linha_info_jogo", box(0, 0, ROW_W, 150), [img(CARD, "Images/card_rounded", raycast=False), {"behaviour": "linha_info_jogo", "fields": {
    "textTitulo": "textTitulo", "textTexto": "textTexto", "imagem": "imagem",
    "sprite_nivel": "Images/icon_nivel", "sprite_disciplinas": "Images/icon_disciplinas", "sprite_pontointeresse": "Images/icon_pontointeresse",
    "sprite_n_questoes": "Images/icon_questoes", "sprite_com_ra": "Images/icon_ra", "sprite_autor": "Images/icon_autor"}}], [
    node("imagem", box(30, 30, 90, 90), [img(TEAL, "Images/icon_info", raycast=False, aspect=True)]),
    node("textTitulo", box(150, 18, ROW_W - 180, 56), [txt("", 40, MUTED, "left", False)]),
    node("textTexto", box(150, 74, ROW_W - 180, 62), [txt("", 44, DARK, "left")])])
os.makedirs(ROOT + "/templates/Prefabs", exist_ok=True)
os.makedirs(ROOT + "/../tests/fixtures/game/templates/Prefabs", exist_ok=True)
for name, tree in [("itemModeloA", row("A")), ("itemModeloB", row("B")), ("modeloAlineaInfo", info),
                   ("itemModeloHistorial", admin_linha(ROW_W)),
                   ("itemModeloSensores", admin_linha(ROW_W)), ("linha_dispositivo", linha_dispositivo())]:
    # The game panel's tests load the game list's rows beside their screen.
    for folder in [ROOT] + ([ROOT + "/../tests/fixtures/game"] if name in ("itemModeloA", "itemModeloB", "modeloAlineaInfo", "linha_dispositivo") else []):
        with open(folder + "/templates/Prefabs/" + name + ".json", "w", encoding="utf-8") as f:
            json.dump(tree, f, ensure_ascii=False, indent=1); f.write("\n")
print("ok")
