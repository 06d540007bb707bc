/*
 * Builds the HTML page of one game from its names and the forms received for it. gamePage passes
 * the same list to resultsTable and sensorLogs, and each picks the forms of its own path and puts
 * a notice in place of an empty result. Text from forms and game data passes through escapeHtml,
 * directly or through cell, before it joins the markup; new output must do the same.
 */
#include "game_page.h"

#include "forms.h"

namespace vilmora::webplatform {

namespace {

// Takes an optional so that the result of form.value() can be passed directly; an absent field
// gives an empty cell and the columns stay aligned.
std::string cell(const std::optional<std::string>& text)
{
    return "<td>" + escapeHtml(text.value_or("")) + "</td>";
}

std::string resultsTable(const std::vector<ReceivedForm>& forms)
{
    // The order must match the headings below, after the received time: "labeljson" stands under
    // File and "historico" under History. With that first cell the row has eight cells, the number
    // used in the colspan of the empty notice.
    static const char* const kColumns[] = {"pontos", "pontos_ra", "resp_corretas", "resp_erradas", "tempo",
        "labeljson", "historico"};
    std::string html = "<table id=\"resultados\"><tr><th>Recebido / Received</th><th>Pontos / Points</th>"
                       "<th>Pontos RA / AR points</th><th>Certas / Right</th><th>Erradas / Wrong</th>"
                       "<th>Tempo (min) / Time (min)</th><th>Ficheiro / File</th><th>Histórico / History</th></tr>\n";
    int count = 0;
    for (const auto& form : forms) {
        if (form.path != kStatisticsForm)
            continue;
        ++count;
        html += "<tr>" + cell(form.receivedAt);
        for (const char* column : kColumns)
            html += cell(form.value(column));
        html += "</tr>\n";
    }
    if (count == 0)
        html += "<tr><td colspan=\"8\">Nenhum resultado recebido. / No results received.</td></tr>\n";
    return html + "</table>\n";
}

std::string sensorLogs(const std::vector<ReceivedForm>& forms)
{
    std::string html;
    for (const auto& form : forms) {
        if (form.path != kSensorLogForm)
            continue;
        // Text that does not parse is shown as a log with 0 readings. acceptForm refuses such
        // text, but rows moved over from the older tables are stored without that check.
        const auto samples = parseSensorSamples(form.value("textSensorData").value_or("")).value_or(
            std::vector<SensorSample>{});
        html += "<section class=\"sensor\"><h3>" + escapeHtml(form.value("nome_sensor").value_or("")) + " ("
            + escapeHtml(form.value("tipo").value_or("")) + ")</h3><p>Recebido / Received "
            + escapeHtml(form.receivedAt) + " · " + std::to_string(samples.size())
            + " leituras / readings</p>\n<table><tr><th>Som / Sound</th><th>PM2.5</th><th>PM10</th>"
              "<th>Latitude</th><th>Longitude</th><th>Hora / Time</th></tr>\n";
        for (const auto& sample : samples) {
            html += "<tr>";
            // A sample's six values come in the same order as the six headings above.
            for (const auto& value : sample)
                html += cell(value);
            html += "</tr>\n";
        }
        html += "</table></section>\n";
    }
    if (html.empty())
        html = "<p>Nenhum registo de sensor recebido. / No sensor logs received.</p>\n";
    return html;
}

} // namespace

// Works in a single pass, so the "&" of an inserted entity is not escaped again: "a<b" becomes
// "a&lt;b". Both quote characters are covered, so the result also fits inside a quoted attribute.
// Bytes of multi-byte UTF-8 characters match no case and pass unchanged.
std::string escapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// The forms are shown without looking at their "jogo_id", so the caller must pass only those of
// this game. Rows keep the order of the list.
std::string gamePage(const Game& game, const std::vector<ReceivedForm>& forms)
{
    // Escaped once here, because the title goes into both the head and the heading.
    const auto title = escapeHtml(game.info.value("nome_pt", std::string())) + " / "
        + escapeHtml(game.info.value("nome_en", std::string()));
    return "<!DOCTYPE html>\n<html lang=\"pt\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Vilmora — "
        + title
        + "</title>\n<style>body{font-family:sans-serif;margin:2em}main{display:flex;gap:2em;flex-wrap:wrap}"
          "main>div{flex:1 1 30em}table{border-collapse:collapse;margin-bottom:1em}"
          "td,th{border:1px solid #bbb;padding:.2em .5em;font-size:90%}th{background:#e8eef4}</style>\n"
          "</head>\n<body>\n<h1>"
        + title + "</h1>\n<p>Jogo / Game " + std::to_string(game.id)
        + "</p>\n<main>\n<div><h2>Resultados / Results</h2>\n" + resultsTable(forms)
        + "</div>\n<div><h2>Registos de sensores / Sensor logs</h2>\n" + sensorLogs(forms)
        + "</div>\n</main>\n</body>\n</html>\n";
}

} // namespace vilmora::webplatform
