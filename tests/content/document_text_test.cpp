// What a player is told about a stored document that cannot be used.
#include "content/document_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vilmora {
namespace {

TEST(DocumentText, NamesTheFileAndTheLineNeverTheParser)
{
    static const struct {
        const char* texto; // nullptr: the file could not be read
        const char* esperado;
    } cases[] = {
        {nullptr, "o ficheiro infojogo.json não foi lido"},
        {"{\"id\": 1, \"nome\": ", "o ficheiro infojogo.json está danificado (linha 1)"},
        {"{\n  \"id\": 1,\n  \"nome\": \"A\"\n  \"x\": 2\n}", "o ficheiro infojogo.json está danificado (linha 4)"},
        {"", "o ficheiro infojogo.json está danificado (linha 1)"},
        {"{\"total_marcadores\": \"quatro\"}", "o ficheiro infojogo.json não é válido"},
    };
    for (const auto& c : cases) {
        const auto lido = c.texto ? platform::Result<std::string>(std::string(c.texto))
                                  : platform::Result<std::string>(platform::Error{"No such file or directory"});
        EXPECT_EQ(textoDocumentoInvalido("/dados/jogo/id1/infojogo.json", lido), c.esperado) << (c.texto ? c.texto : "");
    }
}

} // namespace
} // namespace vilmora
