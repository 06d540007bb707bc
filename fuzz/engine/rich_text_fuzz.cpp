// Feeds arbitrary bytes to the rich-text parser: game texts arrive from the server and are shown
// through it, so no markup may crash it or lose the plain text's line structure.
#include "engine/rich_text.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const auto lines = engine::parseRichText(markup);
    const auto plain = engine::plainLines(markup);
    if (lines.size() != plain.size())
        std::abort();
    (void)engine::plainText(markup);
    return 0;
}
