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
# The game panel's labels as the screen shows them before the language is applied (Portuguese).
JOGO_PT = {
    "label_bt_sensorSim": "Sim", "label_bt_sensorNao": "Não",
    "texto_descritivo": "A app Vilmora permite a recolha de dados ambientais através de sensores transportados pelos utilizadores. Esta funcionalidade está disponível apenas em telemóveis com sistema Android.<br>",
    "texto_bluetooth": "Liguem o Bluetooth para emparelhar com o equipamento dos sensores.",
    "texto_sensorambiente": "Vão usar um kit com sensor(es) ambiental(ais)?",
    "label_bt_continuar": "Continuar", "label_bt_continuar2": "Continuar", "label_bt_certo_continuar": "Continuar",
    "label_bt_errado_continuar": "Continuar", "label_bt_continuar3": "Continuar", "label_bt_blue_continuar": "Continuar",
    "label_bt_continuar_final": "Continuar",
    "label_feedback_certo": "Boa! Resposta certa.", "label_feedback_errado": "Oh! Resposta errada.",
    "text_go_titulo": "Resultado do jogo", "text_feedback": "Parabéns, concluíste este jogo.",
    "label_pontuacao": "Pontuação", "label_pontuacao_RA": "Pontuação com R.A.",
    "label_questoes": "Questões corretas e incorretas", "label_tempo_jogo": "Tempo de jogo",
    "label_bt_continuar4": "Sair do jogo", "texto_go_titulo": "Autor(es) do jogo",
    "knob_texto1": "Bluetooth ligado", "knob_texto2": "Sensor conetado", "knob_texto3": "ID", "knob_texto4": "Recebe valores",
    "knob_texto5": "Localização", "label_bt_fazdecontaqtemsensor": "Teste sem sensor",
}
