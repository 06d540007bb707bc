import json, os, random, struct, zlib
# Writes the seven landmark presentations (assets/templates/Landmarks/*.json), their marker pictures
# and photos (assets/images/Landmarks/); the texts are data in assets/texts/landmarks.json. Run it
# after editing either. The node names are those the landmark controllers look up.
HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, '..', '..', 'assets')
TEXTS = json.load(open(os.path.join(ASSETS, 'texts', 'landmarks.json'), encoding='utf-8'))
W, H = 1080, 1920
TEAL, PAPER, ACCENT, DARK, WHITE, CLEAR = '#1F5C5A', '#F6F3ECE6', '#E07A3F', '#22302F', '#FFFFFF', '#00000000'
SLIDE, STRIP_H = 750, 560
from layout_nodes import box, img, node, write_png

def rgb(h): return tuple(int(h[i:i + 2], 16) for i in (1, 3, 5))

def marker(name):
    """A marker rich in corners for the tracker: blocks of ink seeded by the landmark's name."""
    rnd = random.Random(name)
    cells = [[rnd.random() < 0.45 for _ in range(16)] for _ in range(16)]
    def px(x, y):
        if x < 8 or y < 8 or x >= 248 or y >= 248: return (20, 20, 20, 255)
        return (30, 30, 30, 255) if cells[(y - 8) // 15 % 16][(x - 8) // 15 % 16] else (245, 245, 240, 255)
    write_png(os.path.join(IMAGES, 'marker_' + name + '.png'), 256, 256, px)

def photo(name, n, sky, ground, shape):
    """A small drawn photo: sky, ground, the landmark's shape and the slide's number as bars."""
    s, g, f = rgb(sky), rgb(ground), rgb(DARK)
    def px(x, y):
        if shape(x, y, n): return f + (255,)
        if y > 128 - 4 * (n % 3): return g + (255,)
        if y < 14 and x > 8 and x < 8 + 10 * n and (x - 8) % 10 < 7: return (255, 255, 255, 255)
        return s + (255,)
    write_png(os.path.join(IMAGES, '%s_%d.png' % (name, n)), 200, 150, px)

shapes = {
    'azulejo': lambda x, y, n: (x // 20 + y // 20) % 2 == 0 and 30 < y < 120 and 20 < x < 180,
    'pontes': lambda x, y, n: 90 < y < 100 and 10 < x < 190 or (y > 100 and y < 130 and abs((x - 100) % 60 - 30) < 6),
    'obelisco': lambda x, y, n: abs(x - 100) < 6 + (y - 20) * 0.08 and 20 < y < 130,
}
def draw_photos():
    for name, sky, ground, count in [('azulejo', '#CFE3F2', '#2F5E8C', 10), ('pontes', '#BFDDEA', '#3E7D9A', 10),
                                     ('obelisco', '#E8E1D0', '#8C7B5A', 6)]:
        for n in range(1, count + 1):
            photo(name, n, sky, ground, shapes[name])
        photo(name, 99, sky, ground, lambda x, y, n: shapes[name](x // 2 + 50, y // 2 + 30, n))  # the extra, nearer view

# ------------------------------------------------------------------------------------ layout helpers
def txt(text, size=40, color=DARK, align="topLeft"):
    return {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": align, "wordWrap": True, "raycastTarget": False}
def label(name, rect, text, size=40, color=DARK, align="topLeft", active=True, tag=None):
    return node(name, rect, [txt(text, size, color, align)], active=active, tag=tag)
def button(name, rect, text, color=TEAL, size=36, active=True, send=None, to=None, argument=None):
    b = {"type": "Button"}
    if send:
        b["onClick"] = [dict({"send": send, "to": to}, **({"argument": argument} if argument else {}))]
    return node(name, rect, [img(color), b], [label("Label", "stretch", text, size, WHITE, "centre")], active)
def canvas(name, children):
    return node(name, "stretch", [{"type": "Canvas", "renderMode": "screen", "sortOrder": 10}], children)
def panel(children, top=240, height=1640):
    return node("Painel", box(40, top, 1000, height), [img(PAPER)], children)
def open_panel(children, text_top=1180, text_height=360):
    """Paper only behind the title bar and the text, so that the model stays in view between them."""
    return node("Painel", box(40, 240, 1000, 1640), [img(CLEAR, raycast=False)], [
        node("Fundo_titulo", box(0, 0, 1000, 130), [img(PAPER, raycast=False)]),
        node("Fundo_texto", box(0, text_top, 1000, text_height), [img(PAPER, raycast=False)])] + children)
def model(name, position, size, color, comps=(), children=None, active=True, mesh="Cube"):
    return node(name, None, [{"type": "MeshRenderer", "mesh": mesh, "material": {"color": color}},
                             {"type": "Collider", "size": [1, 1, 1]}] + list(comps), children, active,
                transform={"position": position, "scale": size})
# The AR panel the presentations are placed in; its camera hint and back button follow them.
AR_PANEL = {"object": "ar_cena_panel"}
def target(name, handler, children, width=0.5, fields=None):
    return node("ImageTarget_" + name, None, [
        {"behaviour": "LandmarkImageTarget", "fields": {"picture": "Landmarks/marker_" + name, "width": width}},
        {"behaviour": handler, "fields": dict(fields or {}, ar_cena_panel=AR_PANEL)}], children)
def pt_en(pair): return pair[0], pair[1]

# The strip of photos sits across the screen's centre, one slide in view with its neighbours peeking.
def strip(name, count, spacing, slider, speed, top=420, controller=None):
    photos = [node("Foto%d" % n, box(spacing * (n - 1), 0, spacing - 10, STRIP_H), [img(WHITE, "Landmarks/%s_%d" % (name, n))])
              for n in range(1, count + 1)]
    return node("Strip", box(500 - spacing // 2, top, spacing, STRIP_H), None, [
        node("Photos", box(0, 0, spacing * count, STRIP_H), [img(CLEAR), {"behaviour": slider, "fields": dict(
            {"speed": speed}, **({"appControl": controller} if controller else {}))}], photos)])

def slide_show_parts(name, texts, extra, lang_children=None):
    """Points, texts, arrows, restart and the extra photo of a ten-slide show."""
    points = [node("Points%d" % n, box(140 + 70 * ((n - 1) % 10), 1000, 50, 50), [img(ACCENT, raycast=False)], tag="points")
              for n in range(1, 11)]
    text_nodes = []
    for n in range(1, 11):
        kids = lang_children(n) if lang_children else None
        text_nodes.append(node("Text%d" % n, box(40, 1080, 920, 260), None if kids else [txt(texts[n - 1][0] + "<br>" + texts[n - 1][1], 36)],
                               kids, tag="texts", active=n == 1))
    kids = lang_children("3b") if lang_children else None
    text_nodes.append(node("Text3b", box(40, 1080, 920, 260), None if kids else [txt(extra[0] + "<br>" + extra[1], 36)], kids,
                           tag="texts", active=False))
    return points + text_nodes + [
        button("leftBTN", box(20, 640, 90, 120), "<", ACCENT, 60),
        button("rightBTN", box(890, 640, 90, 120), ">", ACCENT, 60),
        button("Restart", box(40, 1380, 280, 100), "|<", TEAL),
        button("showPhoto3b", box(360, 1380, 280, 100), "3b", TEAL),
        node("photo3b", box(125, 420, 750, STRIP_H), [img(WHITE, "Landmarks/%s_99" % name)], active=False),
        button("voltarBTN", box(680, 1380, 280, 100), "←", ACCENT, active=False)]

def slide_show_fields(prefix):
    f = {k: prefix + k for k in ["showPhoto3b", "photo3b", "voltarBTN", "leftBTN", "rightBTN", "Restart"]}
    f["Photos"] = prefix + "Strip/Photos"
    f["points"] = [prefix + "Points%d" % n for n in range(1, 11)]
    f["texts"] = [prefix + "Text%d" % n for n in range(1, 11)] + [prefix + "Text3b"]
    f["ar_cena_panel"] = AR_PANEL
    return f

# ------------------------------------------------------------------------------------ the seven presentations
def azulejo():
    t = TEXTS["azulejo"]
    P = "ImageTarget_azulejo/Canvas_Azulejo/Painel/"
    hot = [button("HotSpot%d" % (i + 1), box(300 + 300 * i, 440, 70, 70), str(i + 1), ACCENT) for i in range(2)]
    hottext = [node("HotText%d" % (i + 1), box(160 + 300 * i, 520, 560, 160), [img("#FFFFFFF0")],
                    [label("Text", "stretch", t["hotspots"][i][0] + "<br>" + t["hotspots"][i][1], 32)], active=False) for i in range(2)]
    fields = dict(slide_show_fields(P), HotSpot1=P + "HotSpot1", HotSpot2=P + "HotSpot2", HotText1=P + "HotText1",
                  HotText2=P + "HotText2", bt_close=P + "bt_close")
    return node("Azulejo", None, None, [target("azulejo", "LandmarkObserverEventHandler", [
        # The tiled panel is the textured model of models/azulejo.glb, laid on the marker; the box
        # around it takes the taps.
        node("Painel_Azulejos", None, [{"type": "Collider", "size": [1, 1, 1]}], [
            node("Azulejos", None, [{"behaviour": "LandmarkModel", "fields": {"file": "models/azulejo.glb"}}], None, True,
                 transform={"euler": [-90, 0, 0], "scale": [1, 1, 20]})], True,
             transform={"position": [0, 0.02, 0], "scale": [1, 0.04, 0.7]}),
        canvas("Canvas_Azulejo", [panel([
            label("Titulo", box(30, 20, 800, 90), t["title"][0] + " · " + t["title"][1], 44, TEAL),
            button("bt_close", box(880, 20, 90, 90), "X", ACCENT, 56),
            strip("azulejo", 10, SLIDE, "ImageSlider", 1000, controller="ImageTarget_azulejo/Canvas_Azulejo/GameController")] + slide_show_parts("azulejo", t["slides"], t["extra"]) + hot + hottext,
            ),
            node("GameController", None, [{"behaviour": "AppController", "fields": fields}], tag="GameController")])])])

def pontes():
    t = TEXTS["pontes"]
    P = "ImageTarget_pontes/Canvas_Pontes/Painel/"
    def lang_children(n):
        pair = t["extra"] if n == "3b" else t["slides"][n - 1]
        return [label("Texto%sPT" % n, "stretch", pair[0], 38), label("Texto%sEN" % n, "stretch", pair[1], 38, active=False)]
    hot, hottext = [], []
    per_row, w = 9, 90  # numbered buttons, nine a row, spread evenly across the panel's width
    step = (1000 - 2 * 40 - w) // (per_row - 1)
    left = (1000 - (per_row - 1) * step - w) // 2
    for i, names in enumerate(t["bridges"]):
        x, y = left + step * (i % per_row), 1500 + 70 * (i // per_row)
        hot.append(button("HotSpot%d" % (i + 1), box(x, y, w, 60), str(i + 1), ACCENT, 30))
        hottext.append(node("HotText%d" % (i + 1), box(40, 1340, 600, 120), [img("#FFFFFFF0")], [
            label("ponte%dPT" % (i + 1), "stretch", names[0], 40, TEAL, "centre"),
            label("ponte%dEN" % (i + 1), "stretch", names[1], 40, TEAL, "centre", active=False)], active=False))
    dots = [button("bolinha%d" % n, box(165 + 70 * (n - 1), 1000 - 70, 50, 50), "", "#1F5C5A80") for n in range(1, 11)]
    fields = dict(slide_show_fields(P), mainPontes="ImageTarget_pontes/Pontes", mainCanvas="ImageTarget_pontes/Canvas_Pontes",
                  close_BTN=P + "close_BTN", PT=P + "PT", EN=P + "EN", titlePT=P + "titlePT", titleEN=P + "titleEN")
    for i in range(17):
        fields.update({"HotSpot%d" % (i + 1): P + "HotSpot%d" % (i + 1), "HotText%d" % (i + 1): P + "HotText%d" % (i + 1),
                       "ponte%dPT" % (i + 1): P + "HotText%d/ponte%dPT" % (i + 1, i + 1),
                       "ponte%dEN" % (i + 1): P + "HotText%d/ponte%dEN" % (i + 1, i + 1)})
    for n in list(range(1, 11)) + ["3b"]:
        fields.update({"Texto%sPT" % n: P + "Text%s/Texto%sPT" % (n, n), "Texto%sEN" % n: P + "Text%s/Texto%sEN" % (n, n)})
    for n in range(1, 11):
        fields["bolinha%d" % n] = P + "bolinha%d" % n
    parts = slide_show_parts("pontes", t["slides"], t["extra"], lang_children)
    parts = [p for p in parts if p["name"] != "Restart"] + [button("Restart", box(40, 1380, 280, 100), "|<", TEAL)]
    handler = {"mainCanvas": "Canvas_Pontes", "mainPontes": "Pontes"}
    return node("Pontes", None, None, [target("pontes", "Pontes_CustomDefaultObserverEventHandler", [
        node("Pontes", None, None, [model("Ponte%d" % i, [-0.4 + 0.4 * i, 0.05, 0], [0.3, 0.1, 0.08], "#8C8C80") for i in range(3)]),
        canvas("Canvas_Pontes", [panel([
            label("titlePT", box(30, 20, 620, 90), t["title"][0], 48, TEAL),
            label("titleEN", box(30, 20, 620, 90), t["title"][1], 48, TEAL, active=False),
            button("PT", box(680, 20, 90, 90), "PT", TEAL, active=False),
            button("EN", box(680, 20, 90, 90), "EN", TEAL),
            button("close_BTN", box(880, 20, 90, 90), "X", ACCENT, 56),
            strip("pontes", 10, SLIDE, "Pontes_ImageSlider", 1000, controller="ImageTarget_pontes/Canvas_Pontes/Pontes_GameController")] + parts + dots + hot + hottext),
            node("Pontes_GameController", None, [{"behaviour": "Pontes_AppController", "fields": fields}], tag="Pontes_GameController"),
            node("Relay", None, [{"behaviour": "Pontes_MouseDownTouch"}])])], fields={k: "ImageTarget_pontes/" + v for k, v in handler.items()})])

def obelisco():
    t = TEXTS["obelisco"]
    P = "ImageTarget_obelisco/Canvas_Obelisco/"
    M = P + "menuBG/"
    def page(name, pair, tag, active, extra=()):
        return node(name, box(40, 1220, 920, 300), [txt(pair[0] + "<br>" + pair[1], 38)], list(extra), active, tag)
    pedestal = node("pedestal", "stretch", None, [
        page("TextPedestal0", t["pedestal"][0], "Pedestal", True, [button("pedestal1BTN", box(0, 200, 200, 90), "1"), button("pedestal2BTN", box(220, 200, 200, 90), "2")]),
        page("TextPedestal1", t["pedestal"][1], "Pedestal", False, [button("backPedestal1BTN", box(0, 200, 200, 90), "←", ACCENT)]),
        page("TextPedestal2", t["pedestal"][2], "Pedestal", False, [button("backPedestal2BTN", box(0, 200, 200, 90), "←", ACCENT)])], active=False)
    pilar = node("pilar", "stretch", None, [page("TextPilar0", t["pilar"][0], "Pilar", True,
                                                 [button("pilar%dBTN" % n, box(220 * (n - 1), 200, 200, 90), str(n)) for n in range(1, 5)])]
                 + [page("TextPilar%d" % n, t["pilar"][n], "Pilar", False, [button("backPilar%dBTN" % n, box(0, 200, 200, 90), "←", ACCENT)])
                    for n in range(1, 5)], active=False)
    piramide = node("piramide", "stretch", None, [page("TextPiramide", t["piramide"], None, True)], active=False)
    menus = [node("Menu3D_0", box(40, 1020, 920, 180), None, [
                 label("Prompt", box(0, 0, 920, 60), t["menu"][0][0] + " · " + t["menu"][0][1], 36),
                 button("pedestalBTN", box(0, 80, 290, 90), t["menu"][1][1]), button("pilarBTN", box(315, 80, 290, 90), t["menu"][2][1]),
                 button("piramideBTN", box(630, 80, 290, 90), t["menu"][3][1])], tag="Menu3D")]
    for n, part in [(1, "Pedestal"), (2, "Pilar"), (3, "Piramide")]:
        menus.append(node("Menu3D_%d" % n, box(40, 1020, 920, 180), None, [
            label("Titulo", box(0, 40, 700, 90), t["menu"][n][0] + " · " + t["menu"][n][1], 48, TEAL),
            button("close%sBTN" % part, box(820, 40, 100, 90), "X", ACCENT, 56)], active=False, tag="Menu3D"))
    fields = {k: M + v for k, v in {
        "pedestalBTN": "Menu3D_0/pedestalBTN", "pilarBTN": "Menu3D_0/pilarBTN", "piramideBTN": "Menu3D_0/piramideBTN",
        "closePedestalBTN": "Menu3D_1/closePedestalBTN", "closePilarBTN": "Menu3D_2/closePilarBTN", "closePiramideBTN": "Menu3D_3/closePiramideBTN",
        "pedestal1BTN": "pedestal/TextPedestal0/pedestal1BTN", "pedestal2BTN": "pedestal/TextPedestal0/pedestal2BTN",
        "backPedestal1BTN": "pedestal/TextPedestal1/backPedestal1BTN", "backPedestal2BTN": "pedestal/TextPedestal2/backPedestal2BTN",
        "pedestal": "pedestal", "pilar": "pilar", "piramide": "piramide", "Photos": "Strip/Photos",
        "leftBTN": "leftBTN", "rightBTN": "rightBTN", "hand": "hand"}.items()}
    fields["menu"] = [M + "Menu3D_%d" % n for n in range(4)]
    fields["pedestalObjs"] = [M + "pedestal/TextPedestal%d" % n for n in range(3)]
    fields["pilarObjs"] = [M + "pilar/TextPilar%d" % n for n in range(5)]
    for n in range(1, 5):
        fields["pilar%dBTN" % n] = M + "pilar/TextPilar0/pilar%dBTN" % n
        fields["backPilar%dBTN" % n] = M + "pilar/TextPilar%d/backPilar%dBTN" % (n, n)
    handler = {"mainCanvas": "Canvas_Obelisco", "menuBG": "Canvas_Obelisco/menuBG", "objeto3D": "Obelisco",
               "pedestal": "Canvas_Obelisco/menuBG/pedestal", "pilar": "Canvas_Obelisco/menuBG/pilar", "piramide": "Canvas_Obelisco/menuBG/piramide"}
    return node("Obelisco", None, None, [target("obelisco", "Obelisco_CustomDefaultObserverEventHandler", [
        model("Obelisco", [0, 0.6, 0], [0.15, 1.2, 0.15], "#C9C2B0", [
            {"behaviour": "Obelisco_ClickObject", "fields": {"menu": P + "menuBG", "speed": 1}}]),
        model("Cubo", [0.45, 0.05, 0.3], [0.1, 0.1, 0.1], ACCENT, [{"behaviour": "Obelisco_VBTN", "fields": {"vb": "VirtualButton_obelisco", "cube": "ImageTarget_obelisco/Cubo"}}]),
        canvas("Canvas_Obelisco", [
            node("menuBG", box(40, 240, 1000, 1640), [img(PAPER)], [
                label("Titulo", box(30, 20, 920, 90), t["title"][0] + " · " + t["title"][1], 48, TEAL),
                strip("obelisco", 6, 541, "Obelisco_ImageSlider", 1500),
                button("leftBTN", box(20, 640, 90, 120), "<", ACCENT, 60), button("rightBTN", box(890, 640, 90, 120), ">", ACCENT, 60),
                node("hand", box(440, 1230, 120, 120), [img(WHITE, "Landmarks/hand", raycast=False)])] + menus + [pedestal, pilar, piramide]),
            node("GameController", None, [{"behaviour": "Obelisco_AppController", "fields": fields}], tag="GameController"),
            node("Relay", None, [{"behaviour": "Obelisco_MouseDownTouch"}])])],
        fields={k: "ImageTarget_obelisco/" + v for k, v in handler.items()})])

def deposito():
    t = TEXTS["deposito"]
    T = "ImageTarget_deposito/"
    C = T + "Canvas_Deposito/Painel/"
    M = T + "Modelos/"
    pieces = []
    for i, piece in enumerate(["lapis", "borracha", "regua"]):
        pieces.append(model("depositoColorido_" + piece, [-0.3 + 0.3 * i, 0.3, 0.25], [0.2, 0.2, 0.05], ["#E07A3F", "#3E7D3A", "#2F5E8C"][i]))
        pieces.append(model("depositoCimento_" + piece, [-0.3 + 0.3 * i, 0.3, 0.28], [0.22, 0.22, 0.05], "#9A9A92"))
    return node("Deposito", None, None, [target("deposito", "Deposito_CustomDefaultObserverEventHandler", [
        node("Modelos", None, [{"behaviour": "pan_zoom", "fields": {"zoomOutMin": 1, "zoomOutMax": 3}}], [
            model("Deposito_Corpo", [0, 0.4, 0], [0.5, 0.8, 0.5], "#D8D2C4", [
                {"behaviour": "DepositoFade", "fields": {"fadeSpeed": 0.8, "depositoCimento_lapis": M + "depositoCimento_lapis",
                                                          "depositoCimento_borracha": M + "depositoCimento_borracha", "depositoCimento_regua": M + "depositoCimento_regua"}}]),
            model("Deposito_Topo", [0, 0.9, 0], [0.8, 0.2, 0.8], "#B8B0A0", [{"type": "Animator", "controller": "Landmarks/deposito"},
                {"behaviour": "ClickObjDeposito", "fields": {"animator": M + "Deposito_Topo", "objSelect": 1}}]),
            model("Placa_Info", [0.6, 0.1, 0.3], [0.15, 0.15, 0.02], TEAL, [{"behaviour": "DepositoInfo", "fields": {"infoPanel": C + "Info"}}]),
            model("Placa_Lingua", [-0.6, 0.1, 0.3], [0.15, 0.15, 0.02], ACCENT, [{"behaviour": "DepositoLang", "fields": {
                "DepositoText": C + "Texto", "Titulo": C + "Titulo", "PT": C + "PT", "EN": C + "EN",
                "TextoPT": t["text"][0], "TextoEN": t["text"][1], "TituloPT": t["title"][0], "TituloEN": t["title"][1]}}])] + pieces),
        canvas("Canvas_Deposito", [open_panel([
            label("Titulo", box(30, 20, 800, 90), t["title"][0], 48, TEAL),
            label("PT", box(860, 30, 110, 70), "PT", 40, ACCENT, "centre"), label("EN", box(860, 30, 110, 70), "EN", 40, ACCENT, "centre", active=False),
            label("Texto", box(30, 1200, 940, 300), t["text"][0], 38),
            node("Info", box(30, 150, 940, 200), [img("#FFFFFFF0")], [label("Text", "stretch", t["info"][0] + "<br>" + t["info"][1], 34)], active=False)])])])])

def stailvena():
    t = TEXTS["stailvena"]
    S = "ImageTarget_stailvena/Canvas_StaIlvena/Painel/"
    ctl = "ImageTarget_stailvena/Controls"
    names = ["santa", "ovos", "quadro", "tumulo", "info"]
    buttons = [button("Bt_" + n, box(30 + 190 * i, 1500, 170, 100), n.capitalize(), TEAL, 30, send="enable" + n.capitalize(), to=ctl)
               for i, n in enumerate(names)]
    panels = [node(n, box(30, 150, 940, 340), [img("#FFFFFFF0")], [
        label(n + "PT", box(20, 20, 900, 220), t["pieces"][n][0], 38), label(n + "EN", box(20, 20, 900, 220), t["pieces"][n][1], 38, active=False),
        button("Bt_fechar", box(820, 250, 100, 80), "X", ACCENT, 48, send="closeInfo", to=ctl)], active=False) for n in names]
    fields = {n: S + n for n in names}
    fields.update({n + l: S + n + "/" + n + l for n in names for l in ["PT", "EN"]})
    fields.update({"PTFlag": S + "PTFlag", "ENFlag": S + "ENFlag"})
    return node("StaIlvena", None, None, [target("stailvena", "StaIlvena_CustomDefaultObserverEventHandler", [
        node("Pecas", None, [{"behaviour": "pan_zoom", "fields": {"zoomOutMin": 1, "zoomOutMax": 3}}],
             [model("Peca_" + n, [-0.45 + 0.3 * i, 0.15, 0], [0.2, 0.3, 0.2], c) for i, (n, c) in
              enumerate([("santa", "#D9B44A"), ("ovos", "#F2E2B0"), ("quadro", "#7A4E2D"), ("tumulo", "#E8E6E0")])]),
        node("Controls", None, [{"behaviour": "StaIlvenaBtns", "fields": fields}, {"behaviour": "StaIlvena_ClickPanels"}]),
        canvas("Canvas_StaIlvena", [open_panel([
            label("Titulo", box(30, 20, 800, 90), t["title"][0] + " · " + t["title"][1], 44, TEAL),
            button("PTFlag", box(860, 20, 110, 90), "PT", TEAL, active=False, send="enablePT", to=ctl),
            button("ENFlag", box(860, 20, 110, 90), "EN", TEAL, send="enableEN", to=ctl)] + panels + buttons, text_top=1470, text_height=170)])])])

def camara():
    t = TEXTS["camara"]
    return node("Camara", None, None, [target("camara", "CamaraMunicialBrismar_CustomDefaultObserverEventHandler", [
        model("Camara_Edificio", [0, 0.3, 0], [0.8, 0.6, 0.3], "#E4D6B8", [{"behaviour": "Camara_Drag"}], [
            node("Torre", None, [{"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#B8A888"}}],
                 transform={"position": [0, 0.7, 0], "scale": [0.2, 0.5, 0.6]})]),
        canvas("Canvas_Camara", [node("Painel", box(40, 1500, 1000, 380), [img(PAPER)], [
            label("Titulo", box(30, 20, 940, 80), t["title"][0] + " · " + t["title"][1], 44, TEAL),
            label("Texto", box(30, 110, 940, 250), t["text"][0] + "<br>" + t["text"][1], 34)])])])])

def lirios():
    t = TEXTS["lirios"]
    L = "ImageTarget_lirios/Canvas_Lirios/Painel/"
    ctl = "ImageTarget_lirios/Controls"
    return node("Lirios", None, None, [target("lirios", "EdificioLirio_CustomDefaultObserverEventHandler", [
        node("Edificio", None, [{"behaviour": "pan_zoom", "fields": {"zoomOutMin": 1, "zoomOutMax": 3}}], [
            model("Fachada", [0, 0.4, 0], [0.7, 0.8, 0.1], "#EDE3CF"),
            model("Lirio", [0, 0.5, 0.08], [0.2, 0.3, 0.02], "#6B4FA0")]),
        node("Controls", None, [{"behaviour": "LirioLang", "fields": {
            "TituloLirioPT": L + "TituloLirioPT", "TituloLirioEN": L + "TituloLirioEN", "PT_Btn": L + "PT_Btn", "EN_Btn": L + "EN_Btn"}}]),
        canvas("Canvas_Lirios", [node("Painel", box(40, 1440, 1000, 440), [img(PAPER)], [
            node("TituloLirioPT", box(30, 20, 820, 400), None, [label("Titulo", box(0, 0, 820, 80), t["title"][0], 46, TEAL),
                                                             label("Texto", box(0, 100, 820, 280), t["text"][0], 36)]),
            node("TituloLirioEN", box(30, 20, 820, 400), None, [label("Titulo", box(0, 0, 820, 80), t["title"][1], 46, TEAL),
                                                             label("Texto", box(0, 100, 820, 280), t["text"][1], 36)], active=False),
            button("PT_Btn", box(870, 20, 100, 90), "PT", TEAL, active=False, send="ChangeLangPT", to=ctl),
            button("EN_Btn", box(870, 20, 100, 90), "EN", TEAL, send="ChangeLangEN", to=ctl)])])])])

PRESENTATIONS = {"Azulejo": azulejo, "Deposito": deposito, "StaIlvena": stailvena, "Camara": camara,
                 "Obelisco": obelisco, "Pontes": pontes, "Lirios": lirios}
MARKERS = ["azulejo", "deposito", "stailvena", "camara", "obelisco", "pontes", "lirios"]

if __name__ == "__main__":
    IMAGES = os.path.join(ASSETS, 'images', 'Landmarks')
    TEMPLATES = os.path.join(ASSETS, 'templates', 'Landmarks')
    os.makedirs(IMAGES, exist_ok=True)
    os.makedirs(TEMPLATES, exist_ok=True)
    for m in MARKERS:
        marker(m)
    draw_photos()
    # The azulejo panel's model, drawn by the sample content's model writer.
    import sys
    sys.path.insert(0, os.path.join(HERE, '..', '..', 'webplatform', 'tools'))
    from ar_extras import write_azulejo_glb
    os.makedirs(os.path.join(ASSETS, 'models'), exist_ok=True)
    write_azulejo_glb(os.path.join(ASSETS, 'models', 'azulejo.glb'))
    write_png(os.path.join(IMAGES, 'hand.png'), 60, 60, lambda x, y: (224, 122, 63, 255) if (x - 30) ** 2 + (y - 36) ** 2 < 380 or (abs(x - 30) < 6 and y < 36) else (0, 0, 0, 0))
    for name, make in PRESENTATIONS.items():
        with open(os.path.join(TEMPLATES, name + '.json'), 'w', encoding='utf-8') as out:
            json.dump(make(), out, ensure_ascii=False, indent=1)
            out.write('\n')
