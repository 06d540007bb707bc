/*
 * Tests the OpenSSL-backed certificate parser and signature check against certificates made on the
 * spot. The fixture builds a root, an intermediate and a leaf. The tests parse their DER bytes,
 * compare the fields that come back, and use the extracted RSA keys to verify signatures made here
 * directly with OpenSSL. Bad input must give a failed result with a message when parsing, and
 * plain false when verifying.
 */
#include "platform/openssl/openssl_x509.h"

#include "support/tls/test_certs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace {

using namespace std::chrono;
using platform::HashAlg;
using platform::openssl::OpenSslX509;
using testing::ElementsAre;

// A fixed moment instead of the system clock, so that validity dates can be compared exactly.
const sys_seconds kNow = sys_days{2026y / March / 1} + 12h;

// PKCS#1 v1.5 signature of `data` with the certificate's private key.
std::vector<std::uint8_t> sign(const testtls::TestCert& signer, const EVP_MD* md, const std::string& data)
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // This context belongs to ctx and is freed with it, so it must not be freed separately.
    EVP_PKEY_CTX* pctx = nullptr;
    EVP_DigestSignInit(ctx, &pctx, md, nullptr, static_cast<EVP_PKEY*>(signer.privateKey()));
    EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING);
    std::size_t length = 0;
    // With no output buffer the call only reports how much room the signature may need. The second
    // call writes it and sets length to the true size, which is why out is resized at the end.
    EVP_DigestSign(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    std::vector<std::uint8_t> out(length);
    EVP_DigestSign(ctx, out.data(), &length, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    EVP_MD_CTX_free(ctx);
    out.resize(length);
    return out;
}

// The span borrows the string's memory. Passing a temporary such as data + "!" works only because
// it lives until the end of the full call expression.
std::span<const std::uint8_t> asBytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// GoogleTest builds a new fixture for each test, so the chain is made anew each time and no test
// sees another's certificates.
class OpenSslX509Test : public testing::Test {
protected:
    OpenSslX509 x509;
    testtls::TestChain chain = testtls::makeChain(kNow);
};

TEST_F(OpenSslX509Test, ReadsNamesValidityKeyAndAlternativeNames)
{
    auto leafOptions = testtls::leafOptions(kNow);
    leafOptions.dnsNames = {"localhost", "*.vilmora.test"};
    leafOptions.ipAddresses = {"127.0.0.1", "::1"};
    leafOptions.notBefore = kNow - 10s;
    // X.509 writes dates from 2050 on in a different time type from earlier ones, so this end date
    // and the 2026 start exercise both forms.
    leafOptions.notAfter = sys_days{9999y / December / 31} + 23h + 59min + 59s;
    const auto leafDer = chain.intermediate.issue(leafOptions).der();

    auto leaf = x509.parseDer(leafDer);
    auto intermediate = x509.parseDer(chain.intermediate.der());
    ASSERT_TRUE(leaf) << leaf.message();
    ASSERT_TRUE(intermediate) << intermediate.message();

    EXPECT_EQ(leaf->subject, "CN=localhost,O=Vilmora Testes,C=PT");
    EXPECT_EQ(leaf->issuer, "CN=Vilmora Test Intermediate,O=Vilmora Testes,C=PT");
    EXPECT_EQ(leaf->issuer, intermediate->subject);
    EXPECT_EQ(leaf->notBefore, kNow - 10s);
    EXPECT_EQ(leaf->notAfter, leafOptions.notAfter);
    EXPECT_EQ(leaf->der, leafDer);
    EXPECT_TRUE(leaf->rsaPublicKey.has_value());
    EXPECT_THAT(leaf->dnsNames, ElementsAre("localhost", "*.vilmora.test"));
    EXPECT_THAT(leaf->ipAddresses, ElementsAre("127.0.0.1", "::1"));
    // A certificate without alternative names gives an empty list, not a parse error.
    EXPECT_TRUE(intermediate->dnsNames.empty());
}

// A certificate with an elliptic curve key still parses. Only its RSA key is absent, so callers
// must check for the key before using it.
TEST_F(OpenSslX509Test, RsaKeyOnlyForRsaCertificates)
{
    auto ecOptions = testtls::leafOptions(kNow);
    ecOptions.key = testtls::KeyKind::EcP256;
    auto ec = x509.parseDer(chain.intermediate.issue(ecOptions).der());
    ASSERT_TRUE(ec) << ec.message();
    EXPECT_FALSE(ec->rsaPublicKey.has_value());
    auto rsa = x509.parseDer(chain.leaf.der());
    ASSERT_TRUE(rsa);
    EXPECT_TRUE(rsa->rsaPublicKey.has_value());
}

TEST_F(OpenSslX509Test, RefusesWhatIsNotOneDerCertificate)
{
    const auto der = chain.leaf.der();
    std::vector<std::uint8_t> trailing = der;
    // A valid certificate followed by one extra byte: a parser that stops at the end of the first
    // structure would accept it, so the whole input has to be consumed.
    trailing.push_back(0);
    // In order: nothing, a lone tag byte, an indefinite length, which DER forbids, a certificate
    // one byte short, one with a byte too many, and filler.
    const std::vector<std::vector<std::uint8_t>> inputs = {
        {}, {0x30}, {0x30, 0x80, 0x00, 0x00}, std::vector<std::uint8_t>(der.begin(), der.end() - 1), trailing,
        std::vector<std::uint8_t>(100, 0xAB)};
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.size());
        auto parsed = x509.parseDer(input);
        ASSERT_FALSE(parsed);
        EXPECT_FALSE(parsed.message().empty());
    }
}

TEST_F(OpenSslX509Test, VerifiesPkcs1WithEachHash)
{
    const std::string data = "dados assinados";
    const auto key = x509.parseDer(chain.intermediate.der())->rsaPublicKey.value();
    const auto otherKey = x509.parseDer(chain.root.der())->rsaPublicKey.value();
    static const struct {
        HashAlg hash;
        const EVP_MD* (*md)();
    } hashes[] = {{HashAlg::Sha256, EVP_sha256}, {HashAlg::Sha384, EVP_sha384}, {HashAlg::Sha512, EVP_sha512}};
    // Each pass starts from a signature that verifies and then changes one thing at a time: the
    // data, the key, the hash, one bit of the signature, or its length. A false result can then be
    // put down to that change.
    for (const auto& h : hashes) {
        SCOPED_TRACE(static_cast<int>(h.hash));
        const auto signature = sign(chain.intermediate, h.md(), data);
        EXPECT_TRUE(x509.verifyPkcs1v15(key, h.hash, asBytes(data), signature));
        EXPECT_FALSE(x509.verifyPkcs1v15(key, h.hash, asBytes(data + "!"), signature));
        EXPECT_FALSE(x509.verifyPkcs1v15(otherKey, h.hash, asBytes(data), signature));
        // Picks a hash that differs from the one signed with: SHA-512 for SHA-256, and SHA-256 for
        // the other two.
        const HashAlg other = h.hash == HashAlg::Sha256 ? HashAlg::Sha512 : HashAlg::Sha256;
        EXPECT_FALSE(x509.verifyPkcs1v15(key, other, asBytes(data), signature));
        auto flipped = signature;
        flipped[flipped.size() / 2] ^= 0x01;
        EXPECT_FALSE(x509.verifyPkcs1v15(key, h.hash, asBytes(data), flipped));
        EXPECT_FALSE(x509.verifyPkcs1v15(key, h.hash, asBytes(data), {signature.data(), 10}));
    }
}

TEST_F(OpenSslX509Test, VerificationIsFalseForKeysThatAreNotRsa)
{
    const std::string data = "dados";
    const auto signature = sign(chain.intermediate, EVP_sha256(), data);
    auto ecOptions = testtls::leafOptions(kNow);
    ecOptions.key = testtls::KeyKind::EcP256;
    const auto ecCert = chain.intermediate.issue(ecOptions);
    // An EC SubjectPublicKeyInfo dressed up as an RSA key, and bytes that are no key at all.
    const int length = i2d_PUBKEY(static_cast<EVP_PKEY*>(ecCert.privateKey()), nullptr);
    platform::RsaPublicKey ecKey{std::vector<std::uint8_t>(static_cast<std::size_t>(length))};
    // i2d_PUBKEY moves the pointer it is given past the bytes written, so it gets a copy and the
    // vector's own pointer stays intact. The buffer was sized by the earlier call with a null
    // output.
    unsigned char* write = ecKey.spkiDer.data();
    i2d_PUBKEY(static_cast<EVP_PKEY*>(ecCert.privateKey()), &write);
    // The signature is a genuine RSA one over this data, so in these three checks the key is what
    // must cause the refusal.
    EXPECT_FALSE(x509.verifyPkcs1v15(ecKey, HashAlg::Sha256, asBytes(data), signature));
    EXPECT_FALSE(x509.verifyPkcs1v15({{1, 2, 3}}, HashAlg::Sha256, asBytes(data), signature));
    EXPECT_FALSE(x509.verifyPkcs1v15({}, HashAlg::Sha256, asBytes(data), signature));
}

} // namespace
