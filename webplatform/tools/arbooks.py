"""The AR books: the pack for free exploration and the book that game 3 carries in its arbooks folder.

Each book is one InitialInfo entry, its pictures and its lines in English.txt and Portuguese.txt.
"""

from media import leaf, marker

SECTIONS = ["Flower", "Plant", "Leaf", "Fruit", "Origin", "FlorFrut", "Curiosities", "Ecology"]
TITLE_KEYS = ["titulo_flor", "titulo_planta", "titulo_folha", "titulo_fruto", "titulo_origem",
              "titulo_florfrut", "titulo_curiosidades", "titulo_ecologia"]
COMMON_LINES = {
    "Portuguese": [("titulo_flor", "Flor"), ("titulo_planta", "Planta"), ("titulo_folha", "Folha"),
                   ("titulo_fruto", "Fruto"), ("titulo_origem", "Origem"),
                   ("titulo_florfrut", "Floração e frutificação"), ("titulo_curiosidades", "Curiosidades"),
                   ("titulo_ecologia", "Ecologia"), ("botao_voltar", "Voltar"),
                   ("textToHelpeObject3D", "Rode o modelo com um dedo e aproxime-o com dois.")],
    "English": [("titulo_flor", "Flower"), ("titulo_planta", "Plant"), ("titulo_folha", "Leaf"),
                ("titulo_fruto", "Fruit"), ("titulo_origem", "Origin"),
                ("titulo_florfrut", "Flowering and fruiting"), ("titulo_curiosidades", "Curiosities"),
                ("titulo_ecologia", "Ecology"), ("botao_voltar", "Back"),
                ("textToHelpeObject3D", "Turn the model with one finger and zoom with two.")],
}


def book(ref, seed, names, sections, colours):
    """sections: {section: [(picture or "", pt text, en text), ...]}; pictures are drawn per page."""
    info = {"titlePanel": [TITLE_KEYS[i] if SECTIONS[i] in sections else "" for i in range(8)],
            "referencia": ref, "headerDefaultCommonName": ref + "_nome",
            "headerDefaultCientificName": ref + "_cientifico", "textButtonBack": "botao_voltar",
            "nameContentPanel": "", "namePlant": names[1], "stringButtonPagSup3D": "",
            "stringButtonPagInf3D": "", "urlImageHeaderGreen": "", "urlImageHeaderBlue": "",
            "urlImageTargetZarvek": f"imagens/{ref}_marcador.png", "printedTargetSize": 0.15,
            "targetName": ref}
    pictures = {f"imagens/{ref}_marcador.png": {"pixel": marker(seed), "size": (256, 256)}}
    lines = {"Portuguese": [(ref + "_nome", names[0]), (ref + "_cientifico", names[1])],
             "English": [(ref + "_nome", names[2]), (ref + "_cientifico", names[1])]}
    for section in SECTIONS:
        prefix = f"{ref}_{section.lower()}_"
        info["textGameObjectPanel" + section] = prefix
        pages = []
        for n, (picture, pt, en) in enumerate(sections.get(section, [])):
            if picture:
                name = f"imagens/{ref}_{picture}.png"
                pictures[name] = {"pixel": leaf(*colours[n % len(colours)]), "size": (200, 150)}
                pages.append(name)
            else:
                pages.append("")
            lines["Portuguese"].append((prefix + str(n), pt))
            lines["English"].append((prefix + str(n), en))
        info["arrayPanel" + section] = pages
    return info, pictures, lines


def pack(books):
    result = {"info": [], "imagens": {}, "textos": {k: list(v) for k, v in COMMON_LINES.items()}}
    for info, pictures, lines in books:
        result["info"].append(info)
        result["imagens"].update(pictures)
        for language, entries in lines.items():
            result["textos"][language].extend(entries)
    return result


GREEN = [((60, 130, 60), (200, 230, 170)), ((90, 150, 50), (230, 240, 200))]

SOBREIRO = book("sobreiro", 11, ("Sobreiro", "Quercus suber", "Cork oak"), {
    "Plant": [("planta", "Árvore de folha persistente que pode viver mais de duzentos anos. É a árvore nacional de Portugal.",
               "An evergreen tree that can live for more than two hundred years. It is Portugal's national tree."),
              ("", "A casca, a cortiça, é tirada de nove em nove anos sem cortar a árvore.",
               "Its bark, the cork, is stripped every nine years without felling the tree.")],
    "Leaf": [("folha", "Folhas pequenas e duras, verde-escuras por cima e acinzentadas por baixo.",
              "Small, tough leaves, dark green above and greyish below.")],
    "Fruit": [("fruto", "O fruto é a bolota, alimento de porcos, veados e gaios.",
               "The fruit is the acorn, food for pigs, deer and jays.")],
    "Curiosities": [("", "Metade da cortiça do mundo vem de Portugal. Serve para rolhas, pavimentos e isolamento.",
                     "Half of the world's cork comes from Portugal. It is used for stoppers, floors and insulation.")],
}, GREEN)

OLIVEIRA = book("oliveira", 23, ("Oliveira", "Olea europaea", "Olive tree"), {
    "Plant": [("planta", "Árvore de tronco torcido, cultivada no Mediterrâneo há milhares de anos.",
               "A tree with a twisted trunk, grown around the Mediterranean for thousands of years.")],
    "Leaf": [("folha", "Folhas estreitas, verde-acinzentadas, que não caem no inverno.",
              "Narrow, grey-green leaves that stay on the tree through winter.")],
    "Flower": [("flor", "Flores pequenas e brancas, em cachos, na primavera.",
                "Small white flowers in clusters in spring.")],
    "Fruit": [("fruto", "A azeitona amadurece no outono; dela se faz o azeite.",
               "The olive ripens in autumn; olive oil is pressed from it."),
              ("", "São precisos cerca de cinco quilos de azeitonas para um litro de azeite.",
               "About five kilograms of olives make one litre of olive oil.")],
    "Origin": [("", "Originária do Médio Oriente, chegou à Península Ibérica com fenícios e gregos.",
                "Native to the Middle East, it reached the Iberian Peninsula with Phoenicians and Greeks.")],
}, GREEN)

MEDRONHEIRO = book("medronheiro", 37, ("Medronheiro", "Arbutus unedo", "Strawberry tree"), {
    "Plant": [("planta", "Arbusto ou pequena árvore das serras do sul de Portugal.",
               "A shrub or small tree of the hills of southern Portugal.")],
    "Flower": [("flor", "Flores brancas em forma de pequenos sinos, no outono.",
                "White, bell-shaped flowers in autumn.")],
    "Fruit": [("fruto", "O medronho é vermelho e rugoso. Leva um ano a amadurecer.",
               "The fruit is red and rough. It takes a whole year to ripen.")],
    "FlorFrut": [("", "Flores e frutos maduros aparecem ao mesmo tempo na árvore.",
                  "Flowers and ripe fruit appear on the tree at the same time.")],
    "Ecology": [("", "Resiste bem aos incêndios e volta a rebentar depois do fogo.",
                 "It withstands wildfires well and sprouts again after a fire.")],
}, [((40, 110, 70), (220, 235, 190))])

SALICORNIA = book("salicornia", 53, ("Salicórnia", "Salicornia ramosissima", "Samphire"), {
    "Plant": [("planta", "Planta suculenta das salinas e sapais, sem folhas visíveis. Fica vermelha no outono.",
               "A succulent plant of salt pans and marshes, with no visible leaves. It turns red in autumn.")],
    "Leaf": [("", "As folhas estão reduzidas a pequenas escamas coladas ao caule.",
              "Its leaves are reduced to tiny scales pressed against the stem.")],
    "Curiosities": [("", "Chamam-lhe «sal verde»: seca e moída, tempera os pratos sem sal.",
                     "It is called \"green salt\": dried and ground, it seasons food without salt.")],
    "Ecology": [("", "Protege as margens das salinas da erosão e dá abrigo a pequenos animais.",
                 "It protects the banks of the salt pans from erosion and shelters small animals.")],
}, [((110, 160, 60), (240, 220, 200))])

AR_PACK = pack([SOBREIRO, OLIVEIRA, MEDRONHEIRO])
GAME_BOOKS = {"aveiro-sal-arte-nova": pack([SALICORNIA])}
