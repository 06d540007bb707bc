// Lays arbitrary bytes out as a text in a box: game texts arrive from the server, so no markup or
// broken UTF-8 may crash the layout, loop, or put a line of more than one character past the box.
// The first two bytes choose the box's width and the alignment.
#include "engine/text_layout.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const float width = static_cast<float>(data[0]) * 4;
    const auto alignment = static_cast<engine::TextAlignment>(data[1] % 9);
    const std::string_view markup(reinterpret_cast<const char*>(data + 2), size - 2);
    const engine::TextBoxStyle style{20, alignment, true};
    const auto laid = engine::layoutText(markup, style, {width, 300}, engine::fixedWidthMetrics());
    for (const auto& line : laid.lines) {
        std::size_t characters = 0;
        for (const auto& run : line.runs)
            characters += engine::decodeUtf8(run.text).size();
        if (width > 0 && characters > 1 && line.width > width + 0.01f)
            std::abort();
    }
    return 0;
}
