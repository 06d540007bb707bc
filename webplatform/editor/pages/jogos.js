// The list of games: a teacher's own, or every game for an administrator.
"use strict";
(() => {
  const { t, el, api } = Editor;
  let jogos = [];

  function titulo(jogo) {
    const nome = Editor.lingua() === "en" ? (jogo.nome_en || jogo.nome_pt) : (jogo.nome_pt || jogo.nome_en);
    return nome || t("jogo_sem_titulo");
  }

  function desenhar() {
    document.title = "Vilmora — " + t("jogos");
    const admin = Editor.sessao().role === "admin";
    const conteudo = document.getElementById("conteudo");
    const cabeca = el("tr", {}, el("th", { class: "numero" }, t("id")), el("th", {}, t("titulo")),
      admin ? el("th", {}, t("autor_conta")) : null, el("th", {}, t("estado")), el("th", {}, t("privacidade")), el("th", {}, ""));
    const linhas = jogos.map((jogo) => el("tr", { id: "jogo-" + jogo.id },
      el("td", { class: "numero" }, jogo.id),
      el("td", {}, el("a", { href: "/editor/game?id=" + jogo.id, class: "titulo-jogo" }, titulo(jogo))),
      admin ? el("td", {}, jogo.owner) : null,
      el("td", {}, jogo.versao_n > 0 ? t("publicado", { v: jogo.versao_n }) : t("rascunho")),
      el("td", {}, jogo.privado ? [t("privado"), " ", el("span", { class: "codigo" }, jogo.codigo)] : t("publico")),
      el("td", {}, el("div", { class: "acoes" },
        el("a", { class: "botao", href: "/editor/game?id=" + jogo.id }, t("editar")),
        el("a", { class: "botao", href: "/editor/results?id=" + jogo.id }, t("resultados"))))));
    Editor.trocar(conteudo, 
      el("h1", {}, admin ? t("todos_jogos") : t("jogos")),
      el("div", { class: "acoes" }, el("button", { id: "novo-jogo", onclick: novoJogo }, t("novo_jogo"))),
      el("div", { class: "cartao" }, jogos.length ? el("table", { id: "lista-jogos" }, cabeca, linhas)
        : el("p", { class: "vazio" }, t("sem_jogos"))));
  }

  async function novoJogo() {
    const criado = await api("POST", "/editor/api/games");
    location.href = "/editor/game?id=" + criado.id;
  }

  Editor.iniciar(async () => {
    if (!jogos.length) jogos = await api("GET", "/editor/api/games");
    desenhar();
  });
})();
