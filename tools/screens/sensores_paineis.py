# The sensor values panel, the sensor information panel, the device picker window and its row, and
# the bindings of the Sensores controller, found by name in the generated tree.
from __main__ import *  # noqa: F401,F403  the layout helpers of make_screens.py, which imports this file

GFOOT = 250
CW = W - 120

# The panels' fixed captions as the screen shows them before changeLg runs (Portuguese).
SENSORES_PT = {
    "label_sensores": "Sensor", "label_sensorparticulas": "Sensor de partículas", "label_sensorruido": "Sensor de ruído",
    "label_bt_fechar_valoressensor": "Fechar", "label_bt_fechar_informacao": "Fechar",
    "label_indice_qa_particulas": "Índice da qualidade do ar:", "label_indice_ruido": "Índice de ruído:",
}
# Captions that Jogo's language operation sets.
ROTULOS_SENSORES = list(SENSORES_PT)

def _t(name, rect, text, size=44, color=DARK, align="left", wrap=True):
    return node(name, rect, [txt(text, size, color, align, wrap)])

def _valor(label_text, name, y):
    return [_t("label_" + name, box(40, y, 300, 70), label_text, 40, MUTED),
            _t(name, box(340, y - 10, CW - 380, 90), "-", 72, TEAL, "left", False)]

def _info_button(name, y):
    return button(name, box(40, y, CW - 80, 110), "label_" + name, "Informação", TEAL)

def paineis_sensores():
    particulas = node("rect_sensor_particulas", box(0, 170, CW, 1000), None, [
        _t("label_sensorparticulas", box(40, 0, CW - 80, 80), SENSORES_PT["label_sensorparticulas"], 52, TEAL)]
        + _valor("PM2.5", "valor_pm25", 120) + _valor("PM10", "valor_pm10", 230) + [
        _t("label_indice_qa_particulas", box(40, 360, CW - 80, 70), SENSORES_PT["label_indice_qa_particulas"], 42, MUTED),
        node("sensor_cor_pm_image", box(40, 450, 140, 140), [img("#000000", "Images/card_rounded", raycast=False)]),
        _t("indice_qa_particulas", box(210, 470, CW - 250, 100), "-", 60, DARK),
        _t("explicacao_indice_qa_particulas", box(40, 620, CW - 80, 120), "", 38, MUTED),
        _info_button("bt_ver_informacao", 780)])
    ruido = node("rect_sensor_ruido", box(0, 170, CW, 1000), None, [
        _t("label_sensorruido", box(40, 0, CW - 80, 80), SENSORES_PT["label_sensorruido"], 52, TEAL)]
        + _valor("dB(A)", "valor_ruido", 120) + [
        _t("label_indice_ruido", box(40, 250, CW - 80, 70), SENSORES_PT["label_indice_ruido"], 42, MUTED),
        node("sensor_cor_ruido_image", box(40, 340, 140, 140), [img("#000000", "Images/card_rounded", raycast=False)]),
        _t("indice_ruido", box(210, 360, CW - 250, 100), "-", 60, DARK),
        _t("explicacao_indice_ruido", box(40, 510, CW - 80, 220), "", 42, DARK),
        _info_button("bt_ver_informacao2", 780)], active=False)
    debug = node("paneldebug", box(40, 1180, CW - 80, 150), [img("#EDE8DD", "Images/card_rounded")], [
        node("paneldebug_pm25", box(20, 20, 250, 110), [img(WHITE), {"type": "InputField", "text": "", "placeholder": "PM2.5"}],
             [_t("Text", box(20, 0, 210, 110), "", 44)]),
        node("paneldebug_pm10", box(290, 20, 250, 110), [img(WHITE), {"type": "InputField", "text": "", "placeholder": "PM10"}],
             [_t("Text", box(20, 0, 210, 110), "", 44)]),
        button("bt_paneldebug", box(560, 20, CW - 80 - 580, 110), "label_bt_paneldebug", "Testar", DARK)], active=False)
    valores = node("panel_valoressensor", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0],
        "sizeDelta": [-120, -(HEADER + GFOOT + 60)], "anchoredPosition": [60, HEADER + 30]},
        [img(CARD, "Images/card_rounded")], [
        _t("label_sensores", box(40, 40, CW - 80, 100), SENSORES_PT["label_sensores"], 64, TEAL),
        particulas, ruido, debug,
        button("bt_fechar_valoressensor", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [-80, 120],
            "anchoredPosition": [40, -40]}, "label_bt_fechar_valoressensor", SENSORES_PT["label_bt_fechar_valoressensor"])],
        active=False)
    informacao = node("panel_informacao", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0],
        "sizeDelta": [-160, -(HEADER + GFOOT + 200)], "anchoredPosition": [80, HEADER + 100]},
        [img(WHITE, "Images/card_rounded")], [
        _t("texto_informacao", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0], "sizeDelta": [-80, -240],
            "anchoredPosition": [40, 40]}, "", 40, DARK, "topLeft"),
        button("bt_fechar_informacao", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [-80, 120],
            "anchoredPosition": [40, -40]}, "label_bt_fechar_informacao", SENSORES_PT["label_bt_fechar_informacao"], TEAL)],
        active=False)
    # The sensor notice ("Ligação ao sensor perdida."), just above the footer and over the pages.
    aviso = node("aviso_sensor", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [-120, 140],
        "anchoredPosition": [60, -(GFOOT + 30)]}, [img(DARK, "Images/card_rounded", raycast=False)], [
        _t("texto_aviso_sensor", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0], "sizeDelta": [-80, 0],
            "anchoredPosition": [40, 0]}, "", 44, WHITE, "centre")], active=False)
    return [valores, informacao, aviso]

def janela_dispositivos():
    return node("janela_dispositivos", "stretch", [seletor_behaviour("Canvas/")], [node("fundo", "stretch", [img(DIM)]),
        node("card", centred(W - 120, 1100), [img(CARD, "Images/card_rounded")], [
            _t("titulo", box(60, 50, W - 240, 100), "", 52, TEAL, "centre"),
            node("contentor", box(60, 180, W - 240, 740), [{"type": "LayoutGroup", "direction": "vertical", "spacing": 20,
                "controlChildWidth": True, "fitContent": False}]),
            button("bt_cancelar", box(60, 940, W - 240, 120), "label_bt_cancelar", "Cancelar", TEAL)])], active=False)

def linha_dispositivo():
    return node("linha_dispositivo", box(0, 0, W - 240, 130), [img("#EDE8DD", "Images/card_rounded"), {"type": "Button"}], [
        _t("label", box(40, 0, W - 320, 130), "", 46, DARK, "left", False)])

def _por_nome(tree, prefix, names):
    found = {}
    def walk(n, path):
        p = path + n["name"]
        found.setdefault(n["name"], []).append(p)
        for k in n.get("children", []):
            walk(k, p + "/")
    walk(tree, prefix)
    out = {}
    for c in names:
        if c in found:
            assert len(found[c]) == 1, c
            out[c] = found[c][0]
    return out

def rotulos_sensores(jogo, prefix):
    return _por_nome(jogo, prefix, ROTULOS_SENSORES)

def sensores_behaviour(jogo, janela, prefix):
    names = ["knob%d" % i for i in range(1, 6)] + ["knob_texto3", "bt_bluetooth", "bt_blue_continuar",
        "bt_fazdecontaqtemsensor", "panel_valoressensor", "rect_sensor_particulas", "rect_sensor_ruido", "valor_pm25",
        "valor_pm10", "sensor_cor_pm_image", "indice_qa_particulas", "valor_ruido", "sensor_cor_ruido_image", "indice_ruido",
        "explicacao_indice_ruido", "panel_informacao", "texto_informacao", "paneldebug", "paneldebug_pm25", "paneldebug_pm10",
        "bt_fechar_valoressensor", "bt_ver_informacao", "bt_ver_informacao2", "bt_fechar_informacao", "bt_paneldebug",
        "label_bt_ver_informacao", "label_bt_ver_informacao2", "aviso_sensor", "texto_aviso_sensor"]
    fields = _por_nome(jogo, prefix, names)
    fields["knob_on"] = {"config": "knob_on"}
    fields["knob_off"] = {"config": "knob_off"}
    if janela is not None:
        fields["seletor"] = prefix + "janela_dispositivos"
    return {"behaviour": "Sensores", "fields": fields}

def seletor_behaviour(prefix):
    j = prefix + "janela_dispositivos"
    return {"behaviour": "Seletor_dispositivos", "fields": {"janela": j, "contentor": j + "/card/contentor",
        "titulo": j + "/card/titulo", "bt_cancelar": j + "/card/bt_cancelar",
        "label_bt_cancelar": j + "/card/bt_cancelar/label_bt_cancelar", "linhaModelo": {"config": "linhaDispositivo"}}}
