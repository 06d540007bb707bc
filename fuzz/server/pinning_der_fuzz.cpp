// Outside bytes into the pinning handler's own DER reading: the certificate split, the length
// reader and the identifier text. None may read past the buffer or let an error escape.

#include "server/vilmora_cert_handler.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    std::vector<std::uint8_t> tbs;
    std::vector<std::uint8_t> sig;
    std::string oid;
    if (vilmora::VilmoraCertHandler::ExtrairTbsESignatura(bytes, tbs, sig, oid)) {
        if (tbs.size() > size || sig.size() > size || oid.empty())
            __builtin_trap();
    }
    try {
        std::int32_t pos = 0;
        vilmora::VilmoraCertHandler::LerComprimento(bytes, pos);
    } catch (const vilmora::DerErro&) {
    }
    try {
        if (size >= 2)
            vilmora::VilmoraCertHandler::OidParaString(bytes, data[0] % size, static_cast<int>(data[1]));
    } catch (const vilmora::DerErro&) {
    }
    return 0;
}
