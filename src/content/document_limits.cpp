#include "content/document_limits.h"

#include <string>

namespace vilmora {

namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;

} // namespace

// Each limit is far above what a real document of its kind holds (a catalogue entry is a few hundred
// bytes, a whole game's markers and questions tens of KiB) and far below what would stall the app.
DocumentLimit documentLimit(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Catalogue:
        return {"catálogo", 2 * kMiB};
    case DocumentKind::PrivateGame:
        return {"jogo privado", 64 * kKiB};
    case DocumentKind::GameInformation:
        return {"informação do jogo", 256 * kKiB};
    case DocumentKind::InfoJogo:
        return {"infojogo.json", 256 * kKiB};
    case DocumentKind::Marcadores:
        return {"marcadoresfromjogo.json", 4 * kMiB};
    case DocumentKind::InitialInfo:
        return {"InitialInfo.json", 1 * kMiB};
    }
    VILMORA_CHECK(!"an unknown document kind");
    return {"documento", 0};
}

platform::Result<void> checkDocumentSize(DocumentKind kind, std::string_view text)
{
    const DocumentLimit limit = documentLimit(kind);
    if (text.size() <= limit.maxBytes)
        return platform::success();
    return platform::Error{"documento demasiado grande: " + std::string(limit.name) + " com "
                           + std::to_string(text.size()) + " bytes (máximo " + std::to_string(limit.maxBytes) + ")", platform::Error::Kind::TooLarge};
}

} // namespace vilmora
