/*
 * Turns the forms received for a game into one JSON document and then into three CSV tables. The
 * JSON step splits history strings into answers, judges them against the game's questions, and
 * unpacks sensor logs into classified readings. The CSV functions work only from that document, so
 * they rely on the keys it writes and must be given its result. Values that cannot be read as
 * numbers travel as null and become empty cells.
 */
#include "results.h"

#include "app_textos.h"
#include "forms.h"
#include "sensors/classificacao.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace vilmora::webplatform::editor {

namespace {

using nlohmann::json;

std::optional<double> decimal(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12.5x" is refused because the end was
    // not reached. It also accepts "inf" and "nan", which the second test keeps out.
    if (end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string colour(CorRgb c)
{
    // Room for "#", six digits and the closing NUL.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// The reading's category by the app's own tables: PM2.5 and PM10 for a particle sensor, the sound
// level for a noise sensor; values are rounded as the app rounds them.
void classify(json& reading, bool particles)
{
    // Null stays apart from zero, so a value that was not sent is not classified as a reading of
    // 0. Halves go away from zero: 12.5 becomes 13.
    auto rounded = [&](const char* key) -> std::optional<int> {
        if (reading[key].is_null())
            return std::nullopt;
        return static_cast<int>(std::lround(reading[key].get<double>()));
    };
    std::string_view label = kRotuloSemCategoria;
    CorRgb cor = kCorSemCategoria;
    int category = 0;
    if (particles) {
        const auto pm25 = rounded("pm25"), pm10 = rounded("pm10");
        // The lookup takes plain integers, so -1 stands in for a value that is absent.
        category = getResultadoSensoresPM(pm25.value_or(-1), pm10.value_or(-1));
        if (const auto* row = categoriaQualidadeAr(category)) {
            label = row->rotulo;
            cor = row->cor;
        }
    } else if (const auto som = rounded("som")) {
        if (const auto* row = categoriaRuido(*som)) {
            const auto all = categoriasRuido();
            // The category is the row's place in the table counted from 1, leaving 0 for no
            // category. The subtraction needs the row to point into the same table that
            // categoriasRuido shows.
            category = static_cast<int>(row - all.data()) + 1;
            label = row->rotulo;
            cor = row->cor;
        }
    }
    reading["category"] = category;
    const LgText texto = textosDaApp().get("sensores", label);
    reading["label_pt"] = std::string(texto.pt);
    reading["label_en"] = std::string(texto.en);
    reading["colour"] = colour(cor);
}

// Flattens the questions of all markers into one list, each with its marker's names, so that
// answers can be looked up by question id alone.
json questionsOf(const GameContent& game)
{
    json questions = json::array();
    for (const auto& m : game.marcadores) {
        for (const auto& q : m.questoes) {
            json options = json::array();
            // Pairs each option's two texts by position; the flags below must keep the same order,
            // because option k + 1 is the number used in answers.
            const std::pair<const std::string*, const std::string*> texts[] = {{&q.opcao_1_pt, &q.opcao_1_en},
                {&q.opcao_2_pt, &q.opcao_2_en}, {&q.opcao_3_pt, &q.opcao_3_en}, {&q.opcao_4_pt, &q.opcao_4_en}};
            const bool right[] = {q.isOpc1_correta, q.isOpc2_correta, q.isOpc3_correta, q.isOpc4_correta};
            for (int k = 0; k < 4; ++k)
                options.push_back({{"pt", *texts[k].first}, {"en", *texts[k].second}, {"right", right[k]}});
            questions.push_back({{"id", q.id}, {"marker_pt", m.nome_pt}, {"marker_en", m.nome_en},
                {"questao_pt", q.questao_pt}, {"questao_en", q.questao_en}, {"options", options}});
        }
    }
    return questions;
}

// Whether the ticked options ("1,3") are exactly the right ones; null for an unknown question.
json answerRight(const json& questions, const HistoryAnswer& answer)
{
    for (const auto& q : questions) {
        if (q["id"] != answer.questao_id)
            continue;
        // Builds the answer text that would be right: with options 1 and 3 right it is "1,3". The
        // comparison is of whole texts, so "3,1" or "1" does not match.
        std::string expected;
        for (int k = 0; k < 4; ++k) {
            if (q["options"][k]["right"].get<bool>())
                expected += (expected.empty() ? "" : ",") + std::to_string(k + 1);
        }
        // A single-choice question has at most one right option and is answered with its number.
        return answer.resp_id == expected;
    }
    return nullptr;
}

std::string field(const ReceivedForm& form, const char* name)
{
    return form.value(name).value_or("");
}

// A CSV cell; text that a spreadsheet would run as a formula starts with an apostrophe.
std::string cell(const json& value)
{
    // Null gives an empty cell, and numbers and booleans their JSON text. Only strings get the
    // apostrophe, so a numeric -5 stays a number while the text "-5" becomes "'-5".
    std::string text = value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
    if (value.is_string() && !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        text.insert(0, "'");
    // Quotes are needed only around a comma, a quote or a line break. Inner quotes are doubled:
    // a,"b" is written as "a,""b""".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string csv(const std::vector<std::string>& header, const std::vector<std::vector<json>>& rows)
{
    std::string out;
    // Header names are joined as they are, without cell, so they must hold no comma, quote or line
    // break.
    for (std::size_t i = 0; i < header.size(); ++i)
        out += (i ? "," : "") + header[i];
    out += "\r\n";
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            out += (i ? "," : "") + cell(row[i]);
        out += "\r\n";
    }
    return out;
}

// A number as sent: whole numbers stay whole ("5", not "5.0"); anything else is no number.
json numberOrText(const std::string& text)
{
    long long whole = 0;
    // Integers are tried first so that they keep their type. A whole number too large for long
    // long fails here and is read as a double below, losing exactness.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size())
        return whole;
    if (auto value = decimal(text))
        return *value;
    return nullptr;
}

} // namespace

std::vector<HistoryAnswer> readHistory(std::string_view history)
{
    std::vector<HistoryAnswer> answers;
    if (history.empty())
        return answers;
    std::size_t start = 0;
    // Traced on "12:3:|15:1": the first piece ends at 5 and gives (12, "3"), the next starts at 6
    // and gives (15, "1"). Its end is the text's size, so start moves past it and the loop stops.
    // A closing "|" leaves one last empty piece, which gives (0, "").
    while (start <= history.size()) {
        const auto end = std::min(history.find('|', start), history.size());
        const auto piece = history.substr(start, end - start);
        const auto colon = piece.find(':');
        const auto idText = piece.substr(0, colon);
        int id = 0;
        // An id that does not start with digits leaves 0, and the answer is still listed.
        std::from_chars(idText.data(), idText.data() + idText.size(), id);
        std::string resp;
        if (colon != std::string_view::npos) {
            const auto rest = piece.substr(colon + 1);
            // Keeps only what lies between the first and second colon; without a second colon, the
            // rest of the piece.
            resp = std::string(rest.substr(0, rest.find(':')));
        }
        answers.push_back({id, resp});
        start = end + 1;
    }
    return answers;
}

json resultsJson(const GameContent& game, const std::vector<ReceivedForm>& forms)
{
    // Built once, as every answer of every form is judged against the same list.
    json questions = questionsOf(game);
    json rows = json::array(), readings = json::array();
    for (const auto& form : forms) {
        if (form.path == kStatisticsForm) {
            json answers = json::array();
            for (const auto& answer : readHistory(field(form, "historico")))
                answers.push_back(
                    {{"questao_id", answer.questao_id}, {"resposta", answer.resp_id}, {"right", answerRight(questions, answer)}});
            json row = {{"received", form.receivedAt}, {"stamp", field(form, "labeljson")}};
            for (const char* name : {"pontos", "pontos_ra", "resp_corretas", "resp_erradas", "tempo"})
                row[name] = numberOrText(field(form, name));
            row["answers"] = answers;
            rows.push_back(row);
        } else if (form.path == kSensorLogForm) {
            const std::string tipo = field(form, "tipo");
            // A log that does not parse as a whole adds no readings instead of failing the page.
            const auto samples = parseSensorSamples(field(form, "textSensorData")).value_or(std::vector<SensorSample>{});
            for (const auto& s : samples) {
                json reading = {{"received", form.receivedAt}, {"sensor", field(form, "nome_sensor")}, {"tipo", tipo},
                    {"som", numberOrText(s[0])}, {"pm25", numberOrText(s[1])}, {"pm10", numberOrText(s[2])},
                    {"lat", numberOrText(s[3])}, {"lng", numberOrText(s[4])}, {"time", s[5]}};
                // Must follow the construction above, since it reads the three measured values
                // from the reading and adds category, labels and colour to it.
                classify(reading, tipo == "particulas");
                readings.push_back(reading);
            }
        }
    }
    return {{"game", {{"id", game.info.id}, {"nome_pt", game.info.nome_pt}, {"nome_en", game.info.nome_en}}},
        {"questions", questions}, {"results", rows}, {"readings", readings}};
}

std::string resultsCsv(const json& results)
{
    std::vector<std::vector<json>> rows;
    // The header passed to csv below must list the columns in the same order as these cells.
    for (const auto& r : results["results"])
        rows.push_back({r["received"], r["stamp"], r["pontos"], r["pontos_ra"], r["resp_corretas"], r["resp_erradas"], r["tempo"]});
    return csv({"received", "stamp", "pontos", "pontos_ra", "resp_corretas", "resp_erradas", "tempo"}, rows);
}

std::string answersCsv(const json& results)
{
    // The pointers refer into results, which outlives the map, so no question is copied.
    std::map<int, const json*> questions;
    for (const auto& q : results["questions"])
        questions[q["id"].get<int>()] = &q;
    std::vector<std::vector<json>> rows;
    for (const auto& r : results["results"]) {
        for (const auto& a : r["answers"]) {
            // An answer to a question the game does not hold keeps its row, with empty question
            // texts; its null verdict also becomes an empty cell.
            const auto found = questions.find(a["questao_id"].get<int>());
            const json pt = found == questions.end() ? json("") : (*found->second)["questao_pt"];
            const json en = found == questions.end() ? json("") : (*found->second)["questao_en"];
            rows.push_back({r["received"], r["stamp"], a["questao_id"], pt, en, a["resposta"], a["right"]});
        }
    }
    return csv({"received", "stamp", "questao_id", "questao_pt", "questao_en", "resposta", "right"}, rows);
}

std::string readingsCsv(const json& results)
{
    std::vector<std::vector<json>> rows;
    // The last cell is the English label, headed simply "label"; the Portuguese one and the colour
    // appear only in the JSON.
    for (const auto& r : results["readings"])
        rows.push_back({r["received"], r["sensor"], r["tipo"], r["time"], r["lat"], r["lng"], r["som"], r["pm25"],
            r["pm10"], r["category"], r["label_en"]});
    return csv({"received", "sensor", "tipo", "time", "lat", "lng", "som", "pm25", "pm10", "category", "label"}, rows);
}

} // namespace vilmora::webplatform::editor
