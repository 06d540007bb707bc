"""The editor's screenshot tour (tools/screenshots/editor.sh runs it against a fresh platform).

  editor_tour.py BASE EMAIL PASSWORD PICTURE OUT

A teacher makes a game through the pages (two points, three questions, a cover picture), publishes
it once with a fault to show the findings, mends it and publishes; then results and sensor logs of
two groups are posted as the app posts them, and the results page is shot; last, an administrator
(EMAIL with "direcao" for "professora") makes an account on the accounts page, whose teacher then signs
in with the one-time password and is asked to choose their own. Every shot is taken in
Portuguese and in English: OUT/<page>-pt.png and OUT/<page>-en.png.
"""
import math
import os
import sys
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "editor"))
from editor_browser import Browser  # noqa: E402

QUESTIONS = [
    (0, "Quantos canais tem Aveiro?", "How many canals has Aveiro?", [("Quatro", "Four"), ("Um", "One")], [1], False),
    (0, "De que cor são os moliceiros?", "What colour are the moliceiros?",
     [("Garridos", "Bright"), ("Cinzentos", "Grey"), ("Pretos", "Black")], [1], False),
    (1, "O que se vê da ponte?", "What do you see from the bridge?",
     [("Barcos", "Boats"), ("Montanhas", "Mountains"), ("Casas", "Houses")], [1, 3], True),
]


def both(browser, name, out, ready=None, element=None):
    for code in ("pt", "en"):
        browser.language(code)
        if ready:
            browser.wait(ready)
        path = os.path.join(out, f"{name}-{code}.png")
        if element:
            target = browser.wait(element)
            browser.driver.execute_script("arguments[0].scrollIntoView({block: 'start'});", target)
            target.screenshot(path)
        else:
            browser.screenshot(path)
        print(path)


def post_form(browser, path, fields):
    """Posts a form as the app does, from the page (same origin)."""
    body = urllib.parse.urlencode(fields)
    status = browser.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "fetch(arguments[0], {method: 'POST', headers: {'Content-Type': 'application/x-www-form-urlencoded'},"
        " body: arguments[1]}).then(r => done(r.status), e => done(String(e)));", "/api/" + path, body)
    if status != 200:
        raise AssertionError(f"{path} answered {status}")


def readings(game, kind, name, centre, count, value):
    samples = []
    for i in range(count):
        angle = i / count * 2 * math.pi
        lat = centre[0] + 0.0012 * math.sin(angle)
        lng = centre[1] + 0.0018 * math.cos(angle)
        som, pm25, pm10 = value(i)
        samples.append(f"{som}&{pm25}&{pm10}&{lat:.6f}&{lng:.6f}&01/05/2024 10:{i:02d}:00")
    return {"jogo_id": game, "tipo": kind, "nome_sensor": name, "textSensorData": "|".join(samples)}


def main(base, email, password, picture, out):
    browser = Browser(base)
    try:
        browser.open("/editor/login")
        browser.wait("#email")
        both(browser, "login", out, "#entrar")
        browser.language("pt")
        browser.login(email, password)
        game = browser.new_game()
        browser.type("#info-nome_pt", "Pelos canais de Aveiro")
        browser.type("#info-nome_en", "Along the canals of Aveiro")
        browser.type("#info-msg_inicial_pt", "Bem-vindos a Aveiro! Sigam os canais e respondam em cada paragem.")
        browser.type("#info-msg_inicial_en", "Welcome to Aveiro! Follow the canals and answer at each stop.")
        browser.type("#info-nivel_ensino", "2.º ciclo, 3.º ciclo")
        browser.type("#info-areadisciplinar", "História, Geografia")
        browser.type("#info-name", "Marta Sequeira")
        browser.upload("#info-capa", picture)
        browser.wait_text("#info-capa-nome", "capa")
        browser.click_map(-90, -60)
        browser.wait("#ponto-0")
        browser.type("#ponto-nome_pt", "Canal Central")
        browser.type("#ponto-nome_en", "Central canal")
        browser.type("#ponto-direcoes_pt", "Sigam o canal até à ponte principal.")
        browser.type("#ponto-direcoes_en", "Follow the canal to the main bridge.")
        browser.click_map(110, 70)
        browser.wait("#ponto-1")
        browser.type("#ponto-nome_pt", "Ponte dos Laços")
        browser.type("#ponto-nome_en", "Ribbon bridge")
        browser.add_questions(QUESTIONS)
        # A question left without its right option: publishing refuses and lists why.
        browser.click("#nova-questao")
        browser.fill_question(1, "Qual é o rio?", "Which river is it?", [("Vouga", "Vouga")], [], False)
        browser.click("#publicar")
        browser.wait("#achados")
        both(browser, "publicar-achados", out, "#achados", element="#achados")
        browser.language("pt")
        browser.click("#questao-1 .cabeca button")
        browser.click("#ponto-0")
        browser.wait("#questao-1")
        both(browser, "questao", out, "#questao-1", element="#questao-1")
        browser.language("pt")
        browser.click("#publicar")
        browser.wait_text("#achados", "versão 1")
        browser.upload("#marcador-ficheiro", picture)  # a plain picture: rated low, with the warning
        browser.wait("#marcador-resultado .mensagem")
        both(browser, "jogo", out, "#mapa .leaflet-marker-icon")

        questions = browser.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "fetch('/editor/api/games/' + arguments[0]).then(r => r.json()).then(g => done("
            "g.marcadores.flatMap(m => m.questoes.map(q => q.id))));", game)
        history = f"{questions[0]}:1:|{questions[1]}:2:|{questions[2]}:1,3:"
        post_form(browser, "saveEstatistica", {"jogo_id": game, "pontos": 9, "pontos_ra": 0, "resp_corretas": 2,
                                               "resp_erradas": 1, "tempo": 24, "historico": history,
                                               "labeljson": "202405011000.json"})
        post_form(browser, "saveEstatistica", {"jogo_id": game, "pontos": 15, "pontos_ra": 0, "resp_corretas": 3,
                                               "resp_erradas": 0, "tempo": 31,
                                               "historico": f"{questions[0]}:1:|{questions[1]}:1:|{questions[2]}:1,3:"})
        post_form(browser, "saveSensorValores", readings(game, "particulas", "Vilmora PM 01", (40.6412, -8.6537), 24,
                                                         lambda i: (-1, [3, 12, 23, 40, 80, 130][i % 6], [10, 30, 45, 70, 120, 200][i % 6])))
        post_form(browser, "saveSensorValores", readings(game, "ruido", "Vilmora SOM 01", (40.6430, -8.6510), 12,
                                                         lambda i: ([25, 45, 75, 95, 125][i % 5], -1, -1)))
        browser.open(f"/editor/results?id={game}")
        browser.wait("#tabela-resultados")
        both(browser, "resultados", out, "#mapa-leituras .leaflet-interactive")
        browser.open("/editor/")
        both(browser, "lista", out, "#lista-jogos")

        browser.language("pt")
        browser.click("#sair")
        browser.wait("#email")
        browser.login(email.replace("professora", "direcao"), password)
        browser.open("/editor/accounts")
        browser.type("#nova-email", "novo.professor@escola.example")
        browser.click("#criar-conta")
        browser.wait(".mensagem.aviso")
        both(browser, "contas", out, "#lista-contas")

        # The new teacher signs in with the one-time password and is asked for their own.
        browser.language("pt")
        shown = browser.wait(".mensagem.aviso").text
        one_time = shown.split(": ", 1)[1].split(" ", 1)[0]
        browser.click("#sair")
        browser.wait("#email")
        browser.open("/editor/login")
        browser.type("#email", "novo.professor@escola.example")
        browser.type("#password", one_time)
        browser.click("#entrar")
        browser.wait("#formulario-senha")
        both(browser, "senha", out, "#formulario-senha")
    finally:
        browser.close()


if __name__ == "__main__":
    if len(sys.argv) != 6:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    main(*sys.argv[1:])
