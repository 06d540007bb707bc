#pragma once
// The short Portuguese text that tells a player why a stored document could not be used: its file
// and, for a broken JSON document, the line where reading stopped. The reader's own message, in
// English and full of parser terms, goes to the log only.

#include "platform/result.h"

#include <filesystem>
#include <string>

namespace vilmora {

// `texto` is the outcome of reading `ficheiro`; the document was read but could not be used when it
// holds a text.
std::string textoDocumentoInvalido(const std::filesystem::path& ficheiro, const platform::Result<std::string>& texto);

} // namespace vilmora
