"""Drives the platform's editor in headless Chromium: shared by the browser test and the screenshots.

Each step works as a teacher would: through the pages, with clicks and typing; the JSON routes are
only read to learn what the pages did (the id of a new game).
"""
import os
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions as EC
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


class Browser:
    """One headless Chromium with a profile of its own, removed at close."""

    def __init__(self, base, width=1280, height=1000):
        self.base = base
        self.profile = tempfile.mkdtemp(prefix="vilmora-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", "--ignore-certificate-errors",
                     f"--window-size={width},{height}", f"--user-data-dir={self.profile}"):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.driver.set_page_load_timeout(30)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    # --- small steps ---------------------------------------------------------------------------
    def open(self, path):
        self.driver.get(self.base + path)

    def wait(self, css, seconds=15, visible=True):
        condition = EC.visibility_of_element_located if visible else EC.presence_of_element_located
        try:
            return WebDriverWait(self.driver, seconds).until(condition((By.CSS_SELECTOR, css)))
        except TimeoutException as error:
            raise AssertionError(f"{css} did not appear on {self.driver.current_url}:\n"
                                 f"{self.driver.find_element(By.TAG_NAME, 'body').text[:2000]}") from error

    def wait_text(self, css, text, seconds=15):
        try:
            WebDriverWait(self.driver, seconds).until(EC.text_to_be_present_in_element((By.CSS_SELECTOR, css), text))
        except TimeoutException as error:
            found = self.driver.find_element(By.CSS_SELECTOR, css).text if self.driver.find_elements(By.CSS_SELECTOR, css) else "(nothing)"
            raise AssertionError(f"{css} never showed {text!r}; it shows {found!r}") from error

    def type(self, css, text):
        field = self.wait(css)
        field.clear()
        field.send_keys(text)

    def click(self, css):
        element = self.wait(css)
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", element)
        element.click()

    def language(self, code):
        self.click(f"#lingua-{code}")
        self.wait(f"#lingua-{code}.ativa")

    def screenshot(self, path):
        # The whole page, however long.
        measure = "return Math.max(document.documentElement.scrollHeight, document.body.scrollHeight, 800)"
        for _ in range(3):  # a taller window may lay the page out taller still
            height = self.driver.execute_script(measure)
            self.driver.set_window_size(1280, min(height + 140, 5000))
            time.sleep(0.4)
        self.driver.save_screenshot(path)
        self.driver.set_window_size(1280, 1000)

    # --- a teacher's steps ---------------------------------------------------------------------
    def login(self, email, password):
        self.open("/editor/login")
        self.type("#email", email)
        self.type("#password", password)
        self.click("#entrar")
        self.wait("#novo-jogo")

    def new_game(self):
        self.click("#novo-jogo")
        self.wait("#info-nome_pt")
        self.wait("#mapa .leaflet-tile-loaded", visible=False)
        return int(self.driver.current_url.rsplit("id=", 1)[1])

    def click_map(self, dx, dy):
        """Clicks the map at (dx, dy) pixels from its centre, which adds a point there."""
        carta = self.wait("#mapa")
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", carta)
        ActionChains(self.driver).move_to_element_with_offset(carta, dx, dy).click().perform()

    def fill_question(self, j, pt, en, options, right, multiple=False):
        prefix = f"#questao-{j}"
        self.wait(prefix)
        if multiple:
            from selenium.webdriver.support.ui import Select
            Select(self.wait(f"{prefix}-tipo")).select_by_value("multipla")
        self.type(f"{prefix}-questao_pt", pt)
        self.type(f"{prefix}-questao_en", en)
        for n, (opt_pt, opt_en) in enumerate(options, start=1):
            self.type(f"{prefix}-opcao_{n}_pt", opt_pt)
            self.type(f"{prefix}-opcao_{n}_en", opt_en)
        for n in right:
            self.click(f"{prefix}-certa-{n}")
            self.wait(f"{prefix}-certa-{n}:checked", visible=False)

    def add_questions(self, questions):
        """Adds each (point, pt, en, options, right, multiple) question to its point, in order."""
        for point in sorted({q[0] for q in questions}):
            self.click(f"#ponto-{point}")
            self.wait(f"#ponto-{point}.selecionado")
            mine = [q for q in questions if q[0] == point]
            for j, (_, pt, en, options, right, multiple) in enumerate(mine):
                self.click("#nova-questao")
                self.fill_question(j, pt, en, options, right, multiple)

    def upload(self, css, path):
        self.wait(css, visible=False).send_keys(os.path.abspath(path))
