#include "content/text_cut.h"

#include "platform/utf8.h"

namespace vilmora {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

} // namespace

std::string cutText(std::string_view text, std::size_t maxCodePoints)
{
    if (platform::utf8::offsetOf(text, maxCodePoints) == text.size())
        return std::string(text);
    if (maxCodePoints == 0)
        return std::string();
    // The first code points that leave room for the ellipsis.
    return std::string(text.substr(0, platform::utf8::offsetOf(text, maxCodePoints - 1))) + std::string(kEllipsis);
}

} // namespace vilmora
