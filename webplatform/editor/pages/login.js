// The login page.
"use strict";
(() => {
  const { t, el, api } = Editor;
  let aviso = null;
  const valores = { email: "", password: "" };

  function desenhar() {
    document.title = "Vilmora — " + t("titulo_login");
    const campos = {};
    const formulario = el("form", { class: "cartao login", id: "formulario-login", onsubmit: entrar },
      el("h1", {}, t("titulo_login")),
      el("label", { for: "email" }, t("email")),
      campos.email = el("input", { type: "email", id: "email", autocomplete: "username", required: true, value: valores.email,
        oninput: (e) => { valores.email = e.target.value; } }),
      el("label", { for: "password" }, t("palavra_passe")),
      campos.password = el("input", { type: "password", id: "password", autocomplete: "current-password", required: true,
        value: valores.password, oninput: (e) => { valores.password = e.target.value; } }),
      aviso ? Editor.mensagem("erro", t(aviso)) : null,
      el("div", { class: "acoes" }, el("button", { type: "submit", id: "entrar" }, t("entrar"))));
    Editor.trocar(document.getElementById("conteudo"), formulario);
  }

  async function entrar(evento) {
    evento.preventDefault();
    try {
      const sessao = await api("POST", "/editor/api/login", { email: valores.email, password: valores.password });
      location.href = sessao.must_change ? "/editor/password" : "/editor/";
    } catch (e) {
      aviso = e.status === 429 ? "login_bloqueado" : "login_errado";
      desenhar();
    }
  }

  Editor.iniciar(desenhar, true);
})();
