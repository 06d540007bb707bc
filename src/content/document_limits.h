#pragma once
// Size limits of the documents that come from the server or a downloaded package, one per kind,
// checked before a document is parsed: a document far larger than any real one is refused whole.

#include "platform/result.h"

#include <cstddef>
#include <string_view>

namespace vilmora {

enum class DocumentKind {
    Catalogue,       // getjogoslg_2: the games offered in a language (also the local game lists)
    PrivateGame,     // getjogoprivado: one game record, or "null"
    GameInformation, // getinfoofjogo: the game information panel's document
    InfoJogo,        // infojogo.json of a game package
    Marcadores,      // marcadoresfromjogo.json of a game package
    InitialInfo,     // InitialInfo.json of an AR content folder
};

struct DocumentLimit {
    std::string_view name; // as error texts name the document
    std::size_t maxBytes;
};

DocumentLimit documentLimit(DocumentKind kind);

// An error naming the document, its size and its limit when `text` is larger than the kind allows.
platform::Result<void> checkDocumentSize(DocumentKind kind, std::string_view text);

} // namespace vilmora
