#!/usr/bin/python3
"""Writes webplatform/content/: the sample games with their media, the AR book pack, the map outline
the stand-in draws its tiles from, and an NMEA replay of game 1's walk (routes/aveiro-canais.nmea).

Needs Debian's python3-numpy and ffmpeg (scripts/deps). Run from anywhere with the system's Python:
/usr/bin/python3 webplatform/tools/make_content.py
"""

import json
import os
import shutil
import tempfile

from games import GAMES
from arbooks import AR_PACK, GAME_BOOKS
import ar_extras
import geography
import media
import photos

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

JOGODATA_KEYS = [
    "id", "lg", "lgs", "nome_pt", "nome_en", "msg_inicial_pt", "msg_inicial_en", "msg_final_pt",
    "msg_final_en", "media_inicial_1", "media_inicial_2", "media_final_1", "media_final_2",
    "media_inicial_1_tipo", "media_inicial_2_tipo", "media_final_1_tipo", "media_final_2_tipo",
    "media_inicial_1_en", "media_inicial_2_en", "media_final_1_en", "media_final_2_en",
    "media_inicial_1_en_tipo", "media_inicial_2_en_tipo", "media_final_1_en_tipo",
    "media_final_2_en_tipo", "name", "nivel_ensino", "areadisciplinar", "total_marcadores",
    "total_questoes", "total_questoes_com_ra", "tamanhoMB",
]

SLOTS = ["rec_intro_1", "rec_intro_2", "rec_correta_1", "rec_correta_2", "rec_errada_1", "rec_errada_2"]
QUESTAO_KEYS = (
    ["id", "intro_pt", "intro_en", "questao_pt", "questao_en"]
    + [f"opcao_{n}_{lg}" for n in range(1, 5) for lg in ("pt", "en")]
    + [f"isOpc{n}_correta" for n in range(1, 5)]
    + ["feedcorreta_pt", "feedcorreta_en", "feederrada_pt", "feederrada_en"]
    + SLOTS + [s + "_en" for s in SLOTS] + [s + "_tipo" for s in SLOTS] + [s + "_en_tipo" for s in SLOTS]
    + ["ra_intro", "ra_tipo"]
)


KINDS = {".png": "imagem", ".jpg": "imagem", ".mp4": "video", ".wav": "audio", ".mp3": "audio"}


def kind_of(name):
    return KINDS[os.path.splitext(name)[1]] if name else ""


def pair(text, lgs):
    """A (pt, en) pair, keeping only the languages the game is offered in."""
    pt, en = text
    return (pt if 0 in lgs else "", en if 1 in lgs else "")


def questao(entry, lgs):
    q = {key: "" for key in QUESTAO_KEYS}
    q["id"] = entry["id"]
    for field in ("intro", "questao", "feedcorreta", "feederrada"):
        q[field + "_pt"], q[field + "_en"] = pair(entry[field], lgs)
    for n, (text, correct) in enumerate(entry["opcoes"], start=1):
        q[f"opcao_{n}_pt"], q[f"opcao_{n}_en"] = pair(text, lgs)
        q[f"isOpc{n}_correta"] = correct
    for n in range(len(entry["opcoes"]) + 1, 5):
        q[f"isOpc{n}_correta"] = False
    for slot, name in entry.get("media", {}).items():
        q[slot], q[slot + "_en"] = name, name
        q[slot + "_tipo"] = q[slot + "_en_tipo"] = kind_of(name)
    q["ra_intro"], q["ra_tipo"] = entry.get("ra", ("", ""))
    return q


def marcadores(game):
    lgs = game["lgs"]
    data = []
    for m in game["marcadores"]:
        nome_pt, nome_en = m["nome"]
        dir_pt, dir_en = pair(m["direcoes"], lgs)
        data.append({
            "id": m["id"], "questao_id": m.get("questao_id", 0), "nome_pt": nome_pt, "nome_en": nome_en,
            "direcoes_pt": dir_pt, "direcoes_en": dir_en, "lat": m["lat"], "lng": m["lng"],
            "questoes": [questao(q, lgs) for q in m["questoes"]],
        })
    total_pergs = sum(len(m["questoes"]) for m in data)
    return {"total": len(data), "total_pergs": total_pergs, "data": data}


def infojogo(game, lista):
    lgs = game["lgs"]
    info = {key: "" for key in JOGODATA_KEYS}
    info.update(id=game["id"], lg=game["lg"], lgs=lgs, name=game["autores"],
                nivel_ensino=game["nivel_ensino"], areadisciplinar=game["areadisciplinar"])
    info["nome_pt"], info["nome_en"] = game["nome"]
    info["msg_inicial_pt"], info["msg_inicial_en"] = pair(game["msg_inicial"], lgs)
    info["msg_final_pt"], info["msg_final_en"] = pair(game["msg_final"], lgs)
    for moment in ("inicial", "final"):
        for n, name in enumerate(game["media_" + moment], start=1):
            slot = f"media_{moment}_{n}"
            info[slot] = info[slot + "_en"] = name
            info[slot + "_tipo"] = info[slot + "_en_tipo"] = kind_of(name)
    questoes = [q for m in lista["data"] for q in m["questoes"]]
    info["total_marcadores"] = lista["total"]
    info["total_questoes"] = len(questoes)
    info["total_questoes_com_ra"] = sum(1 for q in questoes if q["ra_intro"])
    info["tamanhoMB"] = 0  # filled in by the server from the real package size
    return {key: info[key] for key in JOGODATA_KEYS}


def write_json(path, document):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, ensure_ascii=False, indent=2)
        out.write("\n")


def write_media(folder, pictures, sounds):
    for name, drawing in pictures.items():
        width, height = drawing.get("size", (160, 120))
        media.write_png(os.path.join(folder, name), width, height, drawing["pixel"])
    for name, notes in sounds.items():
        media.write_wav(os.path.join(folder, name), notes)


def write_game_media(folder, game):
    write_media(folder, {}, game["sons"])
    for name, (scene, width, height, options) in game.get("fotos", {}).items():
        photos.write_photo(os.path.join(folder, name), scene, width, height, **options)
    for name in game.get("videos", []):
        photos.write_canal_video(os.path.join(folder, name))
    for name, notes in game.get("mp3", {}).items():
        with tempfile.TemporaryDirectory() as scratch:
            wav = os.path.join(scratch, "som.wav")
            media.write_wav(wav, notes)
            photos.write_mp3(os.path.join(folder, name), wav)


def write_map(game_1):
    os.makedirs(os.path.join(CONTENT, "map"))
    document = geography.outline()
    with open(os.path.join(CONTENT, "map", "outline.json"), "w", encoding="utf-8") as out:
        out.write("{\n")  # one shape a line: small, and a change shows as the shapes it touches
        for n, key in enumerate(("areas", "ways")):
            shapes = [json.dumps(shape, separators=(",", ":")) for shape in document[key]]
            out.write(f'"{key}": [\n' + ",\n".join(shapes) + ("\n],\n" if n == 0 else "\n]\n"))
        out.write("}\n")
    os.makedirs(os.path.join(CONTENT, "routes"))
    stops = [(m["lat"], m["lng"]) for m in game_1["marcadores"]]
    with open(os.path.join(CONTENT, "routes", "aveiro-canais.nmea"), "w", newline="") as out:
        out.write(geography.nmea_route(game_1["passeio"], stops))


def write_book_folder(folder, pack):
    os.makedirs(os.path.join(folder, "imagens"), exist_ok=True)
    write_json(os.path.join(folder, "InitialInfo.json"), {"info": pack["info"]})
    for language, lines in pack["textos"].items():
        with open(os.path.join(folder, language + ".txt"), "w", encoding="utf-8") as out:
            out.write("".join(f"{key}»»{value}\n" for key, value in lines))
    write_media(folder, pack["imagens"], {})


def main():
    if os.path.isdir(CONTENT):
        shutil.rmtree(CONTENT)
    os.makedirs(CONTENT)
    catalogue = []
    for game in GAMES:
        folder = os.path.join(CONTENT, game["pasta"])
        os.makedirs(folder)
        lista = marcadores(game)
        write_json(os.path.join(folder, "marcadoresfromjogo.json"), lista)
        write_json(os.path.join(folder, "infojogo.json"), infojogo(game, lista))
        write_game_media(folder, game)
        if "passeio" in game:
            geography.check_on_walk([(m["lat"], m["lng"]) for m in game["marcadores"]], game["passeio"])
        if game["pasta"] in GAME_BOOKS:
            write_book_folder(os.path.join(folder, "arbooks"), GAME_BOOKS[game["pasta"]])
        if game["pasta"] in ar_extras.GAMES_WITH_MARKERS:
            ar_extras.write_game_extras(folder)
        catalogue.append({"id": game["id"], "pasta": game["pasta"], "privado": game["privado"],
                          "codigo": game.get("codigo", ""), "versao_n": game["versao_n"]})
    write_json(os.path.join(CONTENT, "catalogue.json"), {"jogos": catalogue, "arbooks": "os33arbooks"})
    write_book_folder(os.path.join(CONTENT, "os33arbooks"), ar_extras.pack_with_models(AR_PACK))
    ar_extras.write_pack_models(os.path.join(CONTENT, "os33arbooks"))
    write_map(GAMES[0])


if __name__ == "__main__":
    main()
