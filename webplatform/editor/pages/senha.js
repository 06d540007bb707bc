// The account's own password: chosen at the first login with a one-time password, changed at will.
"use strict";
(() => {
  const { t, el, api } = Editor;
  let aviso = null;
  const valores = { password: "", novo: "", repetido: "" };

  function campo(chave, rotulo, autocompletar) {
    return [el("label", { for: "senha-" + chave }, t(rotulo)), el("input", { type: "password", id: "senha-" + chave,
      autocomplete: autocompletar, required: true, value: valores[chave], oninput: (e) => { valores[chave] = e.target.value; } })];
  }

  function desenhar() {
    document.title = "Vilmora — " + t("senha_titulo");
    Editor.trocar(document.getElementById("conteudo"),
      el("form", { class: "cartao login", id: "formulario-senha", onsubmit: mudar },
        el("h1", {}, t("senha_titulo")),
        Editor.sessao().must_change ? el("p", { class: "pequeno-texto" }, t("senha_primeira")) : null,
        campo("password", "senha_atual", "current-password"),
        campo("novo", "senha_nova", "new-password"),
        campo("repetido", "senha_repetida", "new-password"),
        aviso ? Editor.mensagem(aviso.tipo, t(aviso.chave, aviso.valores)) : null,
        el("div", { class: "acoes" }, el("button", { type: "submit", id: "mudar-senha" }, t("senha_mudar")))));
  }

  async function mudar(evento) {
    evento.preventDefault();
    if (valores.novo !== valores.repetido) {
      aviso = { tipo: "erro", chave: "senha_diferentes" };
      return desenhar();
    }
    try {
      await api("POST", "/editor/api/password", { password: valores.password, new: valores.novo });
      location.href = "/editor/";
    } catch (e) {
      aviso = { tipo: "erro", chave: e.status === 403 ? "senha_errada" : "senha_fraca" };
      desenhar();
    }
  }

  Editor.iniciar(desenhar);
})();
