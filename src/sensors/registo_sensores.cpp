/*
 * Keeps the log in memory and mirrors it to disk. While m_emDia holds, m_tamanho is the exact file
 * length and a reading only replaces the tail; otherwise gravarTudo writes everything and restores
 * both.
 */
#include "sensors/registo_sensores.h"

#include "platform/storage.h"

#include <string>

namespace vilmora {

namespace {

// The compact document ends with the data list and the object: "...]}".
constexpr std::string_view kFecho = "]}";

std::span<const std::uint8_t> bytesDe(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

} // namespace

platform::Result<void> RegistoSensores::criar(const std::filesystem::path& ficheiro, SensorLista lista)
{
    m_lista = std::move(lista);
    m_ficheiro = ficheiro;
    m_emDia = false;
    VILMORA_TRY(m_storage.createDirectories(ficheiro.parent_path()));
    return gravarTudo();
}

platform::Result<void> RegistoSensores::acrescentar(const SensorData& amostra)
{
    m_lista.data.push_back(amostra);
    if (!m_emDia)
        return gravarTudo();
    // Over the old "]}": the new element, then the closing bytes again.
    std::string cauda = m_lista.data.size() == 1 ? "" : ",";
    cauda += toJson(amostra);
    cauda += kFecho;
    // For a 120-byte file this is 118, where the old closing bytes begin.
    const std::uint64_t inicio = m_tamanho - kFecho.size();
    if (auto escrito = m_storage.replaceTail(m_ficheiro, inicio, bytesDe(cauda)); !escrito) {
        // The sample stays in m_lista, so the next full write includes it.
        m_emDia = false;
        return escrito;
    }
    m_tamanho = inicio + cauda.size();
    return platform::success();
}

platform::Result<void> RegistoSensores::gravarTudo()
{
    const std::string texto = toJson(m_lista);
    if (auto escrito = m_storage.writeText(m_ficheiro, texto); !escrito) {
        m_emDia = false;
        return escrito;
    }
    m_tamanho = texto.size();
    // Without this exact ending the tail cannot be replaced, so the next reading writes the whole
    // file.
    m_emDia = texto.ends_with(kFecho);
    return platform::success();
}

} // namespace vilmora
