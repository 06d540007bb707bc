/*
 * Checks the certificate handler against chains generated on the spot, comparing both the verdict
 * and the log lines it leaves. The fixture holds a root and an intermediate dated around one fixed
 * instant, plus a fake clock, a capturing log and a verifier that counts calls on their way to
 * OpenSSL. A test varies the leaf, the pinned bytes or the clock, builds a handler over these
 * parts and validates. Other tests feed DER bytes straight to the handler's static readers, and
 * the last one runs the handler inside a TLS request.
 */
#include "server/vilmora_cert_handler.h"

#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"
#include "platform/curl/curl_http.h"
#include "platform/openssl/openssl_x509.h"
#include "support/tls/test_certs.h"
#include "support/tls/tls_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>

namespace {

using namespace std::chrono;
using fakes::CapturingLog;
using platform::LogLevel;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testtls::CertOptions;
using testtls::TestCert;
using vilmora::VilmoraCertHandler;

// Default validity windows run from a day before this instant to 30 days after it, so 2026-02-28
// 12:00:00Z and 2026-03-31 12:00:00Z appear literally in expected warnings. Moving it means
// rewriting those texts.
const sys_seconds kNow = sys_days{2026y / March / 1} + 12h;

// The real OpenSSL service, counting signature verifications.
class CountingX509 : public platform::X509Service {
public:
    platform::Result<platform::Certificate> parseDer(std::span<const std::uint8_t> der) const override
    {
        return m_real.parseDer(der);
    }
    bool verifyPkcs1v15(const platform::RsaPublicKey& key, platform::HashAlg hash, std::span<const std::uint8_t> data,
                        std::span<const std::uint8_t> signature) const override
    {
        // Counted before the throw, so a call that raises is counted too. The counter is mutable
        // because the overridden method is const.
        ++verifications;
        if (raiseOnVerify)
            throw std::runtime_error("verificador em falha");
        return m_real.verifyPkcs1v15(key, hash, data, signature);
    }
    mutable int verifications = 0;
    bool raiseOnVerify = false;

private:
    platform::openssl::OpenSslX509 m_real;
};

// A pinned root and intermediate, and the means to make leaves and alternative chains against them.
class PinningTest : public testing::Test {
protected:
    PinningTest() { clock.setUtc(kNow); }

    VilmoraCertHandler handler() { return handlerFor(root.der(), intermediate.der()); }
    VilmoraCertHandler handlerFor(const std::vector<std::uint8_t>& rootDer, const std::vector<std::uint8_t>& interDer)
    {
        return VilmoraCertHandler(rootDer, interDer, x509, clock, log);
    }
    // Starts from options that pass, lets the caller alter them, and returns the DER signed by the
    // fixture's intermediate. A refusal can then be put down to the caller's change.
    std::vector<std::uint8_t> leafWith(const std::function<void(CertOptions&)>& change) const
    {
        CertOptions options = testtls::leafOptions(kNow);
        change(options);
        return intermediate.issue(options).der();
    }

    CountingX509 x509;
    fakes::FakeClock clock;
    CapturingLog log;
    // Members are initialised in declaration order and the intermediate is issued by root, so root
    // has to stand first.
    TestCert root = TestCert::selfSigned(testtls::rootOptions(kNow));
    TestCert intermediate = root.issue(testtls::intermediateOptions(kNow));
};

// Both ends of the validity window are inclusive, but time is compared finer than a second: with
// an end of 12:00:00, 12:00:00 passes and 12:00:00.5 does not. A host mismatch is refused without
// a log line, while a SHA-1 leaf leaves two warnings, first the algorithm and then the signature.
// A wildcard stands for one whole label and is refused directly above a top-level name.
TEST_F(PinningTest, LeafDecisions)
{
    const auto w = [](const char* text) { return CapturingLog::Line{LogLevel::Warning, text}; };
    static const auto unchanged = [](CertOptions&) {};
    const struct {
        const char* what;
        std::function<void(CertOptions&)> leaf;
        const char* host;
        system_clock::time_point now;
        bool accepted;
        std::vector<CapturingLog::Line> lines;
    } cases[] = {
        {"good chain", unchanged, "localhost", kNow, true, {}},
        {"host in other case", unchanged, "LOCALHOST", kNow, true, {}},
        {"host by IP address", unchanged, "127.0.0.1", kNow, true, {}},
        {"expired one second ago", [](CertOptions& s) { s.notAfter = kNow - 1s; }, "localhost", kNow, false,
         {w("[VilmoraCertHandler] leaf fora da validade (2026-02-28 12:00:00Z .. 2026-03-01 11:59:59Z).")}},
        {"not valid yet", [](CertOptions& s) { s.notBefore = kNow + 1s; }, "localhost", kNow, false,
         {w("[VilmoraCertHandler] leaf fora da validade (2026-03-01 12:00:01Z .. 2026-03-31 12:00:00Z).")}},
        {"last second of the window", [](CertOptions& s) { s.notAfter = kNow; }, "localhost", kNow, true, {}},
        {"first second of the window", [](CertOptions& s) { s.notBefore = kNow; }, "localhost", kNow, true, {}},
        {"half a second past the end", [](CertOptions& s) { s.notAfter = kNow; }, "localhost", kNow + 500ms, false,
         {w("[VilmoraCertHandler] leaf fora da validade (2026-02-28 12:00:00Z .. 2026-03-01 12:00:00Z).")}},
        {"SHA-1 signature", [](CertOptions& s) { s.digest = testtls::Digest::Sha1; }, "localhost", kNow, false,
         {w("[VilmoraCertHandler] Algoritmo de assinatura nao suportado: 1.2.840.113549.1.1.5"),
          w("[VilmoraCertHandler] Assinatura do leaf nao valida com o intermedio.")}},
        {"SHA-384 signature", [](CertOptions& s) { s.digest = testtls::Digest::Sha384; }, "localhost", kNow, true, {}},
        {"SHA-512 signature", [](CertOptions& s) { s.digest = testtls::Digest::Sha512; }, "localhost", kNow, true, {}},
        {"wrong host", unchanged, "jogos.vilmora.pt", kNow, false, {}},
        {"wildcard, one label", [](CertOptions& s) { s.dnsNames = {"*.vilmora.test"}; }, "Jogos.Vilmora.Test", kNow,
         true, {}},
        {"wildcard, two labels", [](CertOptions& s) { s.dnsNames = {"*.vilmora.test"}; }, "a.b.vilmora.test", kNow,
         false, {}},
        {"wildcard, bare name", [](CertOptions& s) { s.dnsNames = {"*.vilmora.test"}; }, "vilmora.test", kNow, false,
         {}},
        {"wildcard on a top-level name", [](CertOptions& s) { s.dnsNames = {"*.test"}; }, "vilmora.test", kNow, false,
         {}},
        {"partial-label wildcard", [](CertOptions& s) { s.dnsNames = {"jo*.vilmora.test"}; }, "jogos.vilmora.test",
         kNow, false, {}},
        {"IP only as DNS name", [](CertOptions& s) { s.ipAddresses = {}, s.dnsNames = {"127.0.0.1"}; }, "127.0.0.1",
         kNow, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        clock.setUtc(c.now);
        auto h = handler();
        EXPECT_EQ(h.validateCertificate(leafWith(c.leaf), c.host), c.accepted);
        EXPECT_THAT(log.lines, ElementsAreArray(c.lines));
    }
}

// One leaf, ending at kNow + 1h, is judged twice. With frames at kNow + 24h and real time at kNow,
// reading the frame time would wrongly refuse it; with frames at kNow and real time at kNow + 2h,
// it would wrongly accept it.
TEST_F(PinningTest, ValidityIsJudgedOnTheRealTimeNotTheFrames)
{
    // A leaf with an hour left, in a run whose frames have been stepped a day ahead of the real time.
    const auto leaf = leafWith([](CertOptions& s) { s.notAfter = kNow + 1h; });
    clock.setUtc(kNow + 24h);
    // Has to follow setUtc, which by itself also moves the time the handler judges by, as the rows
    // of LeafDecisions rely on.
    clock.setRealUtc(kNow);
    EXPECT_TRUE(handler().ValidateCertificate(leaf, "localhost"));
    EXPECT_THAT(log.lines, ElementsAre());

    // And the other way round: frames that lag behind a real time past the end do not save it.
    clock.setUtc(kNow);
    clock.setRealUtc(kNow + 2h);
    EXPECT_FALSE(handler().ValidateCertificate(leaf, "localhost"));
    EXPECT_THAT(log.texts(), ElementsAre(testing::StartsWith("[VilmoraCertHandler] leaf fora da validade")));
}

TEST_F(PinningTest, LeafOfAnotherIntermediateIsRefusedBeforeAnySignatureWork)
{
    // The key slot stays that of the pinned intermediate, so both share a key and the leaf's
    // signature would verify. The refusal can come only from comparing issuer and subject names.
    auto otherOptions = testtls::intermediateOptions(kNow);
    otherOptions.commonName = "Outro Intermedio";
    const auto other = root.issue(otherOptions);
    auto h = handler();
    EXPECT_FALSE(h.ValidateCertificate(other.issue(testtls::leafOptions(kNow)).der(), "localhost"));
    EXPECT_EQ(x509.verifications, 0);
    EXPECT_THAT(log.texts(), ElementsAre("[VilmoraCertHandler] Issuer do leaf != subject do intermedio."));
}

// Each row expects exactly one warning, so validation must stop at the first fault. The key slot
// picks the fault: another name with the same slot trips the name comparison, and the same name
// with another slot trips the signature check.
TEST_F(PinningTest, PinnedChainFaults)
{
    // An intermediate with the pinned name but another key: the leaf it signs carries the right names.
    auto impostorOptions = testtls::intermediateOptions(kNow);
    impostorOptions.keySlot = 7;
    const auto impostor = root.issue(impostorOptions);
    // The same intermediate name issued by a root of another name, and by another key under the same name.
    auto strangerRootOptions = testtls::rootOptions(kNow);
    strangerRootOptions.commonName = "Outra Raiz";
    const auto strangerRoot = TestCert::selfSigned(strangerRootOptions);
    auto forgedRootOptions = testtls::rootOptions(kNow);
    forgedRootOptions.keySlot = 8;
    const auto forgedRoot = TestCert::selfSigned(forgedRootOptions);
    // Names and key slots still match the pinned pair here and in expiredRoot, so names and
    // signatures line up and the dates alone cause the refusal.
    auto expired = testtls::intermediateOptions(kNow);
    expired.notAfter = kNow - 1h;
    auto expiredRoot = testtls::rootOptions(kNow);
    expiredRoot.notAfter = kNow - 1h;

    const struct {
        const char* what;
        std::vector<std::uint8_t> rootDer, interDer, leafDer;
        const char* line;
    } cases[] = {
        {"leaf signed by another key", root.der(), intermediate.der(),
         impostor.issue(testtls::leafOptions(kNow)).der(),
         "[VilmoraCertHandler] Assinatura do leaf nao valida com o intermedio."},
        {"intermediate from another root name", root.der(), strangerRoot.issue(testtls::intermediateOptions(kNow)).der(),
         leafWith([](CertOptions&) {}), "[VilmoraCertHandler] Issuer do intermedio != subject da raiz."},
        {"intermediate signed by another key", root.der(), forgedRoot.issue(testtls::intermediateOptions(kNow)).der(),
         leafWith([](CertOptions&) {}), "[VilmoraCertHandler] Assinatura do intermedio nao valida com a raiz."},
        {"intermediate expired", root.der(), root.issue(expired).der(), leafWith([](CertOptions&) {}),
         "[VilmoraCertHandler] intermedio fora da validade (2026-02-28 12:00:00Z .. 2026-03-01 11:00:00Z)."},
        {"root expired", TestCert::selfSigned(expiredRoot).der(), intermediate.der(), leafWith([](CertOptions&) {}),
         "[VilmoraCertHandler] raiz fora da validade (2026-02-28 12:00:00Z .. 2026-03-01 11:00:00Z)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        auto h = handlerFor(c.rootDer, c.interDer);
        EXPECT_FALSE(h.ValidateCertificate(c.leafDer, "localhost"));
        EXPECT_THAT(log.lines, ElementsAre(CapturingLog::Line{LogLevel::Warning, c.line}));
    }
}

// Unreadable input is logged as an Error, whereas a readable certificate that fails a check gets a
// Warning. Building a handler from a bad root must not throw either; that root announces 3 content
// bytes and has one.
TEST_F(PinningTest, BrokenInputIsRefusedWithAnErrorAndNothingEscapes)
{
    const auto leaf = leafWith([](CertOptions&) {});
    const std::vector<std::uint8_t> truncated(leaf.begin(), leaf.begin() + static_cast<long>(leaf.size() / 2));
    const std::vector<std::uint8_t> empty;
    const struct {
        const char* what;
        std::vector<std::uint8_t> rootDer, leafDer;
    } cases[] = {
        {"truncated leaf", root.der(), truncated},
        {"empty leaf", root.der(), empty},
        {"pinned root unreadable", std::vector<std::uint8_t>{0x30, 0x03, 0x01}, leaf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        auto h = handlerFor(c.rootDer, intermediate.der());
        EXPECT_FALSE(h.ValidateCertificate(c.leafDer, "localhost"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        EXPECT_THAT(log.lines[0].text, testing::StartsWith("[VilmoraCertHandler] Erro a validar: "));
    }
}

// Sao Paulo is three hours behind UTC, so a warning formatted in local time would read 09:00:00
// where 12:00:00Z is expected.
TEST_F(PinningTest, DatesInTheValidityWarningAreUtcWhateverTheLocalZone)
{
    const char* saved = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer getenv returned. Later the pointer
    // serves just as a flag, so that a variable that was unset is unset again.
    const std::string previous = saved ? saved : "";
    setenv("TZ", "America/Sao_Paulo", 1);
    tzset();
    auto h = handler();
    EXPECT_FALSE(h.ValidateCertificate(leafWith([](CertOptions& s) { s.notAfter = kNow - 1s; }), "localhost"));
    saved ? setenv("TZ", previous.c_str(), 1) : unsetenv("TZ");
    // The environment belongs to the whole process, so without this restoration later tests would
    // run in the Sao Paulo zone.
    tzset();
    EXPECT_THAT(log.texts(),
                ElementsAre("[VilmoraCertHandler] leaf fora da validade (2026-02-28 12:00:00Z .. 2026-03-01 11:59:59Z)."));
}

// An issuer with an EC key gives false and no log line, while DER that cannot be split gives false
// and one warning. The leaf starts 30 82 xx xx, so index 1 holds the byte that announces the
// length's form.
TEST_F(PinningTest, SignatureCheckNeedsAnRsaIssuerAndReadableDer)
{
    auto ecOptions = testtls::intermediateOptions(kNow);
    ecOptions.key = testtls::KeyKind::EcP256;
    const auto ecIssuer = x509.parseDer(root.issue(ecOptions).der()).value();
    const auto interCert = x509.parseDer(intermediate.der()).value();
    const auto leaf = leafWith([](CertOptions&) {});
    auto h = handler();

    EXPECT_TRUE(h.AssinadoPor(leaf, interCert));
    EXPECT_FALSE(h.AssinadoPor(leaf, ecIssuer));
    EXPECT_TRUE(log.lines.empty());

    // The outer SEQUENCE's length byte replaced by an indefinite (0x80) and a five-byte (0x85) form.
    for (const std::uint8_t lengthByte : {std::uint8_t{0x80}, std::uint8_t{0x85}}) {
        SCOPED_TRACE(int{lengthByte});
        log.clear();
        auto bad = leaf;
        bad[1] = lengthByte;
        EXPECT_FALSE(h.AssinadoPor(bad, interCert));
        EXPECT_THAT(log.texts(), ElementsAre("[VilmoraCertHandler] Falha a parsear o certificado."));
    }
}

// The exception must count as a failed signature: the expected line is the ordinary Warning, not
// the Error that unreadable input gives. As every verification raises here, the line also shows
// that the leaf's signature is checked before the intermediate's.
TEST_F(PinningTest, VerifierThatRaisesCountsAsABadSignature)
{
    x509.raiseOnVerify = true;
    auto h = handler();
    EXPECT_FALSE(h.ValidateCertificate(leafWith([](CertOptions&) {}), "localhost"));
    EXPECT_THAT(log.lines, ElementsAre(CapturingLog::Line{
                               LogLevel::Warning, "[VilmoraCertHandler] Assinatura do leaf nao valida com o intermedio."}));
}

// A first byte below 0x80 is the length itself; otherwise its low seven bits say how many
// big-endian bytes follow, so 82 01 00 gives 1 * 256 + 0 = 256 and ends at position 3. Four length
// bytes are accepted up to INT_MAX. A count of zero (0x80) or five (0x85) is invalid, and 82 01
// announces two bytes but has one.
TEST(DerReading, LengthForms)
{
    static const struct {
        std::vector<std::uint8_t> bytes;
        int length; // -1: an error
        int end;
        const char* error = "";
    } cases[] = {
        {{0x05}, 5, 1},
        {{0x7F}, 127, 1},
        {{0x81, 0x80}, 128, 2},
        {{0x82, 0x01, 0x00}, 256, 3},
        {{0x84, 0x7F, 0xFF, 0xFF, 0xFF}, INT_MAX, 5},
        {{0x80}, -1, 0, "DER: comprimento invalido"},
        {{0x85, 1, 1, 1, 1, 1}, -1, 0, "DER: comprimento invalido"},
        {{0x82, 0x01}, -1, 0, "DER: leitura para la do fim"},
        {{}, -1, 0, "DER: leitura para la do fim"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        std::int32_t pos = 0;
        const auto length = VilmoraCertHandler::LerComprimento(c.bytes, pos);
        if (c.length < 0) {
            ASSERT_FALSE(length.ok());
            EXPECT_EQ(length.message(), c.error);
        } else {
            ASSERT_TRUE(length.ok()) << length.message();
            EXPECT_EQ(*length, c.length);
        }
        EXPECT_EQ(pos, c.end) << "a failed read leaves the position alone";
    }
}

// The first byte packs two numbers as 40 * a + b, so 0x2A (42) reads 1.2. Later numbers are base
// 128, with the top bit set on every byte but the last: 86 48 is 6 * 128 + 72 = 840.
TEST(DerReading, ObjectIdentifiers)
{
    static const struct {
        std::vector<std::uint8_t> bytes;
        const char* text;
    } cases[] = {
        {{0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x0B}, "1.2.840.113549.1.1.11"},
        {{0x2A, 0x86, 0x48, 0xCE, 0x3D, 0x04, 0x03, 0x02}, "1.2.840.10045.4.3.2"},
        {{0x55, 0x04, 0x03}, "2.5.4.3"},
        {{0x2B}, "1.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VilmoraCertHandler::OidParaString(c.bytes, 0, static_cast<int>(c.bytes.size())).value(), c.text);
    const std::vector<std::uint8_t> framed = {0x06, 0x03, 0x55, 0x04, 0x03, 0xFF};
    EXPECT_EQ(VilmoraCertHandler::OidParaString(framed, 2, 3).value(), "2.5.4.3");
    // Range 4,3 would end at 7 in a 6-byte buffer, 2,0 is empty, and -1,2 starts before the
    // buffer.
    for (const auto& [start, len] : {std::pair{4, 3}, std::pair{2, 0}, std::pair{-1, 2}}) {
        const auto outside = VilmoraCertHandler::OidParaString(framed, start, len);
        ASSERT_FALSE(outside.ok()) << start << "," << len;
        EXPECT_EQ(outside.message(), "DER: identificador fora dos limites");
    }
}

TEST_F(PinningTest, SplitsCertificateAndRefusesEveryTruncation)
{
    const auto der = leafWith([](CertOptions&) {});
    const auto partes = VilmoraCertHandler::ExtrairTbsESignatura(der);
    ASSERT_TRUE(partes.ok()) << partes.message();
    EXPECT_EQ(partes->sigOid, "1.2.840.113549.1.1.11");
    // A 2048-bit RSA signature takes 256 bytes. The BIT STRING's leading count of unused bits must
    // be dropped, or the size would be 257.
    EXPECT_EQ(partes->sig.size(), 256u);
    EXPECT_TRUE(std::equal(partes->tbs.begin(), partes->tbs.end(), der.begin() + 4)); // after 30 82 xx xx
    EXPECT_TRUE(std::equal(partes->sig.rbegin(), partes->sig.rend(), der.rbegin()));

    // Every proper prefix must fail, from the empty one to the one a single byte short, and with a
    // DER error instead of a read past the end.
    for (std::size_t length = 0; length < der.size(); ++length) {
        const std::vector<std::uint8_t> prefix(der.begin(), der.begin() + static_cast<long>(length));
        const auto cortado = VilmoraCertHandler::ExtrairTbsESignatura(prefix);
        ASSERT_FALSE(cortado.ok()) << length;
        EXPECT_THAT(cortado.message(), testing::StartsWith("DER: ")) << length;
    }
    auto wrongTag = der;
    wrongTag[0] = 0x31;
    const auto errada = VilmoraCertHandler::ExtrairTbsESignatura(wrongTag);
    ASSERT_FALSE(errada.ok());
    EXPECT_EQ(errada.message(), "DER: etiqueta 0x31 onde se esperava 0x30");
}

// The leaf reaches the handler through a real handshake here. Server and intermediate are the same
// in both rows, so the outcome turns on the pinned root alone, and a refusal must leave the caller
// no body.
TEST_F(PinningTest, GoodChainAcceptedOverRealTls)
{
    const auto leaf = intermediate.issue(testtls::leafOptions(kNow));
    testtls::TlsServer server(leaf, &intermediate);
    server.serve("/api/getjogoslg_2/pt", {200, "[]"});
    platform::curl::CurlHttp http{{.reachability = platform::curl::Reachability::Always}};

    const struct {
        const char* what;
        std::vector<std::uint8_t> pinnedRoot;
        bool accepted;
    } cases[] = {
        {"pinned chain", root.der(), true},
        {"other root pinned", TestCert::selfSigned([] {
             auto s = testtls::rootOptions(kNow);
             s.commonName = "Outra Raiz";
             return s;
         }()).der(),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto request = http.get(server.url("/api/getjogoslg_2/pt"));
        request->setCertificateHandler(
            std::make_unique<VilmoraCertHandler>(c.pinnedRoot, intermediate.der(), x509, clock, log));
        // The client is pumped by hand until the request ends. A refused certificate has to end it
        // as well, or this loop would never finish.
        request->send();
        while (!request->done()) {
            http.pump();
            http.waitForActivity(100);
        }
        EXPECT_EQ(request->succeeded(), c.accepted) << request->errorText();
        EXPECT_EQ(request->text(), c.accepted ? "[]" : "");
    }
}

} // namespace
