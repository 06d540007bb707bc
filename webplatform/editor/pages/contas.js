// Accounts, for administrators: the list, a new account with its one-time password, removal.
"use strict";
(() => {
  const { t, el, api } = Editor;
  let contas = [];
  let aviso = null;
  const nova = { email: "", role: "teacher" };

  async function carregar() { contas = await api("GET", "/editor/api/accounts"); }

  function desenhar() {
    document.title = "Vilmora — " + t("contas_titulo");
    Editor.trocar(document.getElementById("conteudo"), 
      el("h1", {}, t("contas_titulo")),
      aviso ? Editor.mensagem(aviso.tipo, t(aviso.chave, aviso.valores)) : null,
      el("div", { class: "cartao" }, el("table", { id: "lista-contas" },
        el("tr", {}, el("th", {}, t("email")), el("th", {}, t("papel")), el("th", {}, "")),
        contas.map((c) => el("tr", { id: "conta-" + c.id }, el("td", {}, c.email),
          el("td", {}, c.role === "admin" ? t("administrador") : t("professor")),
          el("td", {}, c.email === Editor.sessao().email ? "" : el("button", { class: "perigo pequeno", onclick: async () => {
            await api("DELETE", "/editor/api/accounts/" + c.id); await carregar(); desenhar();
          } }, t("apagar"))))))),
      el("form", { class: "cartao", onsubmit: criar }, el("h2", {}, t("nova_conta")),
        el("div", { class: "duas" },
          el("div", {}, el("label", { for: "nova-email" }, t("email")), el("input", { type: "email", id: "nova-email", required: true,
            value: nova.email, oninput: (e) => { nova.email = e.target.value; } })),
          el("div", {}, el("label", { for: "nova-papel" }, t("papel")), el("select", { id: "nova-papel", onchange: (e) => { nova.role = e.target.value; } },
            el("option", { value: "teacher", selected: nova.role === "teacher" }, t("professor")),
            el("option", { value: "admin", selected: nova.role === "admin" }, t("administrador"))))),
        el("div", { class: "acoes" }, el("button", { type: "submit", id: "criar-conta" }, t("criar")))));
  }

  async function criar(evento) {
    evento.preventDefault();
    try {
      const criada = await api("POST", "/editor/api/accounts", nova);
      aviso = { tipo: "aviso", chave: "senha_unica", valores: { e: nova.email, p: criada.password } };
      nova.email = "";
      await carregar();
    } catch (e) {
      aviso = { tipo: "erro", chave: "erro", valores: { m: e.message } };
    }
    desenhar();
  }

  Editor.iniciar(async () => {
    if (!contas.length) await carregar();
    desenhar();
  });
})();
