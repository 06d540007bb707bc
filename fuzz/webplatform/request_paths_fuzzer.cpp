// Feeds arbitrary text to the storage path and number parsers; a parsed package must be one that the
// canonical path for its key also gives.

#include "request_paths.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace vilmora::webplatform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto number = parseDecimal(text); number && *number < 0)
        std::abort();

    const auto key = parseStoragePath(text);
    if (!key)
        return 0;
    if (text.find("..") != std::string_view::npos || text.find("//") != std::string_view::npos)
        std::abort();
    std::string canonical = "os33arbooks.zip";
    if (key->kind != PackageKind::ArBooks) {
        const auto id = std::to_string(key->id);
        canonical = std::string("exportjogos_v2/") + (key->kind == PackageKind::PrivateGame ? "p_id" : "id") + id
            + "/jogoid" + id + ".zip";
    }
    if (parseStoragePath(canonical) != key)
        std::abort();
    return 0;
}
