"""The editor tried in a real browser, in two halves around a run of the app.

  browser_test.py make BASE EMAIL PASSWORD PICTURE   a teacher signs in, makes a game with two points
                                                     on the map and three questions, uploads a
                                                     picture and publishes; prints the game's id
  browser_test.py results BASE EMAIL PASSWORD ID     the game's results page shows the group's row
                                                     and its answers
Exits 0 when every check holds; otherwise prints what failed and exits 1.
"""
import sys

from editor_browser import Browser

# Three questions over two points: the app's run answers the first right, the second wrong and the
# third (multiple choice, options 1 and 3) right.
TITLE = "Canais <script>alert(1)</script> de Aveiro"
QUESTIONS = [
    (0, "Quantos canais tem Aveiro?", "How many canals has Aveiro?", [("Quatro", "Four"), ("Um", "One")], [1], False),
    (0, "De que cor são os moliceiros?", "What colour are the moliceiros?", [("Garridos", "Bright"), ("Cinzentos", "Grey"), ("Pretos", "Black")], [1], False),
    (1, "O que se vê da ponte?", "What do you see from the bridge?", [("Barcos", "Boats"), ("Montanhas", "Mountains"), ("Casas", "Houses")], [1, 3], True),
]


def make(base, email, password, picture):
    browser = Browser(base)
    try:
        browser.login(email, password)
        game = browser.new_game()
        browser.type("#info-nome_pt", TITLE)
        browser.type("#info-nome_en", "Aveiro canals")
        browser.type("#info-msg_inicial_pt", "Bem-vindos!")
        browser.type("#info-msg_inicial_en", "Welcome!")
        browser.type("#info-name", "Prof. Teste")
        browser.upload("#info-capa", picture)
        browser.wait_text("#info-capa-nome", "capa")
        browser.click_map(-60, -40)
        browser.wait("#ponto-0")
        browser.type("#ponto-nome_pt", "Canal Central")
        browser.type("#ponto-nome_en", "Central canal")
        browser.click_map(80, 50)
        browser.wait("#ponto-1")
        browser.type("#ponto-nome_pt", "Ponte dos Laços")
        browser.type("#ponto-nome_en", "Ribbon bridge")
        browser.add_questions(QUESTIONS)
        browser.click("#guardar")
        browser.wait(".mensagem.bom")
        browser.click("#publicar")
        browser.wait("#achados")
        browser.wait_text("#achados", "versão 1")
        # The title is shown as text, never run as markup.
        browser.wait_text("#titulo-jogo", TITLE)
        assert not browser.driver.find_elements("css selector", "#titulo-jogo script"), "the title became markup"
        print(game)
    finally:
        browser.close()


MARKUP = "<img src=x onerror=alert(1)><script>alert(2)</script>"


def post_form(browser, path, body):
    """Posts a form from the page, as the app (or anyone) could."""
    status = browser.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "fetch(arguments[0], {method: 'POST', headers: {'Content-Type': 'application/x-www-form-urlencoded'},"
        " body: arguments[1]}).then(r => done(r.status), e => done(String(e)));", "/api/" + path, body)
    assert status == 200, f"{path} answered {status}"


def results(base, email, password, game):
    browser = Browser(base)
    try:
        browser.login(email, password)
        # What a group sends is shown as text too: a device name and an answer carrying markup.
        from urllib.parse import urlencode
        post_form(browser, "saveSensorValores", urlencode({"jogo_id": game, "tipo": "particulas", "nome_sensor": MARKUP,
                                                           "textSensorData": "-1&12&30&40.6412&-8.6537&01/05/2024 10:00:00"}))
        post_form(browser, "saveEstatistica", urlencode({"jogo_id": game, "pontos": 0, "pontos_ra": 0, "resp_corretas": 0,
                                                         "resp_erradas": 1, "tempo": 1, "historico": "1:" + MARKUP + ":"}))
        browser.open(f"/editor/results?id={game}")
        browser.wait("#tabela-resultados")
        row = browser.wait("#resultado-0").text
        # Two right, one wrong: 5 × 2 − 1 points.
        for expected in ("9", "2", "1"):
            assert expected in row.split(), f"the group's row {row!r} lacks {expected}"
        answers = browser.wait("#respostas-0").text
        for expected in ("Quantos canais tem Aveiro?", "1. Quatro", "2. Cinzentos", "1. Barcos; 3. Casas", "certa", "errada"):
            assert expected in answers, f"the answers lack {expected!r}:\n{answers}"
        browser.wait_text("#titulo-resultados", TITLE)
        browser.wait_text("#registo-0 h4", MARKUP)
        browser.wait_text("#respostas-1", MARKUP)
        driver = browser.driver
        assert not driver.find_elements("css selector", "#respostas-1 img, #registo-0 img, main script"), "text sent by a group became markup"
    finally:
        browser.close()


def main(arguments):
    if len(arguments) == 5 and arguments[0] == "make":
        make(*arguments[1:])
    elif len(arguments) == 5 and arguments[0] == "results":
        results(*arguments[1:])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except AssertionError as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
