#include "content/document_text.h"

#include "content/json_mapping.h"

#include <algorithm>
#include <optional>

namespace vilmora {

namespace {

// The line (from 1) at which a JSON parser gives up on `text`, or nothing when it reads as JSON.
std::optional<long> linhaDoErro(const std::string& text)
{
    try {
        const auto parsed = json_mapping::ReadJson::parse(text);
        static_cast<void>(parsed);
        return std::nullopt;
    } catch (const json_mapping::ReadJson::parse_error& e) {
        // `byte` counts from 1 up to the character that stopped the parser.
        const std::size_t ate = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        return 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(ate), '\n');
    } catch (const json_mapping::ReadJson::exception&) {
        return 1;
    }
}

} // namespace

std::string textoDocumentoInvalido(const std::filesystem::path& ficheiro, const platform::Result<std::string>& texto)
{
    const std::string nome = ficheiro.filename().string();
    if (!texto)
        return "o ficheiro " + nome + " não foi lido";
    if (const auto linha = linhaDoErro(*texto))
        return "o ficheiro " + nome + " está danificado (linha " + std::to_string(*linha) + ")";
    return "o ficheiro " + nome + " não é válido";
}

} // namespace vilmora
