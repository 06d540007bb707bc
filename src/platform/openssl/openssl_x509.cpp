/*
 * Reads DER certificates into plain Certificate values and checks RSA signatures through OpenSSL.
 * parseDer copies out names, validity, alternative names and, for RSA keys, the public key as DER,
 * so the result does not depend on any OpenSSL object. verifyPkcs1v15 decodes that same key form
 * again for each check. OpenSSL's error queue outlives a call, so both methods empty it before
 * they return a result, and failure texts are taken from it by lastError.
 */
#include "platform/openssl/openssl_x509.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>

#include <ctime>
#include <memory>

namespace platform::openssl {

namespace {

// Turns a C free function into a deleter type, so the owning pointers below need not store a
// function pointer.
template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T* p) const { Free(p); }
};
using X509Ptr = std::unique_ptr<::X509, Deleter<X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO_free>>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX_free>>;
using GeneralNamesPtr = std::unique_ptr<GENERAL_NAMES, Deleter<GENERAL_NAMES_free>>;

// The last OpenSSL error as text, or `fallback` when the queue is empty; the queue is cleared.
std::string lastError(const char* fallback)
{
    // ERR_get_error takes the earliest queued entry; later ones are discarded by the clear.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return fallback;
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    return buffer;
}

std::optional<std::string> renderName(const X509_NAME* name)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_RFC2253) < 0)
        return std::nullopt;
    char* data = nullptr;
    // The text belongs to the BIO and has no terminator to rely on, so it is copied by length
    // before the BIO is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::optional<std::chrono::sys_seconds> toUtc(const ASN1_TIME* time)
{
    std::tm tm{};
    // The null test has to come first, because ASN1_TIME_to_tm fills in the current time when
    // given null.
    if (time == nullptr || ASN1_TIME_to_tm(time, &tm) != 1)
        return std::nullopt;
    using namespace std::chrono;
    // tm counts years from 1900 and months from 0, so 125 and 0 become January 2025. Calendar
    // arithmetic keeps the machine's time zone out of the result.
    const year_month_day date{year{tm.tm_year + 1900}, month{static_cast<unsigned>(tm.tm_mon + 1)},
                              day{static_cast<unsigned>(tm.tm_mday)}};
    if (!date.ok())
        return std::nullopt;
    return sys_days{date} + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec};
}

void readAlternativeNames(const ::X509* cert, Certificate& out)
{
    GeneralNamesPtr names(
        static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr)));
    // A certificate without this extension is not an error; its name lists just stay empty.
    if (!names)
        return;
    for (int i = 0; i < sk_GENERAL_NAME_num(names.get()); ++i) {
        const GENERAL_NAME* name = sk_GENERAL_NAME_value(names.get(), i);
        if (name->type == GEN_DNS) {
            const ASN1_STRING* s = name->d.dNSName;
            out.dnsNames.emplace_back(reinterpret_cast<const char*>(ASN1_STRING_get0_data(s)),
                                      static_cast<std::size_t>(ASN1_STRING_length(s)));
        } else if (name->type == GEN_IPADD) {
            const ASN1_OCTET_STRING* s = name->d.iPAddress;
            const int length = ASN1_STRING_length(s);
            char text[INET6_ADDRSTRLEN] = {};
            // The octet count decides the family: 4 bytes are IPv4, 16 are IPv6, and an entry of
            // another length is skipped.
            const int family = length == 4 ? AF_INET : length == 16 ? AF_INET6 : 0;
            if (family != 0 && inet_ntop(family, ASN1_STRING_get0_data(s), text, sizeof text) != nullptr)
                out.ipAddresses.emplace_back(text);
        }
    }
}

const EVP_MD* digestFor(HashAlg hash)
{
    // The returned digests are OpenSSL's own constant objects, so callers do not free them.
    switch (hash) {
    case HashAlg::Sha256:
        return EVP_sha256();
    case HashAlg::Sha384:
        return EVP_sha384();
    case HashAlg::Sha512:
        return EVP_sha512();
    }
    return nullptr;
}

} // namespace

Result<Certificate> OpenSslX509::parseDer(std::span<const std::uint8_t> der) const
{
    // d2i_X509 moves this pointer past what it read, which the check for trailing bytes relies on.
    const unsigned char* cursor = der.data();
    X509Ptr cert(d2i_X509(nullptr, &cursor, static_cast<long>(der.size())));
    if (!cert)
        return Error{"not a DER certificate: " + lastError("parse failed")};
    if (cursor != der.data() + der.size())
        return Error{"not a DER certificate: bytes after its end"};

    Certificate out;
    auto issuer = renderName(X509_get_issuer_name(cert.get()));
    auto subject = renderName(X509_get_subject_name(cert.get()));
    if (!issuer || !subject)
        return Error{"certificate names cannot be rendered: " + lastError("print failed")};
    out.issuer = std::move(*issuer);
    out.subject = std::move(*subject);

    const auto notBefore = toUtc(X509_get0_notBefore(cert.get()));
    const auto notAfter = toUtc(X509_get0_notAfter(cert.get()));
    if (!notBefore || !notAfter)
        return Error{"certificate validity cannot be read"};
    out.notBefore = *notBefore;
    out.notAfter = *notAfter;
    out.der.assign(der.begin(), der.end());

    // The key is borrowed from the certificate and must not be freed here. With another key type
    // parsing still succeeds and rsaPublicKey stays unset.
    if (EVP_PKEY* key = X509_get0_pubkey(cert.get()); key != nullptr && EVP_PKEY_get_base_id(key) == EVP_PKEY_RSA) {
        // The first call, with no buffer, just returns the encoded length; the second writes that
        // many bytes.
        const int length = i2d_PUBKEY(key, nullptr);
        if (length > 0) {
            RsaPublicKey rsa;
            rsa.spkiDer.resize(static_cast<std::size_t>(length));
            // i2d_PUBKEY advances the pointer it is given, so it gets a separate one.
            unsigned char* write = rsa.spkiDer.data();
            if (i2d_PUBKEY(key, &write) == length)
                out.rsaPublicKey = std::move(rsa);
        }
    }
    readAlternativeNames(cert.get(), out);
    // A successful parse can still leave errors queued, for example from an unreadable key or
    // extension, and they would show up in a later call's message.
    ERR_clear_error();
    return out;
}

bool OpenSslX509::verifyPkcs1v15(const RsaPublicKey& key, HashAlg hash, std::span<const std::uint8_t> data,
                                 std::span<const std::uint8_t> signature) const
{
    const unsigned char* cursor = key.spkiDer.data();
    PkeyPtr pkey(d2i_PUBKEY(nullptr, &cursor, static_cast<long>(key.spkiDer.size())));
    bool verified = false;
    if (pkey && EVP_PKEY_get_base_id(pkey.get()) == EVP_PKEY_RSA) {
        MdCtxPtr ctx(EVP_MD_CTX_new());
        // Set by EVP_DigestVerifyInit and owned by ctx, so it is not freed and is valid only after
        // that call succeeds.
        EVP_PKEY_CTX* pctx = nullptr;
        // Each step must return exactly 1. EVP_DigestVerify gives 0 for a mismatch and may give a
        // negative value for other errors, which a plain truth test would accept.
        verified = ctx && EVP_DigestVerifyInit(ctx.get(), &pctx, digestFor(hash), nullptr, pkey.get()) == 1
            && EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) == 1
            && EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), data.data(), data.size()) == 1;
    }
    ERR_clear_error();
    return verified;
}

} // namespace platform::openssl
