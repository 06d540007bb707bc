COMOJOGAR_TEXTO_LONGEST = 'Este é um jogo pensado para ser jogado em grupo. Selecionem um jogo em “Novo jogo”. Na lista de “Jogos para descarregar” podem ver informações sobre os jogos e fazer o download apenas dos jogos que querem jogar. Atenção que requer ligação à internet. Também podem descarregar um jogo privado, usando um código criado na plataforma Vilmora de criação de jogos. Se tiverem um kit de sensores do Vilmora podem recolher dados ambientais enquanto jogam o jogo. Depois é só seguir as instruções do Marimbel, a mascote do Vilmora. Ele vai ajudar - vos a encontrar um ponto de interesse na cidade e vai dar - vos informação sob a forma de texto e de recursos multimédia. Analisem com atenção para responderem acertadamente às perguntas do jogo! Tentem selecionar a(s) resposta(s) correta(s) e ganhar pontos. Com empenho, dedicação e alguma sorte, vão chegar ao fim com a melhor pontuação!'
COMOJOGAR_TEXTO2_LONGEST = 'Este é um modo que vos permite explorar a Realidade Aumentada (RA) da cidade sem terem de jogar um jogo. Selecionem a opção “Modo livre” e vão ver assinalados no mapa os pontos de interesse com marcadores de RA mais próximos. Dirijam - se a um deles, selecionem a vista da câmara e façam a leitura do marcador. Agora é só explorar os recursos multimédia em modo de Realidade Aumentada. Boas experiências aumentadas!'
CREDITOS_TEXTO_LONGEST = 'O projeto visa promover cidades sustentáveis através de um ambiente inteligente de aprendizagem suportado por uma app móvel com jogos. Estes:<br>• são cocriados pela comunidade através da plataforma Vilmora;<br>• incluem desafios interdisciplinares atrativos;<br>• integram recursos educativos multimédia, incluindo Realidade Aumentada(RA);<br>• são jogados em percursos por pontos de interesse estratégicos na cidade.<br>Esta pedagogia inovadora usa tecnologia familiar (dispositivos móveis) para “aprender fazendo”, na qual os jogos em RA permitem consciencialização ambiental na cidade – laboratório vivo de experimentação – onde os cidadãos são “cientistas ativos” e agentes de mudanças sustentáveis, numa lógica de ciência cidadã.<br>Saber mais em:<br>https://localhost:8443'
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
    "knob_texto5": "Localização",
}
