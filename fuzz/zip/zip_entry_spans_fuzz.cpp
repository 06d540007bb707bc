// Fuzzes the reading of where each zip entry lies: any bytes give spans inside the input or an
// error, never a read past the end; the overlap check never fails to sort or compare them.
#include "platform/libzip/entry_spans.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto spans = platform::libzip::entrySpans({data, size});
    if (!spans)
        return 0;
    for (const auto& span : *spans)
        if (span.begin >= span.end || span.end > size)
            std::abort();
    (void)platform::libzip::checkNoOverlap(std::move(*spans));
    return 0;
}
