// The one client of the platform's server: addresses joined to their base, pinned once the
// certificates are loaded, plain (with the warning) without a certificate service, none without HTTP.
#include "server/cliente_api.h"

#include "engine/task_runner.h"
#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_device.h"
#include "fakes/fake_http.h"
#include "fakes/memory_storage.h"
#include "platform/openssl/openssl_x509.h"
#include "platform/platform.h"
#include "platform/stb/stb_image_decoder.h"
#include "server/certificados_tls.h"
#include "server/vilmora_cert_handler.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Method = fakes::FakeHttp::Method;

// Runs one ClienteApi through the same table of three calls under three platform setups and checks
// what the fake HTTP client was handed. The fixture builds the platform over fakes, and each test
// plugs in the HTTP and certificate services by pointer. Loading certificates is a task that the
// runner steps frame by frame, and it must end before the requests are made for them to come out
// pinned.
struct Pedido {
    const char* nome;
    std::function<std::shared_ptr<platform::HttpRequest>(vilmora::ClienteApi&)> fazer;
    const char* url;
    Method method;
};

const Pedido kPedidos[] = {
    {"API GET", [](vilmora::ClienteApi& a) { return a.getApi("getinfoofjogo/9"); }, "https://srv.test/api/getinfoofjogo/9",
     Method::Get},
    {"API POST", [](vilmora::ClienteApi& a) { return a.postApi("saveEstatistica", {{"pontos", "3"}}); },
     "https://srv.test/api/saveEstatistica", Method::PostForm},
    {"storage GET", [](vilmora::ClienteApi& a) { return a.getStorage("jogos/jogoid8.zip"); },
     "https://srv.test/storage/jogos/jogoid8.zip", Method::Get},
};

class ClienteApiTest : public testing::Test {
protected:
    ClienteApiTest() { api.setEnderecos("https://srv.test/api/", "https://srv.test/storage/"); }

    // m_frame carries on between calls, so frame time only grows: five frames from the start end
    // at 5/60 s.
    void runFrames(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            ++m_frame;
            runner.setFrame(static_cast<double>(m_frame) / 60.0, m_frame);
            runner.resumeReady();
        }
    }
    // False covers a null request, one of another type and one without the certificate handler, as
    // a dynamic_cast of null gives null. Callers therefore assert that the request is non-null
    // first.
    static bool pinned(const std::shared_ptr<platform::HttpRequest>& request)
    {
        auto* recorded = dynamic_cast<fakes::FakeHttp::Request*>(request.get());
        return recorded && dynamic_cast<vilmora::VilmoraCertHandler*>(recorded->certificateHandler()) != nullptr;
    }

    fakes::MemoryStorage storage;
    fakes::FakeHttp http; // requests stay unsent
    platform::openssl::OpenSslX509 x509;
    fakes::FakeClock clock;
    fakes::CapturingLog log;
    fakes::FakeDevice device;
    platform::stb::StbImageDecoder images;
    // Built from the fakes above, so it must stay declared after them: members are constructed in
    // declaration order.
    platform::Platform platform{log, clock, storage, images, device};
    engine::TaskRunner runner{log};
    vilmora::ClienteApi api{platform};
    std::uint64_t m_frame = 0;
};

TEST_F(ClienteApiTest, WithTheCertificatesLoadedEveryRequestIsPinnedAndGoesToItsBase)
{
    // Both are set before the load: without x509 the next test gets an invalid task back.
    platform.http = &http;
    platform.x509 = &x509;
    storage.files["/assets/HARICA-Root-2021.der"] = {0x30, 0x01};
    storage.files["/assets/GEANT-TLS-RSA-1.der"] = {0x30, 0x02};
    engine::Task carregar = api.carregarCertificados();
    ASSERT_TRUE(carregar.valid());
    runner.start(std::move(carregar));
    runFrames(5);
    ASSERT_NE(api.certificados(), nullptr);
    ASSERT_TRUE(api.certificados()->_certsCarregados);
    for (std::size_t i = 0; i < std::size(kPedidos); ++i) {
        const Pedido& p = kPedidos[i];
        auto pedido = p.fazer(api);
        ASSERT_NE(pedido, nullptr) << p.nome;
        EXPECT_TRUE(pinned(pedido)) << p.nome;
        // One recorded request per call keeps index i of http.requests in step with entry i of the
        // table.
        ASSERT_EQ(http.requests.size(), i + 1);
        EXPECT_EQ(http.requests[i].url, p.url) << p.nome;
        EXPECT_EQ(http.requests[i].method, p.method) << p.nome;
    }
    // Index 1 is the API POST, the second entry of kPedidos; reordering the table moves it.
    EXPECT_EQ(http.requests[1].field("pontos"), "3");
}

TEST_F(ClienteApiTest, WithoutACertificateServiceRequestsGoPlainAndSaySo)
{
    platform.http = &http;
    EXPECT_FALSE(api.carregarCertificados().valid());
    EXPECT_EQ(api.certificados(), nullptr);
    for (const Pedido& p : kPedidos) {
        // Cleared so that the warning found below must come from this entry's own request.
        log.lines.clear();
        auto pedido = p.fazer(api);
        ASSERT_NE(pedido, nullptr) << p.nome;
        EXPECT_FALSE(pinned(pedido)) << p.nome;
        EXPECT_TRUE(log.contains(platform::LogLevel::Warning, std::string("[Manager] Pedido sem certificados fixados: ") + p.url))
            << p.nome;
    }
}

TEST_F(ClienteApiTest, WithoutAnHttpClientThereIsNoRequest)
{
    EXPECT_FALSE(api.carregarCertificados().valid());
    for (const Pedido& p : kPedidos)
        EXPECT_EQ(p.fazer(api), nullptr) << p.nome;
}

} // namespace
