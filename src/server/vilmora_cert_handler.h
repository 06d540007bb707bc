#pragma once
// VilmoraCertHandler: accepts a server leaf only when it chains, by name and by RSA signature, to the
// two pinned CA certificates, every certificate is inside its validity window, and the leaf names the
// requested host. One handler serves one request.

#include "platform/clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/result.h"
#include "platform/x509.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vilmora {

// What a certificate's signature covers and carries: the to-be-signed SEQUENCE (tag and length
// included), the signature bytes and the signature algorithm's identifier.
struct PartesAssinadas {
    std::vector<std::uint8_t> tbs;
    std::vector<std::uint8_t> sig;
    std::string sigOid;
};

class VilmoraCertHandler final : public platform::CertificateHandler {
public:
    // Parses both pinned certificates. When one does not parse, every leaf is refused (and the reason
    // logged with each refusal): pinning never silently falls back to trusting anything.
    VilmoraCertHandler(std::span<const std::uint8_t> rootDer, std::span<const std::uint8_t> intermediateDer,
                       const platform::X509Service& x509, const platform::Clock& clock, platform::Log& log);

    bool validateCertificate(std::span<const std::uint8_t> leafDer, std::string_view host) override
    {
        return ValidateCertificate(leafDer, host);
    }

    // The whole decision; nothing escapes it, every failure answers false.
    bool ValidateCertificate(std::span<const std::uint8_t> certificateData, std::string_view host);

    // Both ends of the window count as inside; outside logs a warning naming `nome` with UTC dates.
    bool DentroDaValidade(const platform::Certificate& cert, std::chrono::system_clock::time_point agoraUtc,
                          std::string_view nome) const;
    // Whether `certDer`'s signature verifies with `emissor`'s RSA key (SHA-256/384/512, PKCS#1 v1.5).
    bool AssinadoPor(std::span<const std::uint8_t> certDer, const platform::Certificate& emissor) const;

    // The DER readers work on outside bytes: every malformation (a wrong tag, a read past the end, a
    // bad length) is an error value saying what, never an exception. `pos` advances only on success.

    // Splits a DER certificate into what its signature covers and carries.
    static platform::Result<PartesAssinadas> ExtrairTbsESignatura(std::span<const std::uint8_t> der);
    // The byte at `pos`, advancing `pos`.
    static platform::Result<std::uint8_t> LerTag(std::span<const std::uint8_t> data, std::int32_t& pos);
    // A DER length (short form, or long form of 1 to 4 bytes), advancing `pos`; "DER: comprimento
    // invalido" for the long form of 0 or more than 4 bytes.
    static platform::Result<int> LerComprimento(std::span<const std::uint8_t> data, std::int32_t& pos);
    // The dotted text of the OBJECT IDENTIFIER content `data[start, start + len)`; an error when that
    // range is empty or leaves the buffer.
    static platform::Result<std::string> OidParaString(std::span<const std::uint8_t> data, int start, int len);

    // Whether `leaf` is issued for `host`: a DNS host against the DNS names (case-insensitive, a
    // wildcard only as the whole leftmost label of a name with at least two more labels), an IP host
    // against the IP addresses.
    static bool NomeCorresponde(const platform::Certificate& leaf, std::string_view host);

private:
    const platform::X509Service& m_x509;
    const platform::Clock& m_clock;
    platform::Log& m_log;
    std::optional<platform::Certificate> _root;
    std::optional<platform::Certificate> _intermediate;
    std::string m_erroFixados; // why a pinned certificate did not parse
};

} // namespace vilmora
