// What every editor page shares: the language, the texts, building elements (text is always set
// as text, never as markup), the JSON routes with the session's CSRF token, and the page header.
"use strict";

const Editor = (() => {
  let lingua = localStorage.getItem("vilmora_lingua") === "en" ? "en" : "pt";
  let sessao = null;
  const aoMudarLingua = [];

  function t(chave, valores) {
    let texto = TEXTOS[chave] && TEXTOS[chave][lingua];
    if (texto === undefined) texto = chave;
    if (valores && typeof texto === "string")
      for (const [k, v] of Object.entries(valores)) texto = texto.split("{" + k + "}").join(String(v));
    return texto;
  }

  // el("td", {class: "numero"}, "12") — children are nodes or texts (texts become text nodes).
  function el(tag, atributos, ...filhos) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(atributos || {})) {
      if (v === undefined || v === null || v === false) continue;
      if (k.startsWith("on")) e.addEventListener(k.slice(2), v);
      else if (k === "value") e.value = v;
      else if (k === "checked") e.checked = !!v;
      else e.setAttribute(k, v === true ? "" : String(v));
    }
    for (const f of filhos.flat(Infinity)) {
      if (f === null || f === undefined || f === false) continue;
      e.appendChild(typeof f === "string" || typeof f === "number" ? document.createTextNode(String(f)) : f);
    }
    return e;
  }

  async function api(metodo, caminho, corpo) {
    const opcoes = { method: metodo, headers: {}, credentials: "same-origin" };
    if (metodo !== "GET" && sessao) opcoes.headers["X-CSRF-Token"] = sessao.csrf;
    if (corpo instanceof FormData) opcoes.body = corpo;
    else if (corpo !== undefined) {
      opcoes.headers["Content-Type"] = "application/json";
      opcoes.body = JSON.stringify(corpo);
    }
    const resposta = await fetch(caminho, opcoes);
    if (resposta.status === 401 && !caminho.endsWith("/login")) {
      location.href = "/editor/login";
      throw new Error("401");
    }
    let dados = null;
    try { dados = await resposta.json(); } catch (e) { dados = null; }
    if (!resposta.ok) {
      const erro = new Error((dados && dados.error) || String(resposta.status));
      erro.status = resposta.status;
      throw erro;
    }
    return dados;
  }

  function mudarLingua(nova) {
    lingua = nova;
    localStorage.setItem("vilmora_lingua", nova);
    document.documentElement.lang = nova;
    for (const f of aoMudarLingua) f();
  }

  function cabecalho() {
    const topo = document.getElementById("topo");
    topo.replaceChildren();
    topo.className = "topo";
    const nav = el("nav", {});
    if (sessao) {
      nav.append(el("a", { href: "/editor/", id: "ligacao-jogos" }, sessao.role === "admin" ? t("todos_jogos") : t("jogos")));
      if (sessao.role === "admin") nav.append(el("a", { href: "/editor/accounts", id: "ligacao-contas" }, t("contas")));
    }
    topo.append(el("span", { class: "nome" }, "Vilmora"), nav);
    if (sessao) {
      topo.append(el("a", { href: "/editor/password", class: "utilizador", id: "ligacao-senha", title: t("senha") }, sessao.email),
        el("button", { class: "ligacao", id: "sair", onclick: sair }, t("sair")));
    }
    const linguas = el("span", { class: "linguas" });
    for (const [codigo, nome] of [["pt", "PT"], ["en", "EN"]])
      linguas.append(el("button", { id: "lingua-" + codigo, class: codigo === lingua ? "ativa" : "",
        onclick: () => mudarLingua(codigo) }, nome));
    topo.append(linguas);
  }

  async function sair() {
    try { await api("POST", "/editor/api/logout"); } finally { location.href = "/editor/login"; }
  }

  // Starts a page: the header, and (unless `publica`) the session; `desenhar` draws the page again
  // at every change of language.
  async function iniciar(desenhar, publica) {
    document.documentElement.lang = lingua;
    if (!publica) sessao = await api("GET", "/editor/api/session");
    if (sessao && sessao.must_change && location.pathname !== "/editor/password") {
      location.href = "/editor/password";
      return;
    }
    aoMudarLingua.push(cabecalho, desenhar);
    cabecalho();
    await desenhar();
  }

  function mensagem(tipo, texto) {
    return el("div", { class: "mensagem " + tipo, role: tipo === "erro" ? "alert" : "status" }, texto);
  }

  // Puts `filhos` in place of what `alvo` holds, leaving out the empty ones.
  function trocar(alvo, ...filhos) {
    alvo.replaceChildren(...filhos.flat(Infinity).filter((f) => f !== null && f !== undefined && f !== false));
  }

  function parametro(nome) {
    return new URLSearchParams(location.search).get(nome);
  }

  return { t, el, api, iniciar, mensagem, parametro, trocar, lingua: () => lingua, sessao: () => sessao };
})();
