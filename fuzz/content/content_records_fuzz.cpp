// Outside bytes through every reader of game content and of the player record: any input gives a
// record or an error value, never a crash or an exception; and the cut of a text to what a row shows.
#include "content/jogodata.h"
#include "content/jogopronto.h"
#include "content/marcadores.h"
#include "content/player_file.h"
#include "content/text_cut.h"
#include "round_trip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using fuzzing::checkRoundTrip;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkRoundTrip(vilmora::JogoprontoLista::CreateFromJSON(text));
    checkRoundTrip(vilmora::Marcadorlista::CreateFromJSON(text));
    checkRoundTrip(vilmora::fromJson<vilmora::Jogodata>(text));
    (void)vilmora::fromJsonOrNull<vilmora::Jogopronto>(text);

    const auto player = vilmora::decodePlayerData({data, size});
    if (player) {
        const auto again = vilmora::decodePlayerData(vilmora::encodePlayerData(*player));
        if (!again || !(*again == *player))
            std::abort();
    }

    // A cut text is the input itself, or a prefix of it followed by the ellipsis.
    const std::size_t max = size > 0 ? data[0] % 16 : 0;
    const std::string cut = vilmora::cutText(text, max);
    constexpr std::string_view ellipsis = "\u2026";
    const bool whole = cut == text;
    const bool prefix = cut.size() >= ellipsis.size() && cut.ends_with(ellipsis)
        && text.starts_with(std::string_view(cut).substr(0, cut.size() - ellipsis.size()));
    if (!whole && !prefix && !(max == 0 && cut.empty()))
        std::abort();
    return 0;
}
