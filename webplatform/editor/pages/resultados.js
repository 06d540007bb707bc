// A game's results: each group's row and answers, and the sensor readings on the map and over time.
"use strict";
(() => {
  const { t, el, api } = Editor;
  const id = Editor.parametro("id");
  let dados = null;
  let mapa = null;

  const texto = (pt, en) => (Editor.lingua() === "en" ? en || pt : pt || en) || "";

  function tabelaResultados() {
    if (!dados.results.length) return el("p", { class: "vazio" }, t("sem_resultados"));
    return el("table", { id: "tabela-resultados" },
      el("tr", {}, el("th", {}, t("recebido")), el("th", {}, t("inicio")), el("th", { class: "numero" }, t("pontos_col")),
        el("th", { class: "numero" }, t("pontos_ra")), el("th", { class: "numero" }, t("certas")),
        el("th", { class: "numero" }, t("erradas")), el("th", { class: "numero" }, t("tempo"))),
      dados.results.map((r, i) => el("tr", { id: "resultado-" + i }, el("td", {}, r.received), el("td", {}, r.stamp || "—"),
        ["pontos", "pontos_ra", "resp_corretas", "resp_erradas", "tempo"].map((k) => el("td", { class: "numero" }, r[k] === null ? "" : r[k])))));
  }

  function textoResposta(questao, resposta) {
    if (!questao || resposta === "") return resposta;
    return resposta.split(",").map((n) => {
      const opcao = questao.options[Number(n) - 1];
      return opcao ? n + ". " + texto(opcao.pt, opcao.en) : n;
    }).join("; ");
  }

  function respostas() {
    if (!dados.results.length) return null;
    const porId = new Map(dados.questions.map((q) => [q.id, q]));
    return dados.results.map((r, i) => el("div", { class: "cartao", id: "respostas-" + i },
      el("h3", {}, t("recebido") + " " + r.received + (r.stamp ? " · " + r.stamp : "")),
      el("table", {}, el("tr", {}, el("th", {}, t("questao")), el("th", {}, t("resposta")), el("th", {}, "")),
        r.answers.map((a) => {
          const q = porId.get(a.questao_id);
          return el("tr", {}, el("td", {}, q ? texto(q.questao_pt, q.questao_en) : t("questao_desconhecida", { id: a.questao_id })),
            el("td", {}, textoResposta(q, a.resposta)),
            el("td", {}, a.right === true ? el("span", { class: "certa" }, t("certa_abrev"))
              : a.right === false ? el("span", { class: "errada" }, t("errada_abrev")) : ""));
        }))));
  }

  function valorLeitura(l) {
    return l.tipo === "particulas" ? "PM2.5 " + l.pm25 + " · PM10 " + l.pm10 : l.som + " dB";
  }

  function legenda(leituras) {
    const vistas = new Map();
    for (const l of [...leituras].sort((a, b) => a.category - b.category)) vistas.set(l.tipo + l.category, l);
    return el("div", { class: "legenda" }, [...vistas.values()].map((l) => {
      const s = el("span", {}, texto(l.label_pt, l.label_en));
      s.style.setProperty("--cor", l.colour);
      return s;
    }));
  }

  // Readings over time: one line per measured value, each point in its category's colour.
  function grafico(leituras, n) {
    const NS = "http://www.w3.org/2000/svg";
    const svg = document.createElementNS(NS, "svg");
    svg.setAttribute("viewBox", "0 0 800 240");
    svg.setAttribute("id", "grafico-leituras-" + n);
    const series = [["pm25", "#1c6e8c"], ["pm10", "#7b4fa0"], ["som", "#333333"]]
      .filter(([k]) => leituras.some((l) => typeof l[k] === "number" && l[k] >= 0));
    const valores = leituras.flatMap((l) => series.map(([k]) => l[k]).filter((v) => typeof v === "number" && v >= 0));
    const maximo = Math.max(1, ...valores);
    const x = (i) => 50 + (leituras.length > 1 ? (i * 730) / (leituras.length - 1) : 365);
    const y = (v) => 210 - (v / maximo) * 190;
    const linha = (x1, y1, x2, y2, cor) => {
      const l = document.createElementNS(NS, "line");
      for (const [k, v] of Object.entries({ x1, y1, x2, y2, stroke: cor, "stroke-width": 1 })) l.setAttribute(k, v);
      svg.appendChild(l);
    };
    const rotulo = (tx, ty, conteudo, ancora) => {
      const e = document.createElementNS(NS, "text");
      for (const [k, v] of Object.entries({ x: tx, y: ty, "font-size": 11, fill: "#4a5866", "text-anchor": ancora || "start" })) e.setAttribute(k, v);
      e.textContent = conteudo;
      svg.appendChild(e);
    };
    linha(50, 210, 780, 210, "#999");
    linha(50, 20, 50, 210, "#999");
    rotulo(45, 24, String(Math.round(maximo)), "end");
    rotulo(45, 214, "0", "end");
    if (leituras.length) {
      rotulo(50, 228, leituras[0].time);
      rotulo(780, 228, leituras[leituras.length - 1].time, "end");
    }
    series.forEach(([k, cor], s) => {
      const pontos = leituras.map((l, i) => [i, l[k]]).filter(([, v]) => typeof v === "number" && v >= 0);
      const caminho = document.createElementNS(NS, "polyline");
      caminho.setAttribute("points", pontos.map(([i, v]) => x(i) + "," + y(v)).join(" "));
      caminho.setAttribute("fill", "none");
      caminho.setAttribute("stroke", cor);
      caminho.setAttribute("stroke-width", 1.5);
      svg.appendChild(caminho);
      for (const [i, v] of pontos) {
        const c = document.createElementNS(NS, "circle");
        for (const [a, b] of Object.entries({ cx: x(i), cy: y(v), r: 4, fill: leituras[i].colour, stroke: "#333", "stroke-width": 0.5 })) c.setAttribute(a, b);
        svg.appendChild(c);
      }
      rotulo(700, 16 + s * 13, k === "som" ? "dB" : k.toUpperCase().replace("PM25", "PM2.5"));
      linha(680, 12 + s * 13, 696, 12 + s * 13, cor);
    });
    return el("div", { class: "grafico" }, svg);
  }

  // The readings grouped by the log they came in (one sensor, one upload).
  function registos() {
    const porRegisto = new Map();
    for (const l of dados.readings) {
      const chave = l.received + "\u0000" + l.sensor + "\u0000" + l.tipo;
      if (!porRegisto.has(chave)) porRegisto.set(chave, []);
      porRegisto.get(chave).push(l);
    }
    return [...porRegisto.values()];
  }

  function leituras() {
    if (!dados.readings.length) return [el("p", { class: "vazio" }, t("sem_leituras")), el("div", { id: "mapa-leituras" })];
    const tipos = [["particulas", t("particulas")], ["ruido", t("ruido")]]
      .filter(([tipo]) => dados.readings.some((l) => (l.tipo === "particulas") === (tipo === "particulas")));
    return [tipos.map(([tipo, nome]) => el("div", { class: "legenda-tipo" }, el("strong", {}, nome + ":"),
      legenda(dados.readings.filter((l) => (l.tipo === "particulas") === (tipo === "particulas"))))),
      el("div", { id: "mapa-leituras" }), el("h3", {}, t("grafico")),
      registos().map((registo, n) => el("div", { class: "registo", id: "registo-" + n },
        el("h4", { class: "sensor" }, registo[0].sensor, " · ",
          registo[0].tipo === "particulas" ? t("particulas") : t("ruido"), " · ",
          t("n_leituras", { n: registo.length }), " · ", t("recebido") + " " + registo[0].received),
        legenda(registo), grafico(registo, n)))];
  }

  function desenharMapa() {
    if (mapa) { mapa.remove(); mapa = null; }
    mapa = L.map("mapa-leituras");
    L.tileLayer("/tiles/{z}/{x}/{y}.png", { maxZoom: 19, attribution: "Vilmora" }).addTo(mapa);
    const comPosicao = dados.readings.filter((l) => typeof l.lat === "number" && typeof l.lng === "number");
    for (const l of comPosicao) {
      L.circleMarker([l.lat, l.lng], { radius: 7, color: "#333", weight: 1, fillColor: l.colour, fillOpacity: 0.9 })
        .bindTooltip(l.sensor + " · " + l.time + " · " + valorLeitura(l) + " · " + texto(l.label_pt, l.label_en))
        .addTo(mapa);
    }
    if (comPosicao.length) mapa.fitBounds(L.latLngBounds(comPosicao.map((l) => [l.lat, l.lng])).pad(0.2), { maxZoom: 17 });
    else mapa.setView([40.6412, -8.6537], 14);
  }

  function desenhar() {
    const titulo = texto(dados.game.nome_pt, dados.game.nome_en) || t("jogo_sem_titulo");
    document.title = "Vilmora — " + t("resultados_de") + " — " + titulo;
    const base = "/editor/api/games/" + id + "/";
    Editor.trocar(document.getElementById("conteudo"), 
      el("h1", { id: "titulo-resultados" }, t("resultados_de") + " — " + titulo),
      el("div", { class: "acoes" }, el("span", {}, t("descarregar")),
        el("a", { class: "botao", href: base + "results.csv", id: "csv-resultados" }, t("csv_resultados")),
        el("a", { class: "botao", href: base + "answers.csv", id: "csv-respostas" }, t("csv_respostas")),
        el("a", { class: "botao", href: base + "readings.csv", id: "csv-leituras" }, t("csv_leituras")),
        el("a", { href: "/editor/game?id=" + id }, t("editar")), el("a", { href: "/editor/" }, t("voltar"))),
      el("div", { class: "cartao" }, el("h2", {}, t("grupos")), tabelaResultados()),
      el("h2", {}, t("respostas")), respostas() || el("p", { class: "vazio" }, t("sem_resultados")),
      el("div", { class: "cartao" }, el("h2", {}, t("leituras")), leituras()));
    desenharMapa();
  }

  Editor.iniciar(async () => {
    if (!dados) dados = await api("GET", "/editor/api/games/" + id + "/results");
    desenhar();
  });
})();
