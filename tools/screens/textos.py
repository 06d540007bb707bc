# The longest form of each long text, read from the app's own text tables, so the boxes are sized
# for what the panels will show.
import json, os
_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'texts', 'textos.json')
with open(_TABLE, encoding='utf-8') as _f:
    _T = json.load(_f)
def _longest(section, key, suffix=''):
    return max((_T[section][key][lg] + suffix for lg in ('pt', 'en')), key=len)
COMOJOGAR_TEXTO_LONGEST = _longest('comojogar', 'texto')
COMOJOGAR_TEXTO2_LONGEST = _longest('comojogar', 'texto2')
# The credits' body ends with the site's address.
CREDITOS_TEXTO_LONGEST = _longest('creditos', 'texto', 'https://localhost:8443')
# The game panel's labels as the screen shows them before the language is applied (Portuguese), in
# the order of their fields.
_JOGO_PT_KEYS = [
    "label_bt_sensorSim", "label_bt_sensorNao", "texto_descritivo", "texto_bluetooth", "texto_sensorambiente",
    "label_bt_continuar", "label_bt_continuar2", "label_bt_certo_continuar", "label_bt_errado_continuar",
    "label_bt_continuar3", "label_bt_blue_continuar", "label_bt_continuar_final", "label_feedback_certo",
    "label_feedback_errado", "text_go_titulo", "text_feedback", "label_pontuacao", "label_pontuacao_RA",
    "label_questoes", "label_tempo_jogo", "label_bt_continuar4", "texto_go_titulo", "knob_texto1", "knob_texto2",
    "knob_texto3", "knob_texto4", "knob_texto5", "label_bt_fazdecontaqtemsensor",
]
JOGO_PT = {key: _T["jogo"][key]["pt"] for key in _JOGO_PT_KEYS}
