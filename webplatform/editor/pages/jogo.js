// A game's page: its description, its points of interest on the map with their questions, its
// media, its privacy and code, saving and publishing.
"use strict";
(() => {
  const { t, el, api } = Editor;
  const id = Editor.parametro("id");
  const MARCOS = ["7", "10", "15", "17", "21", "25", "27"];
  let jogo = null;
  let selecionado = 0;
  let mensagem = null;     // {tipo, chave, valores}: drawn in the language of the moment
  let publicacao = null;   // the last publish answer
  let mapa = null, camadaPontos = null;
  const tiposQuestao = new WeakMap(); // question → "unica" | "multipla"

  // --- fields bound to the model -------------------------------------------------------------
  function campo(objeto, chave, rotulo, idCampo, area) {
    const atributos = { id: idCampo, value: objeto[chave] || "",
      oninput: (e) => { objeto[chave] = e.target.value; if (chave.startsWith("nome")) desenharPontos(); } };
    return [el("label", { for: idCampo }, t(rotulo)), area ? el("textarea", atributos) : el("input", { type: "text", ...atributos })];
  }

  function lista(objeto, chave, rotulo, idCampo) {
    return [el("label", { for: idCampo }, t(rotulo)), el("input", { type: "text", id: idCampo,
      value: (objeto[chave] || []).join(", "),
      oninput: (e) => { objeto[chave] = e.target.value.split(",").map((s) => s.trim()).filter((s) => s); } })];
  }

  // A media slot: the same file for both languages ("<slot>", "<slot>_tipo", "<slot>_en", "<slot>_en_tipo").
  function media(objeto, slot, rotulo, idCampo, aceitar) {
    const nome = objeto[slot] || "";
    const estado = el("span", { class: "nome-ficheiro", id: idCampo + "-nome" }, nome || t("sem_ficheiro"));
    const previa = nome && objeto[slot + "_tipo"] === "imagem"
      ? el("img", { src: "/editor/api/games/" + id + "/media/" + encodeURIComponent(nome), alt: "" }) : null;
    const entrada = el("input", { type: "file", id: idCampo, accept: aceitar || "image/*,audio/*,video/*",
      onchange: async (e) => {
        const ficheiro = e.target.files[0];
        if (!ficheiro) return;
        estado.textContent = t("a_enviar");
        try {
          const enviado = await enviar(ficheiro, false);
          objeto[slot] = objeto[slot + "_en"] = enviado.name;
          objeto[slot + "_tipo"] = objeto[slot + "_en_tipo"] = enviado.kind;
          desenharFormulario();
        } catch (erro) {
          estado.textContent = erro.status === 413 ? t("ficheiro_grande") : t("erro", { m: erro.message });
        }
      } });
    const limpar = nome ? el("button", { type: "button", class: "secundario pequeno", onclick: () => {
      for (const s of [slot, slot + "_tipo", slot + "_en", slot + "_en_tipo"]) objeto[s] = "";
      desenharFormulario();
    } }, "×") : null;
    return [el("label", { for: idCampo }, t(rotulo)), el("div", { class: "media" }, previa, entrada, estado, limpar)];
  }

  async function enviar(ficheiro, marcador) {
    const dados = new FormData();
    dados.append("file", ficheiro, ficheiro.name.replace(/[^A-Za-z0-9._-]/g, "_").replace(/^\.+/, ""));
    return api("POST", "/editor/api/games/" + id + "/media" + (marcador ? "?marker=1" : ""), dados);
  }

  // --- the map -------------------------------------------------------------------------------
  function iniciarMapa() {
    const pontos = jogo.marcadores;
    mapa = L.map("mapa", { zoomControl: true });
    L.tileLayer("/tiles/{z}/{x}/{y}.png", { maxZoom: 19, attribution: "Vilmora" }).addTo(mapa);
    camadaPontos = L.layerGroup().addTo(mapa);
    if (pontos.length) mapa.fitBounds(L.latLngBounds(pontos.map((p) => [p.lat, p.lng])).pad(0.3), { maxZoom: 17 });
    else mapa.setView([40.6412, -8.6537], 15);
    mapa.on("click", (e) => {
      const n = jogo.marcadores.length + 1;
      jogo.marcadores.push({ id: 0, questao_id: 0, nome_pt: TEXTOS.ponto_novo.pt.replace("{n}", n),
        nome_en: TEXTOS.ponto_novo.en.replace("{n}", n), direcoes_pt: "", direcoes_en: "",
        lat: Number(e.latlng.lat.toFixed(6)), lng: Number(e.latlng.lng.toFixed(6)), questoes: [] });
      selecionado = jogo.marcadores.length - 1;
      desenharFormulario();
    });
  }

  function desenharPontos() {
    if (!camadaPontos) return;
    camadaPontos.clearLayers();
    jogo.marcadores.forEach((p, i) => {
      const marca = L.marker([p.lat, p.lng], { draggable: true, title: nomePonto(p) });
      marca.bindTooltip(String(i + 1) + ". " + nomePonto(p), { permanent: true, direction: "right" });
      marca.on("dragend", () => {
        const posicao = marca.getLatLng();
        p.lat = Number(posicao.lat.toFixed(6));
        p.lng = Number(posicao.lng.toFixed(6));
      });
      marca.on("click", () => { selecionado = i; desenharFormulario(); });
      marca.addTo(camadaPontos);
    });
    const listaPontos = document.getElementById("lista-pontos");
    if (listaPontos) listaPontos.replaceChildren(...itensPontos());
  }

  function nomePonto(p) {
    return (Editor.lingua() === "en" ? p.nome_en || p.nome_pt : p.nome_pt || p.nome_en) || "";
  }

  function itensPontos() {
    if (!jogo.marcadores.length) return [el("li", { class: "vazio" }, t("sem_pontos"))];
    return jogo.marcadores.map((p, i) => el("li", { id: "ponto-" + i, class: i === selecionado ? "selecionado" : "",
      onclick: () => { selecionado = i; desenharFormulario(); } },
      el("span", { class: "ordem" }, String(i + 1)), el("span", { class: "nome" }, nomePonto(p)),
      el("button", { type: "button", class: "secundario pequeno", title: t("subir"), disabled: i === 0,
        onclick: (e) => { e.stopPropagation(); mover(i, -1); } }, "↑"),
      el("button", { type: "button", class: "secundario pequeno", title: t("descer"), disabled: i === jogo.marcadores.length - 1,
        onclick: (e) => { e.stopPropagation(); mover(i, 1); } }, "↓"),
      el("button", { type: "button", class: "perigo pequeno", title: t("apagar"),
        onclick: (e) => { e.stopPropagation(); jogo.marcadores.splice(i, 1); selecionado = Math.max(0, Math.min(selecionado, jogo.marcadores.length - 1)); desenharFormulario(); } }, "×")));
  }

  function mover(i, passo) {
    const m = jogo.marcadores;
    [m[i], m[i + passo]] = [m[i + passo], m[i]];
    selecionado = i + passo;
    desenharFormulario();
  }

  // --- questions -----------------------------------------------------------------------------
  function novaQuestao() {
    const q = { id: 0 };
    for (const k of ["intro", "questao", "feedcorreta", "feederrada"]) q[k + "_pt"] = q[k + "_en"] = "";
    for (let n = 1; n <= 4; n++) { q["opcao_" + n + "_pt"] = q["opcao_" + n + "_en"] = ""; q["isOpc" + n + "_correta"] = false; }
    q.ra_intro = q.ra_tipo = "";
    return q;
  }

  function tipoDe(q) {
    if (!tiposQuestao.has(q)) {
      const certas = [1, 2, 3, 4].filter((n) => q["isOpc" + n + "_correta"]).length;
      tiposQuestao.set(q, certas >= 2 ? "multipla" : "unica");
    }
    return tiposQuestao.get(q);
  }

  function questao(p, q, j) {
    const pre = "questao-" + j;
    const opcoes = [1, 2, 3, 4].map((n) => el("div", { class: "opcao" },
      el("label", { class: "pequeno-texto" }, el("input", { type: "checkbox", id: pre + "-certa-" + n,
        checked: q["isOpc" + n + "_correta"], onchange: (e) => {
          if (tipoDe(q) === "unica" && e.target.checked) for (let k = 1; k <= 4; k++) q["isOpc" + k + "_correta"] = false;
          q["isOpc" + n + "_correta"] = e.target.checked;
          desenharFormulario();
        } }), " ", t("opcao", { n }), " · ", t("certa")),
      el("input", { type: "text", id: pre + "-opcao_" + n + "_pt", placeholder: t("opcao_pt"), value: q["opcao_" + n + "_pt"],
        oninput: (e) => { q["opcao_" + n + "_pt"] = e.target.value; } }),
      el("input", { type: "text", id: pre + "-opcao_" + n + "_en", placeholder: t("opcao_en"), value: q["opcao_" + n + "_en"],
        oninput: (e) => { q["opcao_" + n + "_en"] = e.target.value; } })));
    const ra = el("select", { id: pre + "-ra", onchange: (e) => {
      q.ra_intro = e.target.value; q.ra_tipo = e.target.value ? "raedu" : "";
    } }, el("option", { value: "" }, t("ra_nenhuma")),
      MARCOS.map((m) => el("option", { value: m, selected: q.ra_intro === m }, t("marcos")[m])));
    return el("div", { class: "questao", id: pre },
      el("div", { class: "cabeca" }, el("span", {}, t("questao") + " " + (j + 1)),
        el("button", { type: "button", class: "perigo pequeno", onclick: () => { p.questoes.splice(j, 1); desenharFormulario(); } }, t("apagar"))),
      el("label", { for: pre + "-tipo" }, t("tipo_questao")),
      el("select", { id: pre + "-tipo", onchange: (e) => { tiposQuestao.set(q, e.target.value);
        if (e.target.value === "unica") { let vista = false; for (let k = 1; k <= 4; k++) { if (q["isOpc" + k + "_correta"] && vista) q["isOpc" + k + "_correta"] = false; vista = vista || q["isOpc" + k + "_correta"]; } }
        desenharFormulario(); } },
        el("option", { value: "unica", selected: tipoDe(q) === "unica" }, t("escolha_unica")),
        el("option", { value: "multipla", selected: tipoDe(q) === "multipla" }, t("escolha_multipla"))),
      el("div", { class: "duas" }, el("div", {}, campo(q, "intro_pt", "intro_pt", pre + "-intro_pt", true)),
        el("div", {}, campo(q, "intro_en", "intro_en", pre + "-intro_en", true))),
      el("div", { class: "duas" }, el("div", {}, campo(q, "questao_pt", "questao_pt", pre + "-questao_pt")),
        el("div", {}, campo(q, "questao_en", "questao_en", pre + "-questao_en"))),
      opcoes,
      el("div", { class: "duas" }, el("div", {}, campo(q, "feedcorreta_pt", "feed_certa_pt", pre + "-feedcorreta_pt")),
        el("div", {}, campo(q, "feedcorreta_en", "feed_certa_en", pre + "-feedcorreta_en"))),
      el("div", { class: "duas" }, el("div", {}, campo(q, "feederrada_pt", "feed_errada_pt", pre + "-feederrada_pt")),
        el("div", {}, campo(q, "feederrada_en", "feed_errada_en", pre + "-feederrada_en"))),
      media(q, "rec_intro_1", "media_questao", pre + "-media"),
      el("label", { for: pre + "-ra" }, t("ra")), ra);
  }

  // --- the page ------------------------------------------------------------------------------
  function formularioPonto() {
    const p = jogo.marcadores[selecionado];
    if (!p) return el("p", { class: "vazio" }, t("sem_pontos"));
    const primeira = p.questoes[0];
    return el("div", { id: "ponto-selecionado" },
      el("h3", {}, t("ponto") + " " + (selecionado + 1)),
      el("div", { class: "duas" }, el("div", {}, campo(p, "nome_pt", "nome_pt", "ponto-nome_pt")),
        el("div", {}, campo(p, "nome_en", "nome_en", "ponto-nome_en"))),
      el("div", { class: "duas" }, el("div", {}, campo(p, "direcoes_pt", "direcoes_pt", "ponto-direcoes_pt", true)),
        el("div", {}, campo(p, "direcoes_en", "direcoes_en", "ponto-direcoes_en", true))),
      primeira ? media(primeira, "rec_intro_2", "imagem_ponto", "ponto-imagem", "image/*") : null,
      el("h3", {}, t("questoes")),
      p.questoes.map((q, j) => questao(p, q, j)),
      el("div", { class: "acoes" }, el("button", { type: "button", id: "nova-questao", class: "secundario",
        onclick: () => { p.questoes.push(novaQuestao()); desenharFormulario(); } }, t("nova_questao"))));
  }

  function descricao() {
    const info = jogo.info;
    const lingua = (codigo, rotulo) => el("label", { class: "pequeno-texto" }, el("input", { type: "checkbox", id: "lgs-" + codigo,
      checked: info.lgs.includes(codigo), onchange: (e) => {
        info.lgs = [0, 1].filter((c) => (c === codigo ? e.target.checked : info.lgs.includes(c)));
      } }), " ", t(rotulo));
    return el("div", { class: "cartao", id: "descricao" },
      el("h2", {}, t("descricao")),
      el("div", { class: "duas" }, el("div", {}, campo(info, "nome_pt", "titulo_pt", "info-nome_pt")),
        el("div", {}, campo(info, "nome_en", "titulo_en", "info-nome_en"))),
      el("div", { class: "duas" }, el("div", {}, campo(info, "msg_inicial_pt", "msg_inicial_pt", "info-msg_inicial_pt", true)),
        el("div", {}, campo(info, "msg_inicial_en", "msg_inicial_en", "info-msg_inicial_en", true))),
      el("div", { class: "duas" }, el("div", {}, campo(info, "msg_final_pt", "msg_final_pt", "info-msg_final_pt", true)),
        el("div", {}, campo(info, "msg_final_en", "msg_final_en", "info-msg_final_en", true))),
      el("label", {}, t("linguas_jogo")), el("div", { class: "acoes" }, lingua(0, "portugues"), lingua(1, "ingles")),
      el("div", { class: "tres" }, el("div", {}, lista(info, "nivel_ensino", "nivel", "info-nivel_ensino")),
        el("div", {}, lista(info, "areadisciplinar", "areas", "info-areadisciplinar")),
        el("div", {}, campo(info, "name", "autor", "info-name"))),
      el("div", { class: "duas" }, el("div", {}, media(info, "media_inicial_1", "capa", "info-capa", "image/*")),
        el("div", {}, media(info, "media_final_1", "fecho", "info-fecho", "image/*"))),
      el("label", {}, t("privacidade")),
      el("div", { class: "acoes" }, el("label", { class: "pequeno-texto" }, el("input", { type: "checkbox", id: "privado",
        checked: jogo.privado, onchange: (e) => { jogo.privado = e.target.checked; desenharFormulario(); } }), " ", t("jogo_privado")),
        jogo.privado && jogo.codigo ? [el("span", {}, t("codigo") + ": "), el("span", { class: "codigo", id: "codigo" }, jogo.codigo),
          el("button", { type: "button", class: "secundario pequeno", id: "novo-codigo", onclick: novoCodigo }, t("novo_codigo"))]
          : jogo.privado ? el("span", { class: "pequeno-texto" }, t("codigo_depois")) : null));
  }

  // The last marker picture's rating, or the error of its upload.
  let avaliacao = null;

  function marcador() {
    const resultado = el("div", { id: "marcador-resultado" });
    if (avaliacao && avaliacao.erro) resultado.append(Editor.mensagem("erro", avaliacao.erro === 413 ? t("ficheiro_grande") : t("erro", { m: avaliacao.erro })));
    else if (avaliacao) {
      resultado.append(Editor.mensagem(avaliacao.warning ? "aviso" : "bom", t("classificacao", { n: avaliacao.rating })));
      if (avaliacao.warning) resultado.append(Editor.mensagem("aviso", t("marcador_fraco", { r: avaliacao.reason })));
    }
    return el("div", { class: "cartao" }, el("h2", {}, t("marcador")), el("p", { class: "pequeno-texto" }, t("marcador_ajuda")),
      el("input", { type: "file", id: "marcador-ficheiro", accept: "image/*", onchange: async (e) => {
        const ficheiro = e.target.files[0];
        if (!ficheiro) return;
        Editor.trocar(resultado, t("a_enviar"));
        try {
          avaliacao = await enviar(ficheiro, true);
        } catch (erro) {
          avaliacao = { erro: erro.status === 413 ? 413 : erro.message };
        }
        desenharFormulario();
      } }), resultado);
  }

  function achados() {
    if (!publicacao) return null;
    const jogavel = publicacao.result === "playable";
    return el("div", { class: "cartao", id: "achados" }, el("h2", {}, t("achados")),
      Editor.mensagem(jogavel ? "bom" : "erro", jogavel ? t("publicavel", { v: publicacao.versao_n }) : t("nao_publicavel")),
      el("ul", { class: "achados" }, publicacao.findings.filter((f) => !jogavel || f.severity !== "note").map((f) =>
        el("li", { class: f.severity }, el("strong", {}, f.severity), " · ", el("code", {}, f.file), " — ", f.what))));
  }

  function desenharFormulario() {
    const conteudo = document.getElementById("conteudo");
    const titulo = (Editor.lingua() === "en" ? jogo.info.nome_en || jogo.info.nome_pt : jogo.info.nome_pt || jogo.info.nome_en) || t("jogo_sem_titulo");
    document.title = "Vilmora — " + titulo;
    let mapaDiv = document.getElementById("mapa");
    if (!mapaDiv) mapaDiv = el("div", { id: "mapa" });
    Editor.trocar(conteudo, 
      el("h1", { id: "titulo-jogo" }, titulo),
      el("div", { class: "acoes" },
        el("button", { id: "guardar", onclick: guardar }, t("guardar")),
        el("button", { id: "publicar", onclick: publicar }, t("publicar")),
        el("a", { class: "botao", href: "/editor/results?id=" + id, id: "ver-resultados" }, t("resultados")),
        el("a", { href: "/editor/" }, t("voltar"))),
      mensagem ? Editor.mensagem(mensagem.tipo, t(mensagem.chave, mensagem.valores)) : null,
      achados(),
      el("div", { class: "editor" },
        el("div", {}, descricao(), marcador()),
        el("div", {}, el("div", { class: "cartao" }, el("h2", {}, t("pontos")), el("p", { class: "pequeno-texto" }, t("mapa_ajuda")),
          mapaDiv, el("ul", { class: "pontos", id: "lista-pontos" }), formularioPonto()))));
    if (!mapa) iniciarMapa();
    else mapa.invalidateSize();
    desenharPontos();
  }

  function corpo() {
    return { info: jogo.info, marcadores: jogo.marcadores, privado: jogo.privado };
  }

  async function guardar() {
    try {
      jogo = await api("PUT", "/editor/api/games/" + id, corpo());
      mensagem = { tipo: "bom", chave: "guardado" };
    } catch (e) {
      mensagem = { tipo: "erro", chave: "erro", valores: { m: e.message } };
    }
    desenharFormulario();
  }

  async function novoCodigo() {
    try {
      jogo.codigo = (await api("POST", "/editor/api/games/" + id + "/code")).codigo;
    } catch (e) {
      mensagem = { tipo: "erro", chave: "erro", valores: { m: e.message } };
    }
    desenharFormulario();
  }

  async function publicar() {
    mensagem = { tipo: "aviso", chave: "a_publicar" };
    publicacao = null;
    desenharFormulario();
    try {
      jogo = await api("PUT", "/editor/api/games/" + id, corpo());
      publicacao = await api("POST", "/editor/api/games/" + id + "/publish");
      if (publicacao.result === "playable") jogo.versao_n = publicacao.versao_n;
      mensagem = null;
    } catch (e) {
      mensagem = { tipo: "erro", chave: "erro", valores: { m: e.message } };
    }
    desenharFormulario();
  }

  Editor.iniciar(async () => {
    if (!jogo) jogo = await api("GET", "/editor/api/games/" + id);
    desenharFormulario();
  });
})();
