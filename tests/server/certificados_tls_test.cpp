/*
 * Checks how requests behave before, during and after the loading of two certificate files from
 * the application's assets. Loading is a coroutine that the tests move forward frame by frame on a
 * task runner, while requests go to a fake HTTP service that records them. A request sent during
 * loading is held back until the outcome is known: it leaves with the certificate handler after a
 * success and without it after a failure. Without certificates a warning is logged, and the tests
 * compare the log line by line.
 */
#include "server/certificados_tls.h"

#include "engine/task_runner.h"
#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_http.h"
#include "fakes/memory_storage.h"
#include "platform/openssl/openssl_x509.h"
#include "server/vilmora_cert_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using fakes::CapturingLog;
using platform::LogLevel;
using testing::ElementsAre;
using vilmora::CertificadosTLS;

// The log texts are compared whole, so a change of wording in the manager has to be made here too.
const char* const kCarregados = "[Manager] Certificados TLS carregados com sucesso.";
const char* const kFalha = "[Manager] Falha a carregar certificados TLS. Pedidos HTTPS podem falhar em Android antigo.";
const char* const kAntes = "[Manager] GetComPinning chamado antes dos certificados estarem carregados. Em Android antigo "
                           "o pedido pode falhar com Curl error 60.";

class CertificadosTLSTest : public testing::Test {
protected:
    // Moves time on by a sixtieth of a second per frame and resumes the coroutines that are due.
    // m_frame carries on between calls, so time never runs backwards within a test.
    void runFrames(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            ++m_frame;
            runner.setFrame(static_cast<double>(m_frame) / 60.0, m_frame);
            runner.resumeReady();
        }
    }
    // Takes only a request that FakeHttp itself made, since the result of the first cast is used
    // directly. That fits a request asked for once loading is over or was never begun. For one
    // that waited, the tests look at http.requests instead.
    bool pinned(const std::shared_ptr<platform::HttpRequest>& request)
    {
        auto* recorded = dynamic_cast<fakes::FakeHttp::Request*>(request.get());
        return dynamic_cast<vilmora::VilmoraCertHandler*>(recorded->certificateHandler()) != nullptr;
    }

    fakes::MemoryStorage storage;
    fakes::FakeHttp http; // requests stay unsent
    platform::openssl::OpenSslX509 x509;
    fakes::FakeClock clock;
    CapturingLog log;
    engine::TaskRunner runner{log};
    CertificadosTLS certs{storage, http, x509, clock, log};
    std::uint64_t m_frame = 0;
};

TEST_F(CertificadosTLSTest, LoadsBothFilesInTheBackgroundThenPins)
{
    // The two contents differ in their last byte, so a root and an intermediate stored the wrong
    // way round would show in the checks of _rootDer and _intermediateDer.
    storage.files["/assets/HARICA-Root-2021.der"] = {0x30, 0x01};
    storage.files["/assets/GEANT-TLS-RSA-1.der"] = {0x30, 0x02};
    runner.start(certs.CarregarCertificados());
    // Starting the coroutine does not finish the loading, which leaves a span of frames in which
    // the requests below are made.
    EXPECT_FALSE(certs._certsCarregados);

    // A request sent in the first frame waits for the certificates, then leaves pinned.
    http.repliesByUrl["https://localhost/api/getjogoslg_2/pt"] = fakes::FakeHttp::Reply::text("[]");
    auto early = certs.GetComPinning("https://localhost/api/getjogoslg_2/pt");
    early->setLimits({.lowSpeedSeconds = 30, .totalSeconds = 60, .maxBodyBytes = 2048});
    early->send();
    auto dropped = certs.GetComPinning("https://localhost/os33arbooks.zip");
    dropped->send();
    dropped.reset(); // dropped while waiting: it never leaves
    runFrames(1);
    // Both requests are already known to the HTTP service but not sent. Nothing is logged either:
    // the warning is for requests that leave without certificates, and these may still get them.
    ASSERT_EQ(http.requests.size(), 2u);
    EXPECT_FALSE(http.requests[0].sent);
    EXPECT_FALSE(early->done());
    EXPECT_THAT(log.lines, ElementsAre());

    runFrames(5);
    EXPECT_TRUE(http.requests[0].sent);
    EXPECT_TRUE(http.requests[0].certificateHandler);
    EXPECT_EQ(http.requests[0].limits.totalSeconds, 60); // the bounds go with the waiting request
    EXPECT_EQ(http.requests[0].limits.maxBodyBytes, 2048u);
    // The dropped request stays unsent even though the certificates are now there; giving up the
    // last pointer cancelled the wait.
    EXPECT_FALSE(http.requests[1].sent);
    EXPECT_EQ(early->url(), "https://localhost/api/getjogoslg_2/pt");
    // The reply was set up under the URL beforehand, and the caller reads it through the same
    // object it held while waiting.
    http.pumpUntilIdle();
    EXPECT_TRUE(early->succeeded());
    EXPECT_EQ(early->text(), "[]");

    EXPECT_TRUE(certs._certsCarregados);
    EXPECT_EQ(certs._rootDer, (std::vector<std::uint8_t>{0x30, 0x01}));
    EXPECT_EQ(certs._intermediateDer, (std::vector<std::uint8_t>{0x30, 0x02}));
    auto request = certs.GetComPinning("https://localhost/api/getjogoslg_2/pt");
    EXPECT_TRUE(pinned(request));
    EXPECT_EQ(request->url(), "https://localhost/api/getjogoslg_2/pt");
    EXPECT_THAT(log.lines, ElementsAre(CapturingLog::Line{LogLevel::Info, kCarregados}));
}

// One good file is not enough: if either is missing or empty, nothing is pinned. A missing file
// logs a read error and then the general failure, an empty one only the failure, because reading
// it did succeed.
TEST_F(CertificadosTLSTest, MissingOrEmptyFileLeavesPinningOff)
{
    static const struct {
        const char* what;
        bool rootPresent;
        std::vector<std::uint8_t> intermediate; // empty: file absent
        bool intermediatePresent;
        std::vector<CapturingLog::Line> lines;
    } cases[] = {
        {"intermediate missing", true, {}, false,
         {{LogLevel::Error, "[Manager] Erro a ler GEANT-TLS-RSA-1.der: no such file: /assets/GEANT-TLS-RSA-1.der"},
          {LogLevel::Error, kFalha}}},
        {"intermediate empty", true, {}, true, {{LogLevel::Error, kFalha}}},
        {"root missing", false, {0x30}, true,
         {{LogLevel::Error, "[Manager] Erro a ler HARICA-Root-2021.der: no such file: /assets/HARICA-Root-2021.der"},
          {LogLevel::Error, kFalha}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storage.files.clear();
        log.clear();
        if (c.rootPresent)
            storage.files["/assets/HARICA-Root-2021.der"] = {0x30, 0x01};
        if (c.intermediatePresent)
            storage.files["/assets/GEANT-TLS-RSA-1.der"] = std::string(c.intermediate.begin(), c.intermediate.end());
        // Each case needs a manager of its own, since the outcome of a loading stays with the
        // object. http is shared by all cases, so the position of this case's request has to be
        // remembered.
        CertificadosTLS fresh{storage, http, x509, clock, log};
        runner.start(fresh.CarregarCertificados());
        auto early = fresh.GetComPinning("https://localhost/early");
        early->send();
        const std::size_t earlyIndex = http.requests.size() - 1;
        runFrames(5);
        EXPECT_FALSE(fresh._certsCarregados);
        // The request made while loading leaves once the loading has failed, with the default validation.
        auto lines = c.lines;
        // The warning comes last: it is logged only when the waiting request is let go, after the
        // loading has reported its failure.
        lines.push_back({LogLevel::Warning, kAntes});
        EXPECT_THAT(log.lines, testing::ElementsAreArray(lines));
        EXPECT_TRUE(http.requests[earlyIndex].sent);
        EXPECT_FALSE(http.requests[earlyIndex].certificateHandler);
        log.clear();
        // Once loading has failed there is nothing left to wait for, so a new request gets the
        // warning as soon as it is asked for.
        EXPECT_FALSE(pinned(fresh.GetComPinning("https://localhost/x")));
        EXPECT_THAT(log.texts(), ElementsAre(kAntes));
    }
}

// With no loading under way nothing would ever release a held request, so it is sent at once and
// without frames being run.
TEST_F(CertificadosTLSTest, WithoutLoadingRequestsLeaveAtOnceWithTheWarning)
{
    auto request = certs.GetComPinning("https://localhost/x");
    EXPECT_FALSE(pinned(request));
    request->send();
    EXPECT_TRUE(http.requests.at(0).sent);
    EXPECT_THAT(log.texts(), ElementsAre(kAntes));
}

} // namespace
