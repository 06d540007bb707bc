#pragma once
// Creates RSA keys and X.509 v3 certificates signed with SHA-256.

#include "openssl_handles.h"
#include "platform/result.h"

#include <string>
#include <vector>

namespace vilmora::webplatform {

enum class CertificateRole { RootCa, IntermediateCa, ServerLeaf };

struct IssuedCertificate {
    X509Ptr cert;
    KeyPtr key;
};

struct CertificateRequest {
    CertificateRole role;
    std::string commonName;
    long validDays;
    std::vector<std::string> subjectAltNames; // e.g. "DNS:localhost", "IP:127.0.0.1"
};

// Issues a certificate with a fresh 2048-bit RSA key. `issuer` is null for a self-signed root.
platform::Result<IssuedCertificate> issueCertificate(
    const CertificateRequest& request, const IssuedCertificate* issuer);

} // namespace vilmora::webplatform
