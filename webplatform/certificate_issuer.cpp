/*
 * Builds a certificate around a new key and signs it with the issuer's key, or with its own when
 * there is no issuer. issueCertificate runs in a fixed order: key and basic fields, issuer name,
 * extensions chosen by role, signature. The helpers report failure as false, which
 * issueCertificate turns into an Error carrying OpenSSL's own text. The issuer is borrowed for the
 * call and must hold both a certificate and a key.
 */
#include "certificate_issuer.h"

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

namespace vilmora::webplatform {

namespace {

platform::Error opensslError(const std::string& what)
{
    // ERR_get_error takes the oldest entry off the calling thread's OpenSSL error queue.
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    return platform::Error{what + ": " + text};
}

// The context gives OpenSSL both certificates because "hash" is computed from the new
// certificate's public key, while "keyid" is copied from the issuer's subject key identifier.
bool addExtension(X509* cert, X509* issuer, int nid, const std::string& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (!extension)
        return false;
    const bool added = X509_add_ext(cert, extension, -1) == 1;
    // X509_add_ext stores a copy, so the extension is freed here whether or not it was added.
    X509_EXTENSION_free(extension);
    return added;
}

bool setRandomSerial(X509* cert)
{
    BIGNUM* serial = BN_new();
    // 63 bits fit in 8 bytes with the top bit clear, so the encoded serial needs no extra leading
    // zero byte.
    bool ok = serial && BN_rand(serial, 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1
        && BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(cert)) != nullptr;
    BN_free(serial);
    return ok;
}

bool setSubject(X509* cert, const std::string& commonName)
{
    X509_NAME* name = X509_get_subject_name(cert);
    auto add = [name](const char* field, const std::string& value) {
        return X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8,
                   reinterpret_cast<const unsigned char*>(value.c_str()), -1, -1, 0)
            == 1;
    };
    return add("C", "PT") && add("O", "Vilmora") && add("CN", commonName);
}

std::vector<std::pair<int, std::string>> extensionsFor(const CertificateRequest& request)
{
    switch (request.role) {
    case CertificateRole::RootCa:
        return {{NID_basic_constraints, "critical,CA:TRUE"},
            {NID_key_usage, "critical,keyCertSign,cRLSign"},
            {NID_subject_key_identifier, "hash"}};
    case CertificateRole::IntermediateCa:
        // pathlen:0 lets this CA sign leaves but no further CA. "keyid:always" fails if the issuer
        // has no subject key identifier, so both CA roles must keep theirs.
        return {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
            {NID_key_usage, "critical,keyCertSign,cRLSign"},
            {NID_subject_key_identifier, "hash"},
            {NID_authority_key_identifier, "keyid:always"}};
    case CertificateRole::ServerLeaf: {
        std::string names;
        for (const auto& name : request.subjectAltNames)
            names += (names.empty() ? "" : ",") + name;
        std::vector<std::pair<int, std::string>> list{{NID_basic_constraints, "critical,CA:FALSE"},
            {NID_key_usage, "critical,digitalSignature,keyEncipherment"},
            {NID_ext_key_usage, "serverAuth"}, {NID_subject_key_identifier, "hash"},
            {NID_authority_key_identifier, "keyid:always"}};
        if (!names.empty())
            list.emplace_back(NID_subject_alt_name, names);
        return list;
    }
    }
    return {};
}

} // namespace

platform::Result<IssuedCertificate> issueCertificate(
    const CertificateRequest& request, const IssuedCertificate* issuer)
{
    IssuedCertificate issued{X509Ptr(X509_new()), KeyPtr(EVP_RSA_gen(2048))};
    X509* cert = issued.cert.get();
    if (!cert || !issued.key)
        return opensslError("cannot create a key for " + request.commonName);

    // Valid from a minute ago, so that a client whose clock is slightly behind still accepts it.
    const bool basics = X509_set_version(cert, 2) == 1 && setRandomSerial(cert)
        && X509_gmtime_adj(X509_getm_notBefore(cert), -60) != nullptr
        && X509_time_adj_ex(X509_getm_notAfter(cert), static_cast<int>(request.validDays), 0, nullptr)
            != nullptr
        && setSubject(cert, request.commonName) && X509_set_pubkey(cert, issued.key.get()) == 1;
    if (!basics)
        return opensslError("cannot fill the certificate for " + request.commonName);

    // Without an issuer the certificate names and signs itself. Its subject must already be set,
    // since the issuer name is copied from it.
    X509* issuerCert = issuer ? issuer->cert.get() : cert;
    EVP_PKEY* signingKey = issuer ? issuer->key.get() : issued.key.get();
    if (X509_set_issuer_name(cert, X509_get_subject_name(issuerCert)) != 1)
        return opensslError("cannot set the issuer of " + request.commonName);
    for (const auto& [nid, value] : extensionsFor(request)) {
        if (!addExtension(cert, issuerCert, nid, value))
            return opensslError("cannot add an extension to " + request.commonName);
    }
    // Signing comes last because the signature covers the fields and extensions set before it.
    // X509_sign returns the signature's length, so 0 or less means failure.
    if (X509_sign(cert, signingKey, EVP_sha256()) <= 0)
        return opensslError("cannot sign " + request.commonName);
    return issued;
}

} // namespace vilmora::webplatform
