/*
 * Builds the texts the console sends and shows: the form fields for a result or a sensor log, and
 * the history window's text. It only converts its arguments and touches neither files nor screen.
 */
#include "admin/admin_textos.h"

#include "game/envio_resultados.h"

#include <charconv>

namespace vilmora::admin {

namespace {

// to_chars gives the shortest text that reads back as the same float, with a point whatever the
// locale: 38.7223f becomes "38.7223".
std::string numero(float v)
{
    char buffer[32];
    const auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return erro == std::errc{} ? std::string(buffer, fim) : std::string("0");
}

// Characters `de`..`ate` (counted from 1) of the label, or what there is of them.
std::string_view parte(std::string_view label, std::size_t de, std::size_t ate)
{
    // This check keeps substr from throwing on a short label. Characters 5 to 6 of "20240501" are
    // substr(4, 2), "05".
    if (label.size() < de)
        return {};
    return label.substr(de - 1, ate - de + 1);
}

} // namespace

std::vector<platform::FormField> formularioEstatisticas(const Resultadodata& r, const std::string& label)
{
    // The qualified name calls the shared form builder of the outer namespace; the console adds
    // only the file name.
    auto campos = vilmora::formularioEstatisticas(r);
    campos.push_back({"labeljson", label});
    return campos;
}

std::vector<platform::FormField> formularioSensores(const SensorLista& s)
{
    return {{"jogo_id", std::to_string(s.jogo_id)},
            {"tipo", s.tipo},
            {"nome_sensor", s.nome_sensor},
            {"textSensorData", toTextSensorData(s.data)}};
}

std::string toTextSensorData(const std::vector<SensorData>& samples)
{
    // Values carry no names, so their order is the format: "&" parts the values and "|" the
    // samples. No samples give an empty text.
    std::string texto;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const SensorData& d = samples[i];
        if (i > 0)
            texto += "|";
        texto += std::to_string(d.som) + "&" + std::to_string(d.pm25) + "&" + std::to_string(d.pm10) + "&" +
                 numero(d.latitude) + "&" + numero(d.longitude) + "&" + d.diaHoraAgora;
    }
    return texto;
}

std::string textoHistorico(std::string_view label, const std::optional<Resultadodata>& r, const Textos::Secao& texto)
{
    // The date comes from the file name, not the record: "20240501103000.json" gives day 01, month
    // 05, year 2024 and 10:30.
    std::string t = texto("dia") + std::string(parte(label, 7, 8)) + texto("mes") + std::string(parte(label, 5, 6)) +
                    texto("ano") + std::string(parte(label, 1, 4)) + "<br>";
    t += texto("hora") + std::string(parte(label, 9, 10)) + ":" + std::string(parte(label, 11, 12));
    t += "<br>";
    // Without a record the text ends after the time.
    if (!r)
        return t;
    const auto simNao = [&](bool v) { return texto(v ? "sim" : "nao"); };
    const std::pair<const char*, std::string> linhas[] = {
        {"jogo_id", std::to_string(r->jogo_id)},
        {"pontos", std::to_string(r->pontos)},
        {"pontos_ra", std::to_string(r->pontos_ra)},
        {"resp_corretas", std::to_string(r->resp_corretas)},
        {"resp_erradas", std::to_string(r->resp_erradas)},
        {"tempo", std::to_string(r->tempo_minutos)},
        {"sincronizado", simNao(r->enviado)},
        {"completo", simNao(r->completo)}};
    for (const auto& [nome, valor] : linhas)
        t += texto(nome) + valor + "<br>";
    return t;
}

} // namespace vilmora::admin
