"""The sample games: texts, markers along a walk, questions and the pictures each game carries.

Texts are (Portuguese, English) pairs; a game offered in one language keeps only that one.
"""

from geography import WALK_AVEIRO_CANAIS, WALK_AVEIRO_SAL, WALK_PORTO_RIVERSIDE
from media import scene

CERTO = [(523, 0.12), (659, 0.12), (784, 0.3)]
ERRADO = [(392, 0.2), (311, 0.35)]
ABERTURA = [(440, 0.18), (554, 0.18), (659, 0.18), (880, 0.4)]
SINOS = [(392, 0.6), (330, 0.6), (262, 0.9)]  # cathedral bells, as an MP3

RIA = ((120, 180, 230), (30, 90, 150))
DOURO = ((250, 190, 130), (60, 80, 90))


def pictures(palette, shapes):
    sky, water = palette
    return {name: {"pixel": scene(sky, water, accent, shape)} for name, (accent, shape) in shapes.items()}


def sounds():
    return {"abertura.wav": ABERTURA, "certo.wav": CERTO, "errado.wav": ERRADO}


def feedback(right, wrong):
    return {"feedcorreta": right, "feederrada": wrong}


AVEIRO_CANAIS = {
    "id": 1, "pasta": "aveiro-canais", "privado": False, "versao_n": 3, "lg": 0, "lgs": [0],
    "nome": ("Pelos canais de Aveiro", "Along the canals of Aveiro"),
    "autores": "Marta Sequeira, Rui Anjos",
    "nivel_ensino": ["2.º ciclo", "3.º ciclo"], "areadisciplinar": ["História", "Geografia"],
    "msg_inicial": ("Bem-vindos a Aveiro! Vamos caminhar da antiga estação até à Sé, sempre perto dos "
                    "canais da Ria. Em cada ponto de interesse respondam às perguntas em grupo.", ""),
    "msg_final": ("Parabéns, chegaram ao fim do percurso! Aveiro cresceu à volta da Ria, do sal e do "
                  "moliço. Obrigado por jogarem connosco.", ""),
    "media_inicial": ["capa.png", "abertura.wav"], "media_final": ["final.png", "moliceiro.mp4"],
    "imagens": pictures(RIA, {"capa.png": ((200, 60, 40), "boat"), "final.png": ((250, 210, 60), "sun")}),
    "fotos": {"estacao.jpg": ("azulejos", 1000, 1000, {"tiles": 6}), "mercado.jpg": ("canal", 1600, 1200, {})},
    "videos": ["moliceiro.mp4"],
    "sons": sounds(), "mp3": {"sinos.mp3": SINOS},
    "passeio": WALK_AVEIRO_CANAIS,
    "marcadores": [
        {"id": 101, "lat": 40.64362, "lng": -8.63961, "nome": ("Antiga estação de Aveiro", "Old railway station"),
         "direcoes": ("Comecem em frente à antiga estação de caminhos de ferro, no fim da Avenida Lourenço "
                      "Peixinho. Procurem os painéis azuis e brancos da fachada.", ""),
         "questoes": [{
             "id": 1001, "intro": ("A estação foi inaugurada em 1864 e ampliada no início do século XX.", ""),
             "questao": ("Que tipo de painéis decora a fachada da antiga estação?", ""),
             "opcoes": [(("Azulejos", ""), True), (("Mosaicos romanos", ""), False),
                        (("Vitrais", ""), False), (("Grafitos", ""), False)],
             **feedback(("Certo! Os azulejos mostram paisagens e costumes da região.", ""),
                        ("Não é bem assim. Olhem outra vez: são azulejos pintados à mão.", "")),
             "media": {"rec_intro_1": "estacao.jpg", "rec_correta_1": "certo.wav", "rec_errada_1": "errado.wav"},
         }]},
        {"id": 102, "lat": 40.64106, "lng": -8.65359, "nome": ("Canal Central", "Central Canal"),
         "direcoes": ("Sigam pela Avenida Lourenço Peixinho até ao fim e parem na ponte sobre o Canal "
                      "Central, junto ao Rossio.", ""),
         "questoes": [{
             "id": 1002, "intro": ("Nos canais navegam barcos coloridos que antes transportavam moliço e sal.", ""),
             "questao": ("Que embarcações tradicionais da Ria podem ver nos canais? Escolham todas as certas.", ""),
             "opcoes": [(("Moliceiros", ""), True), (("Mercantéis", ""), True),
                        (("Gôndolas", ""), False), (("Juncos", ""), False)],
             **feedback(("Muito bem! O moliceiro apanhava moliço e o mercantel levava carga.", ""),
                        ("Quase. Os barcos da Ria são o moliceiro e o mercantel.", "")),
             "media": {"rec_correta_1": "certo.wav", "rec_errada_1": "errado.wav"},
         }]},
        {"id": 103, "lat": 40.64268, "lng": -8.65736, "nome": ("Mercado do Peixe", "Fish market"),
         "direcoes": ("Atravessem o Rossio e caminhem pela margem do canal até ao Mercado do Peixe, um "
                      "edifício de ferro e vidro.", ""),
         "questoes": [
             {"id": 1003, "ra": ("10", "raedu"), "intro": ("À volta do mercado há pastelarias com o doce mais famoso da cidade.", ""),
              "questao": ("Que doce conventual é típico de Aveiro?", ""),
              "opcoes": [(("Ovos moles", ""), True), (("Pastel de nata", ""), False),
                         (("Queijada", ""), False), (("Pão de ló", ""), False)],
              **feedback(("Certo! Os ovos moles são feitos com gema de ovo e açúcar.", ""),
                         ("Não. O doce de Aveiro são os ovos moles, em hóstia com forma de concha.", "")),
              "media": {"rec_intro_1": "mercado.jpg", "rec_correta_1": "certo.wav"}},
             {"id": 1004, "intro": ("Durante séculos, as marinhas da Ria deram trabalho a muitas famílias.", ""),
              "questao": ("O que se produzia nas salinas da Ria de Aveiro?", ""),
              "opcoes": [(("Sal", ""), True), (("Açúcar", ""), False), (("Cortiça", ""), False), (("", ""), False)],
              **feedback(("Exatamente: sal, que se guardava em montes brancos à beira da água.", ""),
                         ("Não. Nas salinas evapora-se a água do mar para recolher o sal.", ""))},
         ]},
        {"id": 104, "lat": 40.63927, "lng": -8.65086, "nome": ("Sé e Museu de Aveiro", "Cathedral and Museum"),
         "direcoes": ("Subam pela Rua de Santa Joana até à Sé. O museu fica do outro lado da praça.", ""),
         "questoes": [{
             "id": 1005, "ra": ("15", "raedu"), "intro": ("O Museu de Aveiro ocupa o antigo Mosteiro de Jesus, do século XV.", ""),
             "questao": ("Que princesa viveu no Mosteiro de Jesus e é padroeira da cidade?", ""),
             "opcoes": [(("Santa Joana Princesa", ""), True), (("D. Maria II", ""), False),
                        (("Inês de Castro", ""), False), (("Isabel de Aragão", ""), False)],
             **feedback(("Certo! A filha de D. Afonso V viveu e morreu no mosteiro.", ""),
                        ("Não. Foi Santa Joana, filha do rei D. Afonso V.", "")),
             "media": {"rec_intro_2": "sinos.mp3", "rec_correta_1": "certo.wav", "rec_errada_1": "errado.wav"},
         }]},
        {"id": 105, "lat": 40.63680, "lng": -8.65280, "nome": ("Parque Infante D. Pedro", "Infante D. Pedro Park"),
         "direcoes": ("Desçam da Sé para sul, pela Avenida Santa Joana, até à entrada do Parque Infante "
                      "D. Pedro. Parem junto ao lago.", ""),
         "questoes": [
             {"id": 1006, "intro": ("O parque foi aberto no início do século XX, num antigo terreno de um convento.", ""),
              "questao": ("Verdadeiro ou falso: o parque tem um lago com uma pequena ilha?", ""),
              "opcoes": [(("Verdadeiro", ""), True), (("Falso", ""), False)],
              **feedback(("Verdadeiro! Procurem os patos à volta da ilha.", ""),
                         ("Olhem outra vez: o lago tem mesmo uma ilha.", "")),
              "media": {"rec_correta_1": "certo.wav", "rec_errada_1": "errado.wav"}},
             {"id": 1007, "intro": ("Vejam o vídeo gravado num dos canais da cidade.", ""),
              "questao": ("Que barco passa no vídeo?", ""),
              "opcoes": [(("Um moliceiro", ""), True), (("Um cacilheiro", ""), False), (("Um rabelo", ""), False),
                         (("", ""), False)],
              **feedback(("Certo! O moliceiro tem a proa alta e pintada.", ""),
                         ("Não. Era um moliceiro, o barco pintado da Ria.", "")),
              "media": {"rec_intro_1": "moliceiro.mp4", "rec_correta_1": "certo.wav"}},
         ]},
    ],
}

PORTO_RIVERSIDE = {
    "id": 2, "pasta": "porto-riverside", "privado": False, "versao_n": 1, "lg": 1, "lgs": [1],
    "nome": ("Porto à beira-rio", "Porto riverside walk"),
    "autores": "Helen Carter, Tiago Moura",
    "nivel_ensino": ["Secondary school"], "areadisciplinar": ["History", "English"],
    "msg_inicial": ("", "Welcome to Porto! This walk takes you downhill from São Bento station to the "
                        "Ribeira quay on the Douro. Work as a team and answer at each stop."),
    "msg_final": ("", "Well done, you have reached the river! Take a last look at the bridge and the "
                      "wine lodges on the other bank. Thank you for playing."),
    "media_inicial": ["capa.png", "abertura.wav"], "media_final": ["final.png", ""],
    "imagens": pictures(DOURO, {"capa.png": ((120, 60, 40), "bridge"), "final.png": ((250, 230, 120), "sun")}),
    "fotos": {"saobento.jpg": ("azulejos", 1200, 1200, {"tiles": 5, "blue": (20, 50, 130)}),
              "rabelo.jpg": ("bridge", 2000, 1125, {})},
    "sons": sounds(),
    "passeio": WALK_PORTO_RIVERSIDE,
    "marcadores": [
        {"id": 201, "lat": 41.14557, "lng": -8.61043, "nome": ("Estação de São Bento", "São Bento station"),
         "direcoes": ("", "Start inside the main hall of São Bento railway station, on Praça Almeida Garrett."),
         "questoes": [{
             "id": 2001, "ra": ("7", "raedu"), "intro": ("", "About twenty thousand tiles cover the walls of the hall."),
             "questao": ("", "What do the tile panels in the hall show? Choose every right answer."),
             "opcoes": [(("", "Scenes from Portuguese history"), True), (("", "Rural life and transport"), True),
                        (("", "The planets"), False), (("", "Football matches"), False)],
             **feedback(("", "Right! Jorge Colaço painted battles, royal events and country life."),
                        ("", "Not quite. Look again: history scenes and everyday rural life.")),
             "media": {"rec_intro_1": "saobento.jpg", "rec_correta_1": "certo.wav", "rec_errada_1": "errado.wav"},
         }]},
        {"id": 202, "lat": 41.14280, "lng": -8.61124, "nome": ("Sé do Porto", "Porto Cathedral"),
         "direcoes": ("", "Walk up Avenida Vímara Peres to the terrace in front of the cathedral."),
         "questoes": [{
             "id": 2002, "ra": ("21", "raedu"), "intro": ("", "The cathedral stands on the highest point of the old town."),
             "questao": ("", "Why does the cathedral look like a fortress?"),
             "opcoes": [(("", "It was also built to defend the town"), True),
                        (("", "It was a prison for centuries"), False),
                        (("", "It was designed by a military school"), False), (("", ""), False)],
             **feedback(("", "Correct. Its towers and battlements date from the twelfth century."),
                        ("", "No. In the Middle Ages the church was also part of the town's defences.")),
         }]},
        {"id": 203, "lat": 41.14128, "lng": -8.61577, "nome": ("Palácio da Bolsa", "Stock Exchange Palace"),
         "direcoes": ("", "Go down Rua Mouzinho da Silveira and turn left to Praça do Infante D. Henrique."),
         "questoes": [{
             "id": 2003, "ra": ("17", "raedu"), "intro": ("", "The palace was built in the nineteenth century by the city's merchants."),
             "questao": ("", "What was the Palácio da Bolsa built for?"),
             "opcoes": [(("", "A stock exchange and merchants' association"), True),
                        (("", "A royal residence"), False), (("", "A university"), False),
                        (("", "A railway station"), False)],
             **feedback(("", "Yes! Its Arab Room still hosts official receptions."),
                        ("", "No. It was the seat of the Commercial Association and the stock exchange.")),
             "media": {"rec_correta_1": "certo.wav"},
         }]},
        {"id": 204, "lat": 41.14058, "lng": -8.61320, "nome": ("Cais da Ribeira", "Ribeira quay"),
         "direcoes": ("", "Walk down to the river and stop on the quay, facing the Luís I bridge."),
         "questoes": [{
             "id": 2004, "intro": ("", "Wooden boats are moored along the quay with wine barrels on board."),
             "questao": ("", "Which boats once carried port wine down the Douro?"),
             "opcoes": [(("", "Rabelo boats"), True), (("", "Caravels"), False),
                        (("", "Gondolas"), False), (("", "Junks"), False)],
             **feedback(("", "Right! Rabelo boats sailed the barrels from the vineyards to Gaia."),
                        ("", "No. They were rabelo boats, flat-bottomed and steered with a long oar.")),
             "media": {"rec_intro_1": "rabelo.jpg", "rec_correta_1": "certo.wav", "rec_errada_1": "errado.wav"},
         }]},
        {"id": 205, "lat": 41.13800, "lng": -8.61150, "nome": ("Caves de Gaia", "Gaia wine lodges"),
         "direcoes": ("", "Cross the lower deck of the Luís I bridge to Vila Nova de Gaia and walk west along "
                          "the quay to the wine lodges."),
         "questoes": [
             {"id": 2005, "intro": ("", "The lodges keep port wine in huge wooden casks."),
              "questao": ("", "True or false: port wine is made from grapes grown in Gaia itself?"),
              "opcoes": [(("", "True"), False), (("", "False"), True)],
              **feedback(("", "Right, false! The grapes grow far upriver, in the Douro valley."),
                         ("", "No: the grapes come from the Douro valley; Gaia only ages the wine.")),
              "media": {"rec_correta_1": "certo.wav", "rec_errada_1": "errado.wav"}},
             {"id": 2006, "intro": ("", "Point the camera at the bridge panel on the quay."),
              "questao": ("", "Which engineer's studio designed the Luís I bridge?"),
              "opcoes": [(("", "Théophile Seyrig"), True), (("", "Nicolau Nasoni"), False),
                         (("", "Álvaro Siza"), False), (("", ""), False)],
              **feedback(("", "Right! Seyrig had worked with Gustave Eiffel."),
                         ("", "No. It was Théophile Seyrig, a partner of Eiffel.")),
              "media": {"rec_correta_1": "certo.wav"},
              "ra": ("25", "raedu")},
             {"id": 2007, "intro": ("", "From the quay you can see the whole Ribeira on the other bank."),
              "questao": ("", "Which of these can you see from here? Choose every right answer."),
              "opcoes": [(("", "The Luís I bridge"), True), (("", "The cathedral"), True),
                         (("", "The Clérigos Tower"), True), (("", "The Atlantic beaches"), False)],
              **feedback(("", "Well done! The old town climbs the hill right in front of you."),
                         ("", "Not quite: the beaches are far to the west, out of sight.")),
              "media": {"rec_correta_1": "certo.wav", "rec_errada_1": "errado.wav"}},
         ]},
    ],
}

AVEIRO_SAL = {
    "id": 3, "pasta": "aveiro-sal-arte-nova", "privado": False, "versao_n": 2, "lg": 0, "lgs": [0, 1],
    "nome": ("Aveiro: sal, Ria e Arte Nova", "Aveiro: salt, lagoon and Art Nouveau"),
    "autores": "Marta Sequeira",
    "nivel_ensino": ["3.º ciclo", "Secundário"], "areadisciplinar": ["Ciências Naturais", "Artes"],
    "msg_inicial": ("Neste percurso vão conhecer as fachadas Arte Nova e as salinas de Aveiro. Levem a "
                    "câmara: há uma planta das salinas com realidade aumentada.",
                    "On this walk you will see Aveiro's Art Nouveau façades and its salt pans. Keep the "
                    "camera ready: a salt-marsh plant comes to life in augmented reality."),
    "msg_final": ("Terminaram! Entre a arte e o sal, Aveiro guarda muitas histórias. Até breve!",
                  "You have finished! Between art and salt, Aveiro keeps many stories. See you soon!"),
    "media_inicial": ["capa.png", "abertura.wav"], "media_final": ["final.png", ""],
    "imagens": pictures(RIA, {"capa.png": ((240, 240, 240), "house"), "final.png": ((250, 200, 80), "sun")}),
    "fotos": {"artenova.jpg": ("facade", 1080, 1620, {}), "salinas.jpg": ("saltpans", 1500, 1000, {})},
    "videos": ["moliceiro.mp4"],
    "sons": sounds(),
    "passeio": WALK_AVEIRO_SAL,
    "marcadores": [
        {"id": 301, "lat": 40.64125, "lng": -8.65378, "nome": ("Museu Arte Nova", "Art Nouveau Museum"),
         "direcoes": ("Do Canal Central, subam a Rua Dr. Barbosa de Magalhães até à casa com varandas "
                      "de pedra em forma de flores.",
                      "From the Central Canal, walk up Rua Dr. Barbosa de Magalhães to the house with stone "
                      "balconies shaped like flowers."),
         "questoes": [{
             "id": 3001, "ra": ("27", "raedu"), "intro": ("Esta casa foi construída em 1909 para o major Mário Pessoa.",
                                   "This house was built in 1909 for Major Mário Pessoa."),
             "questao": ("Que elementos são típicos das fachadas Arte Nova? Escolham todos os certos.",
                         "Which features are typical of Art Nouveau façades? Choose every right one."),
             "opcoes": [(("Linhas curvas", "Curved lines"), True), (("Motivos de plantas", "Plant motifs"), True),
                        (("Paredes de vidro espelhado", "Mirrored glass walls"), False),
                        (("Betão à vista", "Bare concrete"), False)],
             **feedback(("Muito bem! Curvas e flores são a marca da Arte Nova.",
                         "Well done! Curves and flowers are the mark of Art Nouveau."),
                        ("Olhem outra vez para as varandas e janelas: curvas e plantas.",
                         "Look again at the balconies and windows: curves and plants.")),
             "media": {"rec_intro_1": "artenova.jpg", "rec_correta_1": "certo.wav", "rec_errada_1": "errado.wav"},
         }]},
        {"id": 302, "lat": 40.64712, "lng": -8.66224, "nome": ("Salinas da Troncalhada", "Troncalhada salt pans"),
         "direcoes": ("Sigam o Canal de São Roque para poente até às salinas, junto ao Ecomuseu.",
                      "Follow the São Roque canal westwards to the salt pans by the Ecomuseum."),
         "questoes": [
             {"id": 3002, "intro": ("Procurem o marcador da salicórnia no painel das salinas.",
                                    "Look for the samphire marker on the salt-pan panel."),
              "questao": ("Que planta das salinas é conhecida como «sal verde»?",
                          "Which salt-marsh plant is known as \"green salt\"?"),
              "opcoes": [(("Salicórnia", "Samphire"), True), (("Alecrim", "Rosemary"), False),
                         (("Junco", "Rush"), False), (("Erva-doce", "Fennel"), False)],
              **feedback(("Certo! A salicórnia tem sabor salgado e usa-se em vez do sal.",
                          "Right! Samphire tastes salty and is used instead of salt."),
                         ("Não. É a salicórnia, uma planta suculenta das margens salgadas.",
                          "No. It is samphire, a succulent plant of the salty banks.")),
              "media": {"rec_correta_1": "certo.wav", "rec_errada_1": "errado.wav"},
              "ra": ("salicornia", "arbook")},
             {"id": 3003, "intro": ("As salinas são também um refúgio para aves.",
                                    "The salt pans are also a refuge for birds."),
              "questao": ("Que aves se podem observar nas salinas? Escolham todas as certas.",
                          "Which birds can be seen in the salt pans? Choose every right answer."),
              "opcoes": [(("Flamingos", "Flamingos"), True), (("Garças", "Herons"), True),
                         (("Pinguins", "Penguins"), False), (("Papagaios", "Parrots"), False)],
              **feedback(("Boa observação! Flamingos e garças alimentam-se nas águas baixas.",
                          "Good eye! Flamingos and herons feed in the shallow water."),
                         ("Nem todas. Pinguins e papagaios não vivem na Ria.",
                          "Not all of them. Penguins and parrots do not live in the lagoon.")),
              "media": {"rec_intro_1": "salinas.jpg"}},
         ]},
        {"id": 303, "lat": 40.64195, "lng": -8.65520, "nome": ("Ponte dos Laços de Amizade", "Bridge of Friendship Ribbons"),
         "direcoes": ("Voltem ao centro pelo Canal dos Santos Mártires até à ponte coberta de fitas.",
                      "Walk back to the centre along the Santos Mártires canal to the bridge covered in ribbons."),
         "questoes": [{
             "id": 3004, "ra": ("25", "raedu"), "intro": ("Nesta ponte, visitantes de todo o mundo deixam uma marca.",
                                   "On this bridge, visitors from all over the world leave a token."),
             "questao": ("O que prendem os visitantes às grades da ponte?",
                         "What do visitors tie to the railings of the bridge?"),
             "opcoes": [(("Fitas coloridas", "Coloured ribbons"), True), (("Cadeados", "Padlocks"), False),
                        (("Postais", "Postcards"), False), (("", ""), False)],
             **feedback(("Certo! Cada fita é um laço de amizade.", "Right! Each ribbon is a tie of friendship."),
                        ("Não. São fitas coloridas, os laços de amizade.", "No. They are coloured ribbons, the ties of friendship.")),
             "media": {"rec_correta_1": "certo.wav"},
         }]},
        {"id": 304, "lat": 40.64470, "lng": -8.65680, "nome": ("Capela de São Gonçalinho", "São Gonçalinho chapel"),
         "direcoes": ("Voltem das salinas pelo caminho junto ao canal até ao bairro da Beira-Mar e à pequena "
                      "capela de cúpula.",
                      "Walk back from the salt pans along the canal path to the Beira-Mar quarter and the "
                      "small domed chapel."),
         "questoes": [
             {"id": 3005, "intro": ("Em janeiro, a festa de São Gonçalinho enche o largo.",
                                    "In January, the São Gonçalinho feast fills the square."),
              "questao": ("Verdadeiro ou falso: na festa atiram-se cavacas do telhado da capela?",
                          "True or false: at the feast, sweet biscuits are thrown from the chapel roof?"),
              "opcoes": [(("Verdadeiro", "True"), True), (("Falso", "False"), False)],
              **feedback(("Verdadeiro! Quem apanha cavacas cumpre uma promessa.",
                          "True! Those who catch the biscuits keep a promise."),
                         ("É verdade, sim: as cavacas caem do telhado.", "It is true: the biscuits fall from the roof.")),
              "media": {"rec_correta_1": "certo.wav", "rec_errada_1": "errado.wav"}},
             {"id": 3006, "intro": ("Vejam o vídeo: assim navegam os moliceiros nos canais.",
                                    "Watch the video: this is how moliceiros sail the canals."),
              "questao": ("Para que servia o moliceiro?", "What was the moliceiro used for?"),
              "opcoes": [(("Apanhar moliço", "Gathering seaweed"), True), (("Pescar bacalhau", "Fishing cod"), False),
                         (("Levar turistas", "Carrying tourists"), False), (("", ""), False)],
              **feedback(("Certo! O moliço era usado para adubar os campos.",
                          "Right! The seaweed was used to fertilise the fields."),
                         ("Não. Hoje leva turistas, mas servia para apanhar moliço.",
                          "No. Today it carries tourists, but it was built to gather seaweed.")),
              "media": {"rec_intro_1": "moliceiro.mp4", "rec_correta_1": "certo.wav"}},
             {"id": 3007, "intro": ("O bairro da Beira-Mar foi o bairro dos pescadores e marnotos.",
                                    "Beira-Mar was the quarter of fishermen and salt workers."),
              "questao": ("Como se chama quem trabalha nas salinas?", "What is a salt-pan worker called in Aveiro?"),
              "opcoes": [(("Marnoto", "Marnoto"), True), (("Moleiro", "Moleiro"), False),
                         (("Pastor", "Pastor"), False), (("Ferreiro", "Ferreiro"), False)],
              **feedback(("Certo! O marnoto trabalha nas marinhas de sal.", "Right! The marnoto works the salt pans."),
                         ("Não. É o marnoto.", "No. It is the marnoto.")),
              "media": {"rec_errada_1": "errado.wav"}},
         ]},
    ],
}

PORTO_PRIVADO = {
    "id": 4, "pasta": "porto-clerigos-privado", "privado": True, "codigo": "PORTO24", "versao_n": 1,
    "lg": 0, "lgs": [0, 1],
    "nome": ("Porto: dos Clérigos à Ponte Luís I", "Porto: from Clérigos to the Luís I bridge"),
    "autores": "Turma 9.º B, Escola Secundária do Porto",
    "nivel_ensino": ["3.º ciclo"], "areadisciplinar": ["História", "Educação Visual"],
    "msg_inicial": ("Este jogo foi feito pela nossa turma. Vamos descer da Torre dos Clérigos até ao rio!",
                    "Our class made this game. Let's walk down from the Clérigos Tower to the river!"),
    "msg_final": ("Chegaram à ponte. Obrigado por jogarem o nosso jogo!",
                  "You have reached the bridge. Thank you for playing our game!"),
    "media_inicial": ["capa.png", ""], "media_final": ["final.png", "abertura.wav"],
    "imagens": pictures(DOURO, {"capa.png": ((110, 100, 90), "tower"), "final.png": ((130, 70, 40), "bridge")}),
    "fotos": {"clerigos.jpg": ("tower", 1125, 1500, {})},
    "sons": sounds(),
    "marcadores": [
        {"id": 401, "lat": 41.14574, "lng": -8.61466, "nome": ("Torre dos Clérigos", "Clérigos Tower"),
         "direcoes": ("Encontrem-se ao pé da torre, na Rua de São Filipe de Nery.",
                      "Meet at the foot of the tower, on Rua de São Filipe de Nery."),
         "questoes": [{
             "id": 4001, "intro": ("A torre tem 75 metros e 240 degraus.", "The tower is 75 metres tall with 240 steps."),
             "questao": ("Que arquiteto italiano projetou a Torre dos Clérigos?",
                         "Which Italian architect designed the Clérigos Tower?"),
             "opcoes": [(("Nicolau Nasoni", "Nicolau Nasoni"), True), (("Álvaro Siza", "Álvaro Siza"), False),
                        (("Gustave Eiffel", "Gustave Eiffel"), False), (("Eduardo Souto de Moura", "Eduardo Souto de Moura"), False)],
             **feedback(("Certo! Nasoni trabalhou no Porto durante quase cinquenta anos.",
                         "Right! Nasoni worked in Porto for almost fifty years."),
                        ("Não. Foi Nicolau Nasoni, no século XVIII.", "No. It was Nicolau Nasoni, in the eighteenth century.")),
             "media": {"rec_intro_1": "clerigos.jpg", "rec_correta_1": "certo.wav", "rec_errada_1": "errado.wav"},
         }]},
        {"id": 402, "lat": 41.14093, "lng": -8.61582, "nome": ("Igreja de São Francisco", "Church of São Francisco"),
         "direcoes": ("Desçam pela Rua das Flores e virem para a Rua do Infante D. Henrique.",
                      "Walk down Rua das Flores and turn into Rua do Infante D. Henrique."),
         "questoes": [{
             "id": 4002, "intro": ("Por fora é uma igreja gótica simples; por dentro, brilha.",
                                   "From outside it is a plain Gothic church; inside, it shines."),
             "questao": ("O que cobre as paredes interiores da igreja?", "What covers the inside walls of the church?"),
             "opcoes": [(("Talha dourada", "Gilded carved wood"), True), (("Azulejos azuis", "Blue tiles"), False),
                        (("Pinturas modernas", "Modern paintings"), False), (("Espelhos", "Mirrors"), False)],
             **feedback(("Certo! São toneladas de madeira entalhada coberta de ouro.",
                         "Right! Tonnes of carved wood covered in gold."),
                        ("Não. É talha dourada, madeira esculpida e coberta de ouro.",
                         "No. It is gilded carving, sculpted wood covered in gold.")),
         }]},
        {"id": 403, "lat": 41.13995, "lng": -8.60944, "nome": ("Ponte Luís I", "Luís I Bridge"),
         "direcoes": ("Sigam pelo cais da Ribeira para nascente até à ponte de ferro.",
                      "Follow the Ribeira quay eastwards to the iron bridge."),
         "questoes": [
             {"id": 4003, "intro": ("Apontem a câmara ao painel da ponte para a verem em realidade aumentada.",
                                    "Point the camera at the bridge panel to see it in augmented reality."),
              "questao": ("Quantos tabuleiros tem a Ponte Luís I?", "How many decks does the Luís I Bridge have?"),
              "opcoes": [(("Dois", "Two"), True), (("Um", "One"), False), (("Três", "Three"), False), (("Quatro", "Four"), False)],
              **feedback(("Certo! Um em baixo, junto ao rio, e outro lá em cima.",
                          "Right! One down by the river and another high above."),
                         ("Não. A ponte tem dois tabuleiros.", "No. The bridge has two decks.")),
              "media": {"rec_correta_1": "certo.wav"},
              "ra": ("25", "raedu")},
             {"id": 4004, "intro": ("A ponte foi inaugurada em 1886.", "The bridge opened in 1886."),
              "questao": ("Quem atravessa hoje o tabuleiro superior? Escolham todas as certas.",
                          "Who crosses the upper deck today? Choose every right answer."),
              "opcoes": [(("O metro", "The metro"), True), (("Peões", "Pedestrians"), True),
                         (("Camiões", "Lorries"), False), (("Comboios de mercadorias", "Freight trains"), False)],
              **feedback(("Muito bem! Em cima só passam o metro e quem vai a pé.",
                          "Well done! Only the metro and people on foot use the top."),
                         ("Quase. Em cima passam o metro e os peões.", "Almost. The metro and pedestrians use the top.")),
              "media": {"rec_correta_1": "certo.wav", "rec_errada_1": "errado.wav"}},
         ]},
    ],
}

GAMES = [AVEIRO_CANAIS, PORTO_RIVERSIDE, AVEIRO_SAL, PORTO_PRIVADO]
