import json, os, shutil
# Writes the AR content's layout templates (assets/templates/Prefabs/...) and the pictures they use;
# run it after editing the layouts here. The names are those the AR builders and handlers look up.
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..', '..', 'assets')
GREEN, BLUE, GREY, WHITE, DARK = '#3E7D3A', '#2F5E8C', '#E4E4DC', '#FFFFFF', '#22302F'
from layout_nodes import box, centred, img, node, write_png

def txt(text, size=5, color=DARK, align="topLeft"):
    return {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": align, "wordWrap": True, "raycastTarget": False}
def text_node(name, rect, family, text="", size=5, color=DARK, align="topLeft"):
    return node(name, rect, [txt(text, size, color, align), {"behaviour": family + "_LangText"}])
def world_canvas(name, w, h, children, transform=None, active=True):
    return node(name, {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "sizeDelta": [w, h], "anchoredPosition": [0, 0]},
                [{"type": "Canvas", "renderMode": "world", "referenceSize": [w, h]}], children, active,
                transform=transform or {"euler": [90, 0, 0], "scale": [0.07, 0.07, 0.07]})
# The resolver reads the language files of the folder its builder makes the copy for.
def resolver(family):
    return {"behaviour": family + "_LangResolver", "fields": {"pathtofolder": {"config": "contentFolder"}}}
def screen_canvas(name, children, sort=10):
    return node(name, "stretch", [{"type": "Canvas", "renderMode": "screen", "sortOrder": sort}], children)

def sun():
    """The content's light: shining along its -Z, turned to fall onto the marker from the upper left."""
    return node("Directional Light", None, [{"type": "Light", "color": "#FFF6E8", "intensity": 0.7}], None, True,
                transform={"euler": [50, -30, 0]})

# ------------------------------------------------------------ books (one family per book builder)
def menu_button(name, x, y, family, colour):
    return node(name, box(x, y, 56, 11), None, [
        node("Button Layer", "stretch", [img(colour), {"type": "Button"}], [
            text_node("Button Text", "stretch", family, name[7:], 4, WHITE, "centre")])])
def book_templates(family):
    # The page is 122 x 80: the names on top, then the two menus of two rows each, all inside it.
    menu_green = node("Panel_Menu_Green", box(3, 27, 116, 24), [img("#00000000", raycast=False)], [
        menu_button("Button_Planta", 0, 0, family, GREEN), menu_button("Button_Folha", 60, 0, family, GREEN),
        menu_button("Button_Flor", 0, 12, family, GREEN), menu_button("Button_Fruto", 60, 12, family, GREEN)])
    menu_blue = node("Panel_Menu_Blue", box(3, 53, 116, 24), [img("#00000000", raycast=False)], [
        menu_button("Button_Origin", 0, 0, family, BLUE), menu_button("Button_FloraFruti", 60, 0, family, BLUE),
        menu_button("Button_Curiosities", 0, 12, family, BLUE), menu_button("Button_Ecology", 60, 12, family, BLUE)])
    home = node("Panel_Home", "stretch", None, [
        node("Image_grey_Background", box(3, 3, 116, 22), [img(GREY)], [
            text_node("Text_CommonName", box(3, 2, 110, 10), family, "", 7),
            text_node("Text_CientificName", box(3, 13, 110, 9), family, "", 5, "#5B6B69")]),
        menu_green, menu_blue])
    # The target's unit is its marker's width and the page 122 units at 0.07 on the target panel:
    # the panel's scale makes the page as wide as the marker it sits on.
    page_on_marker = round(1 / (122 * 0.07), 5)
    initial = node("UI_Panel_Initial", None, [{"behaviour": family + "_UIResolver"}], [
        world_canvas("UI_Canvas", 122, 80, [
            node("Panel_Base", "stretch", [img(WHITE, raycast=False)]), home,
            node("Panel_Invisible", "stretch", [img("#00000001")], active=False)])],
        transform={"scale": [page_on_marker] * 3})
    panel = node("Panel", "stretch", [{"behaviour": family + "_UIResolver"}], [
        node("Headers", box(0, 0, 122, 16), [img(GREEN, raycast=False)], [
            node("Header_Page", box(2, 1, 60, 14), None, [text_node("Text_CommonName", "stretch", family, "", 6, WHITE)]),
            node("Header_Default", box(62, 1, 58, 14), None, [
                text_node("Text_CommonName", box(0, 0, 58, 7), family, "", 4, WHITE),
                text_node("Text_CientificName", box(0, 7, 58, 7), family, "", 3, WHITE)])]),
        node("Content_Container", box(2, 17, 118, 48)),
        node("Controls", box(0, 66, 122, 14), None, [
            node("Button_Layer", box(2, 1, 40, 12), [img(GREEN), {"type": "Button"}], [
                text_node("Button Text", "stretch", family, "Voltar", 4, WHITE, "centre")]),
            node("Button_Previous", box(80, 1, 18, 12), [img(BLUE, "Images/icon_back"), {"type": "Button"}], active=False),
            node("Button_Next", box(100, 1, 18, 12), [img(BLUE, "Images/icon_play"), {"type": "Button"}], active=False)])])
    content_image = node("Content_Image", "stretch", None, [
        text_node("Text", box(0, 0, 64, 48), family, "", 4),
        node("Image", box(66, 0, 52, 48), [img(WHITE, raycast=False)])])
    content_3d = node("Content_3D", "stretch", None, [
        text_node("Text", box(0, 0, 64, 40), family, "", 4),
        text_node("Text3DModel", box(0, 40, 64, 8), family, "", 3, "#5B6B69"),
        node("3DModel", None, None, None, True, transform={"position": [30, 0, -10], "scale": [10, 10, 10]})])
    lang = node("LangButton", box(106, 2, 14, 10), [img(WHITE, "Images/united-kingdom"), {"type": "Button"},
        resolver(family), {"behaviour": family + "_LangButton"}])
    return {"ARContainer": node("ARContainer"), "UI_Panel_Initial": initial,
            "UI_Panel_Camera": node("UI_Panel_Camera", "stretch", [{"type": "Canvas", "renderMode": "screen", "sortOrder": 10}]),
            "Panel": panel, "Content_Image": content_image, "Content_3D": content_3d, "LangButton": lang,
            "Directional Light": sun()}

# ------------------------------------------------------------ augmented markers
F = "ARMarcadorAumentado"
ma = {
    "ARContent": node("ARContent"),
    # The canvas, 100 units at 0.07 on the target panel, covers the marker, so its masks lie on it.
    "UI_Panel_Initial": node("UI_Panel_Initial", None, [{"behaviour": F + "_UIResolver"}], [
        world_canvas("UI_Canvas", 100, 100, [
            node("LangButton", box(86, 2, 12, 8), [img(WHITE, "Images/united-kingdom"), {"type": "Button"},
                resolver(F), {"behaviour": F + "_LangButton"}])])],
        transform={"scale": [round(1 / (100 * 0.07), 5)] * 3}),
    "ButtonMask": node("ButtonMask", centred(8, 8), [img("#E07A3F", "Images/button_rounded"), {"type": "Button"}]),
    "PanelMask": node("PanelMask", "stretch", [img(WHITE, enabled=False, raycast=False)]),
    "PlacaText": node("PlacaText", centred(44, 22), [img(WHITE, "Images/card_rounded", raycast=False),
        {"behaviour": F + "_UIResolver"}], [text_node("Text", box(2, 2, 40, 18), F, "", 4)]),
    "PlacaImage": node("PlacaImage", centred(40, 36), [img(WHITE, "Images/card_rounded", raycast=False),
        {"behaviour": F + "_UIResolver"}], [
        node("Image", box(2, 2, 36, 20), [img(WHITE, raycast=False)]), text_node("Text", box(2, 23, 36, 12), F, "", 4)]),
}

# ------------------------------------------------------------ 3D objects
# The target is 1 m wide and its canvas one unit a metre, the model placed by the descriptor in
# metres; the balloon is a small card of its own (0.8 m × 0.32 m) that the descriptor moves about.
BALLOON_W, BALLOON_H = 160, 64
obj3d = {
    "ARContainer": node("ARContainer"),
    "UI_Panel_Initial": node("UI_Panel_Initial", None, None, [
        sun(),
        node("UI_Canvas", centred(1, 1), [{"type": "Canvas", "renderMode": "world", "referenceSize": [1, 1]}], [
            node("ParentObject3D", None, None, [
                node("3DModel", None, [{"behaviour": "ARObject3D_RotateModelHorizontal"}]),
                node("speech_square", centred(BALLOON_W, BALLOON_H),
                    [{"type": "Canvas", "renderMode": "world", "referenceSize": [BALLOON_W, BALLOON_H]},
                     img(WHITE, "Images/card_rounded", raycast=False)], [
                    node("Text", box(8, 6, BALLOON_W - 16, BALLOON_H - 12), [txt("", 13, DARK, "centre")])],
                    True, transform={"position": [0, 0.3, 0], "euler": [90, 0, 0], "scale": [0.005, 0.005, 0.005]})])])]),
    "UI_Panel_Camera": node("UI_Panel_Camera", "stretch", [{"type": "Canvas", "renderMode": "screen", "sortOrder": 10}], [
        node("ButtonAudio", box(900, 1500, 140, 140), [img("#E07A3F", "Images/icon_play"), {"type": "Button"}], active=False),
        node("Audio", None, [{"type": "AudioSource"}])]),
}

def write(path, tree):
    full = os.path.join(ROOT, "templates", "Prefabs", path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1); f.write("\n")

for name, tree in book_templates("ARBook").items(): write(name, tree)
for name, tree in book_templates("ARBook33").items(): write("ARBooks33/" + name, tree)
for name, tree in ma.items(): write("MA/" + name, tree)
for name, tree in obj3d.items(): write("Obj3D/" + name, tree)

# Pictures: the flags of the language button and the pin button's two states.
pictures = os.path.join(ROOT, "images", "Images")
shutil.copyfile(os.path.join(pictures, "flag_pt.png"), os.path.join(pictures, "portugal.png"))
shutil.copyfile(os.path.join(pictures, "flag_en.png"), os.path.join(pictures, "united-kingdom.png"))
def unpin(x, y, s=64):
    cx, cy, r = x - s / 2, y - s / 2, s * 0.34
    ring = abs((cx * cx + cy * cy) ** 0.5 - r) < s * 0.06
    bar = abs(cx + cy) < s * 0.06 and abs(cx) < r
    return (255, 255, 255, 255) if ring or bar else (0, 0, 0, 0)
write_png(os.path.join(pictures, "unpin.png"), 64, 64, unpin)
def camara(x, y, s=64):
    cx, cy = x - s / 2, y - s / 2 - 2
    body = abs(cx) < s * 0.4 and abs(cy) < s * 0.26
    lens = (cx * cx + cy * cy) ** 0.5 < s * 0.15
    top = abs(cx) < s * 0.14 and -s * 0.36 < cy < -s * 0.24
    return (255, 255, 255, 255) if (body or top) and not lens else (0, 0, 0, 0)
write_png(os.path.join(pictures, "icon_camara.png"), 64, 64, camara)
print("ok")
