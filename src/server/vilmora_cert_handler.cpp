/*
 * Decides whether a server's certificate is accepted, using two pinned certificates parsed once at
 * construction. ValidateCertificate runs the checks in order and stops at the first failure:
 * validity windows, issuer names, the two signatures, then the host name. For each signature,
 * AssinadoPor has ExtrairTbsESignatura cut the raw DER into signed bytes, algorithm and signature,
 * and passes these to the X509 service. The DER readers share one position that moves forward
 * through the buffer, so their call order must follow the certificate's layout.
 */
#include "server/vilmora_cert_handler.h"

#include <cstdio>

namespace vilmora {

namespace {

constexpr std::string_view kPrefixo = "[VilmoraCertHandler] ";

// "YYYY-MM-DD HH:MM:SSZ", the universal sortable form.
std::string formaUniversal(std::chrono::sys_seconds t)
{
    using namespace std::chrono;
    // floor rather than truncation keeps the time of day non-negative before 1970: one second
    // before the epoch is 1969-12-31 23:59:59.
    const auto dia = floor<days>(t);
    const year_month_day ymd{dia};
    const hh_mm_ss hms{t - dia};
    char texto[40];
    std::snprintf(texto, sizeof texto, "%04d-%02u-%02u %02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return texto;
}

// Compares against the dotted text that OidParaString builds; for any other algorithm the result
// is empty and AssinadoPor refuses the certificate.
std::optional<platform::HashAlg> hashDoOid(std::string_view oid)
{
    if (oid == "1.2.840.113549.1.1.11")
        return platform::HashAlg::Sha256;
    if (oid == "1.2.840.113549.1.1.12")
        return platform::HashAlg::Sha384;
    if (oid == "1.2.840.113549.1.1.13")
        return platform::HashAlg::Sha512;
    return std::nullopt;
}

// Moves `pos` by `delta`, refusing to land outside [0, size].
platform::Result<void> avancar(std::span<const std::uint8_t> data, std::int32_t& pos, std::int64_t delta)
{
    // Added in 64 bits so that a huge length cannot wrap. A negative delta is possible, because
    // LerComprimento can return one. Landing exactly on size is allowed: the last element ends
    // there.
    const std::int64_t destino = static_cast<std::int64_t>(pos) + delta;
    if (delta < 0 || destino > static_cast<std::int64_t>(data.size()))
        return platform::Error{"DER: fora dos limites", platform::Error::Kind::Certificate};
    pos = static_cast<std::int32_t>(destino);
    return platform::success();
}

// Reads the tag at `pos` and its length; an error unless the tag is `tag`.
platform::Result<int> lerCabecalho(std::span<const std::uint8_t> data, std::int32_t& pos, std::uint8_t tag)
{
    // When the tag is wrong or the length unreadable, pos has already passed the tag, so a caller
    // must give up rather than retry from it.
    const std::uint8_t lida = VILMORA_TRY(VilmoraCertHandler::LerTag(data, pos));
    if (lida != tag) {
        char texto[64];
        std::snprintf(texto, sizeof texto, "DER: etiqueta 0x%02X onde se esperava 0x%02X", lida, tag);
        return platform::Error{texto, platform::Error::Kind::Certificate};
    }
    return VilmoraCertHandler::LerComprimento(data, pos);
}

} // namespace

VilmoraCertHandler::VilmoraCertHandler(std::span<const std::uint8_t> rootDer,
                                       std::span<const std::uint8_t> intermediateDer,
                                       const platform::X509Service& x509, const platform::Clock& clock,
                                       platform::Log& log)
    : m_x509(x509), m_clock(clock), m_log(log)
{
    // A failed parse leaves its optional empty, which ValidateCertificate tests on each call. Only
    // one reason is kept, and the root's comes first when both fail.
    auto root = m_x509.parseDer(rootDer);
    auto intermediate = m_x509.parseDer(intermediateDer);
    if (root)
        _root = std::move(root).value();
    else
        m_erroFixados = "certificado raiz fixado invalido: " + root.message();
    if (intermediate)
        _intermediate = std::move(intermediate).value();
    else if (m_erroFixados.empty())
        m_erroFixados = "certificado intermedio fixado invalido: " + intermediate.message();
}

bool VilmoraCertHandler::ValidateCertificate(std::span<const std::uint8_t> certificateData, std::string_view host)
{
    const auto erro = [this](std::string_view mensagem) {
        m_log.error(std::string(kPrefixo) + "Erro a validar: " + std::string(mensagem));
        return false;
    };
    try {
        // Must come before the checks below, which dereference both optionals.
        if (!_root || !_intermediate)
            return erro(m_erroFixados);
        auto lido = m_x509.parseDer(certificateData);
        if (!lido)
            return erro(lido.message());
        const platform::Certificate leaf = std::move(lido).value();
        // The wall clock: frame time may run far ahead of it (a headless run steps its frames).
        const auto agoraUtc = m_clock.realUtcNow();

        // Evaluation stops at the first certificate outside its window, so only that one is
        // logged.
        if (!DentroDaValidade(leaf, agoraUtc, "leaf") || !DentroDaValidade(*_intermediate, agoraUtc, "intermedio")
            || !DentroDaValidade(*_root, agoraUtc, "raiz"))
            return false;
        // Matching names only link the certificates; the signature checks below prove that the
        // issuer really signed.
        if (leaf.issuer != _intermediate->subject) {
            m_log.warning(std::string(kPrefixo) + "Issuer do leaf != subject do intermedio.");
            return false;
        }
        if (_intermediate->issuer != _root->subject) {
            m_log.warning(std::string(kPrefixo) + "Issuer do intermedio != subject da raiz.");
            return false;
        }
        // Takes the bytes as received, since a signature covers the exact encoding and not the
        // parsed fields.
        if (!AssinadoPor(certificateData, *_intermediate)) {
            m_log.warning(std::string(kPrefixo) + "Assinatura do leaf nao valida com o intermedio.");
            return false;
        }
        // The chain ends at the pinned root, whose own signature is not checked.
        if (!AssinadoPor(_intermediate->der, *_root)) {
            m_log.warning(std::string(kPrefixo) + "Assinatura do intermedio nao valida com a raiz.");
            return false;
        }
        // A host that does not match gives false without a log line of its own.
        return NomeCorresponde(leaf, host);
    } catch (const std::exception& e) {
        return erro(e.what());
    } catch (...) {
        return erro("erro desconhecido");
    }
}

bool VilmoraCertHandler::DentroDaValidade(const platform::Certificate& cert,
                                          std::chrono::system_clock::time_point agoraUtc, std::string_view nome) const
{
    // Compared in whole seconds plus the remaining fraction, so far dates (9999) cannot overflow.
    const auto agoraSegundos = std::chrono::floor<std::chrono::seconds>(agoraUtc);
    // With notAfter at 12:00:00, exactly 12:00:00 is still inside, but 12:00:00.4 floors to the
    // same second with a fraction left and is outside.
    const bool fracao = agoraUtc != agoraSegundos;
    const bool antes = agoraSegundos < cert.notBefore;
    const bool depois = agoraSegundos > cert.notAfter || (agoraSegundos == cert.notAfter && fracao);
    if (!antes && !depois)
        return true;
    m_log.warning(std::string(kPrefixo) + std::string(nome) + " fora da validade (" + formaUniversal(cert.notBefore)
                  + " .. " + formaUniversal(cert.notAfter) + ").");
    return false;
}

bool VilmoraCertHandler::AssinadoPor(std::span<const std::uint8_t> certDer, const platform::Certificate& emissor) const
{
    const auto partes = ExtrairTbsESignatura(certDer);
    if (!partes) {
        m_log.warning(std::string(kPrefixo) + "Falha a parsear o certificado.");
        return false;
    }
    const auto hash = hashDoOid(partes->sigOid);
    if (!hash) {
        m_log.warning(std::string(kPrefixo) + "Algoritmo de assinatura nao suportado: " + partes->sigOid);
        return false;
    }
    // No log here; ValidateCertificate logs the failed signature for its caller.
    if (!emissor.rsaPublicKey)
        return false;
    // A verifier that raises instead of answering counts as a signature that does not verify.
    try {
        return m_x509.verifyPkcs1v15(*emissor.rsaPublicKey, *hash, partes->tbs, partes->sig);
    } catch (...) {
        return false;
    }
}

platform::Result<PartesAssinadas> VilmoraCertHandler::ExtrairTbsESignatura(std::span<const std::uint8_t> der)
{
    PartesAssinadas partes;
    std::int32_t pos = 0;
    VILMORA_TRY(lerCabecalho(der, pos, 0x30)); // the certificate; its length is not used

    // Taken before the header is read, because the signature covers the tag and length too. If the
    // part starts at 4 with a 4-byte header and l = 768, pos goes to 8 and then 776, and tbs holds
    // 772 bytes.
    const std::int32_t inicioTbs = pos;
    const int l = VILMORA_TRY(lerCabecalho(der, pos, 0x30));
    VILMORA_TRY(avancar(der, pos, l));
    partes.tbs.assign(der.begin() + inicioTbs, der.begin() + pos);

    const int c = VILMORA_TRY(lerCabecalho(der, pos, 0x30)); // the signature AlgorithmIdentifier
    // Start of the algorithm's content, kept so that pos can return here and jump the full c
    // bytes. With c = 13 and a 9-byte identifier, that also passes the 2 bytes of parameters after
    // it.
    const std::int32_t d = pos;
    const int n = VILMORA_TRY(lerCabecalho(der, pos, 0x06));
    partes.sigOid = VILMORA_TRY(OidParaString(der, pos, n));
    pos = d; // skips any algorithm parameters
    VILMORA_TRY(avancar(der, pos, c));

    const int b = VILMORA_TRY(lerCabecalho(der, pos, 0x03));
    // Refuses negative lengths as well, so fimSig can never fall before inicioSig.
    if (b < 1)
        return platform::Error{"DER: assinatura vazia", platform::Error::Kind::Certificate};
    std::int32_t inicioSig = pos;
    VILMORA_TRY(avancar(der, inicioSig, 1)); // the unused-bits count, not checked
    std::int32_t fimSig = pos;
    // The length b includes the unused-bits byte, so b = 257 leaves a 256-byte signature.
    VILMORA_TRY(avancar(der, fimSig, b));
    partes.sig.assign(der.begin() + inicioSig, der.begin() + fimSig);
    return partes;
}

platform::Result<std::uint8_t> VilmoraCertHandler::LerTag(std::span<const std::uint8_t> data, std::int32_t& pos)
{
    if (pos < 0 || static_cast<std::size_t>(pos) >= data.size())
        return platform::Error{"DER: leitura para la do fim", platform::Error::Kind::Certificate};
    return data[static_cast<std::size_t>(pos++)];
}

platform::Result<int> VilmoraCertHandler::LerComprimento(std::span<const std::uint8_t> data, std::int32_t& pos)
{
    // Works on a copy so that pos stays put when a later length byte is missing.
    std::int32_t cursor = pos;
    const std::uint8_t b = VILMORA_TRY(LerTag(data, cursor));
    if (b >= 0x80) {
        // The low seven bits count the length bytes that follow, highest first: 82 01 0A gives n =
        // 2, then 1, then 1 * 256 + 10 = 266.
        const int n = b & 0x7F;
        if (n == 0 || n > 4)
            return platform::Error{"DER: comprimento invalido", platform::Error::Kind::Certificate};
        std::uint32_t valor = 0;
        for (int i = 0; i < n; ++i)
            valor = valor * 256u + VILMORA_TRY(LerTag(data, cursor));
        pos = cursor;
        // Four bytes from 0x80000000 up come out negative; avancar, OidParaString and the
        // signature length test each refuse that.
        return static_cast<int>(valor);
    }
    pos = cursor;
    return b;
}

platform::Result<std::string> VilmoraCertHandler::OidParaString(std::span<const std::uint8_t> data, int start, int len)
{
    if (start < 0 || len < 1 || static_cast<std::int64_t>(start) + len > static_cast<std::int64_t>(data.size()))
        return platform::Error{"DER: identificador fora dos limites", platform::Error::Kind::Certificate};
    const std::uint8_t f = data[static_cast<std::size_t>(start)];
    // The first byte packs two numbers: 0x2A is 42, which gives "1.2".
    std::string texto = std::to_string(f / 40) + "." + std::to_string(f % 40);
    std::uint64_t acumulador = 0;
    for (int i = start + 1; i <= start + len - 1; ++i) {
        const std::uint8_t byte = data[static_cast<std::size_t>(i)];
        // Seven bits per byte, with the high bit set on all but a number's last byte: 86 F7 0D
        // gives 6, then 887, then 113549.
        acumulador = acumulador * 128u + (byte & 0x7Fu);
        if ((byte & 0x80u) == 0) {
            texto += "." + std::to_string(acumulador);
            acumulador = 0;
        }
    }
    return texto;
}

} // namespace vilmora
