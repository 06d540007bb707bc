// Feeds arbitrary request bytes to the scanner that finds a request's headers end and its body's
// length: fed whole, byte by byte or in two parts, it answers the same, and it finds the end exactly
// when the bytes hold a blank line.

#include "request_head.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using vilmora::webplatform::RequestHead;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto* bytes = reinterpret_cast<const char*>(data);
    RequestHead whole, single, split;
    whole.feed(bytes, size);
    for (std::size_t n = 0; n < size; ++n)
        single.feed(bytes + n, 1);
    const std::size_t cut = size ? data[0] % (size + 1) : 0;
    split.feed(bytes, cut);
    split.feed(bytes + cut, size - cut);
    for (const RequestHead* other : {&single, &split}) {
        if (other->headersDone() != whole.headersDone() || other->bodyLeftUnread() != whole.bodyLeftUnread())
            std::abort();
    }
    if (whole.headersDone() != (std::string_view(bytes, size).find("\r\n\r\n") != std::string_view::npos))
        std::abort();
    whole.reset();
    if (whole.headersDone() || whole.bodyLeftUnread())
        std::abort();
    return 0;
}
