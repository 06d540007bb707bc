// Outside bytes into the pinning handler's own DER reading: the certificate split, the length
// reader and the identifier text. None may read past the buffer; every malformation is an error value.

#include "server/vilmora_cert_handler.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto partes = vilmora::VilmoraCertHandler::ExtrairTbsESignatura(bytes)) {
        if (partes->tbs.size() > size || partes->sig.size() > size || partes->sigOid.empty())
            __builtin_trap();
    }
    std::int32_t pos = 0;
    const auto length = vilmora::VilmoraCertHandler::LerComprimento(bytes, pos);
    if (pos < 0 || static_cast<std::size_t>(pos) > size || (!length.ok() && pos != 0))
        __builtin_trap();
    if (size >= 2) {
        const auto oid = vilmora::VilmoraCertHandler::OidParaString(bytes, data[0] % size, static_cast<int>(data[1]));
        if (oid.ok() && oid->empty())
            __builtin_trap();
    }
    return 0;
}
