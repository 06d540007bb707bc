/*
 * Writes a list of answers as one text and reads it back. Nothing is escaped, so resp_id must hold
 * neither ':' nor '|', and meta no '|'.
 */
#include "game/historico.h"

#include <charconv>

namespace vilmora {

std::string toTextHistorico(const std::vector<Historicodata>& lista)
{
    std::string texto;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const Historicodata& h = lista[i];
        if (i > 0)
            texto += '|';
        texto += std::to_string(h.questao_id) + ':' + h.resp_id + ':' + h.meta;
    }
    return texto;
}

std::vector<Historicodata> stringToHistorico(std::string_view texto)
{
    std::vector<Historicodata> lista;
    if (texto.empty())
        return lista;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t fim = texto.find('|', inicio);
        const std::string_view entrada = texto.substr(inicio, fim == std::string_view::npos ? texto.npos : fim - inicio);
        const std::size_t dois = entrada.find(':');
        const std::string_view id = entrada.substr(0, dois);
        Historicodata h;
        // Leading digits are enough, so "12a" reads as 12; an empty or overflowing id gives 0.
        if (std::from_chars(id.data(), id.data() + id.size(), h.questao_id).ec != std::errc{})
            h.questao_id = 0;
        if (dois != std::string_view::npos) {
            const std::string_view resto = entrada.substr(dois + 1);
            // Without a second ':' the whole rest is the answer; without a first one resp_id stays
            // empty.
            h.resp_id = std::string(resto.substr(0, resto.find(':')));
        }
        lista.push_back(std::move(h));
        if (fim == std::string_view::npos)
            break;
        // A trailing '|' yields one more entry, with id 0.
        inicio = fim + 1;
    }
    return lista;
}

} // namespace vilmora
