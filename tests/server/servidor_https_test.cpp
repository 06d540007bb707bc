// The catalogue and a package download through the real curl client and pinning, against a
// loopback HTTPS server whose chain is generated here and placed in a copy of the asset folder.

#include "app/app_core.h"
#include "app/app_context.h"
#include "app/manager.h"
#include "engine/behaviour_registry.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/screen_loader.h"
#include "engine/text.h"
#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_device.h"
#include "fakes/temp_folder.h"
#include "platform/curl/curl_http.h"
#include "platform/libzip/libzip_zip.h"
#include "platform/openssl/openssl_x509.h"
#include "platform/platform.h"
#include "platform/stb/stb_image_decoder.h"
#include "platform/stdlib/file_storage.h"
#include "server/certificados_tls.h"
#include "support/screen_driver.h"
#include "support/tls/tls_server.h"

#include "servidor_harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace servidortest {
namespace {

namespace fs = std::filesystem;

// Read once from the real clock, in whole seconds. The test certificates and the app's fake clock
// both start from this instant, so they agree on the date.
const std::chrono::sys_seconds kNow = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());

// The asset folder of the source tree with `root` and `intermediate` as the two pinned certificates.
fs::path assetsWith(const fakes::TempFolder& folder, const testtls::TestCert& root, const testtls::TestCert& intermediate)
{
    // Working on a copy keeps the two test certificates out of the source tree, while every other
    // asset the screen loads stays as it is there.
    const fs::path assets = folder / "assets";
    fs::copy(VILMORA_SOURCE_ASSETS, assets, fs::copy_options::recursive);
    const auto write = [&](const char* name, const std::vector<std::uint8_t>& der) {
        ziptest::writeFile(assets / name, std::string(der.begin(), der.end()));
    };
    write("HARICA-Root-2021.der", root.der());
    write("GEANT-TLS-RSA-1.der", intermediate.der());
    return assets;
}

struct HttpsApp : screentest::ScreenDriver<HttpsApp> {
    // The certificates are written while storage is being initialised, so they are in place before
    // the core exists and can load them.
    HttpsApp(const testtls::TestCert& pinnedRoot, const testtls::TestCert& intermediate)
        : storage(folder / "data", folder / "cache", assetsWith(folder, pinnedRoot, intermediate)),
          http({.reachability = platform::curl::Reachability::Always}),
          platform{log, clock, storage, images, device, &http, &zip, &x509},
          core(platform)
    {
        clock.setUtc(kNow);
        // An AR pack with an empty description counts as installed, which keeps the launch from
        // asking about it.
        fs::create_directories(folder / "data" / "os33arbooks");
        EXPECT_TRUE(storage.writeText(folder / "data" / "os33arbooks" / "InitialInfo.json", "{}"));
    }

    void launch(const testtls::TlsServer& server)
    {
        auto loaded = core.loadMainScreen({{"url_api_dev", server.url("/api/")}, {"url_storage_dev", server.url("/storage/")}});
        ASSERT_TRUE(loaded) << loaded.message();
        manager = core.manager();
        // Certificates load over several frames. The panel starts only once they are ready, so no
        // catalogue request can come before the pins.
        ASSERT_TRUE(runUntil([&] { return manager->certificados() && manager->certificados()->_certsCarregados; }));
        manager->iniPanel();
    }

    // Frames, waiting on the sockets between them, until `done` holds (false after a bound).
    bool runUntil(const std::function<bool()>& done)
    {
        // At most 3000 frames of 1/60 s, or 50 seconds on the fake clock. The final check after
        // the loop lets the last frame's work count.
        for (int i = 0; i < 3000; ++i) {
            if (done())
                return true;
            clock.advance(1.0 / 60);
            engine.tick();
            http.waitForActivity(10);
        }
        return done();
    }

    // Declaration order matters: storage is built from folder, platform refers to the services
    // above it, core takes platform, and engine is a reference into core.
    fakes::TempFolder folder;
    fakes::FakeClock clock;
    fakes::CapturingLog log;
    fakes::FakeDevice device;
    platform::stdlib::FileStorage storage;
    platform::curl::CurlHttp http;
    platform::libzip::LibzipZip zip;
    platform::openssl::OpenSslX509 x509;
    platform::stb::StbImageDecoder images;
    platform::Platform platform;
    vilmora::AppCore core;
    engine::Engine& engine = core.engine;
    vilmora::Manager* manager = nullptr;
};

TEST(ServidorHttps, PinnedCatalogueAndStreamedPackageInstall)
{
    const testtls::TestChain chain = testtls::makeChain(kNow);
    testtls::TlsServer server(chain.leaf, &chain.intermediate);
    // The package is built in its own folder because the app, which owns the other one, does not
    // exist yet.
    fakes::TempFolder scratch;
    const auto bytes = pacote(scratch, 42);
    server.serve("/api/getjogoslg_2/0", {200, lista({jogo(42)}), "application/json"});
    server.serve("/storage/exportjogos_v2/id42/jogoid42.zip",
                 {200, std::string(bytes.begin(), bytes.end()), "application/zip"});

    HttpsApp app(chain.root, chain.intermediate);
    ASSERT_NO_FATAL_FAILURE(app.launch(server));
    app.manager->changePanel("novojg");
    // Waiting for either outcome ends the test at once on an error window, and the window's text
    // then explains the failure.
    ASSERT_TRUE(app.runUntil([&] { return app.shown(kJogoPanel) || app.shown(kBtVoltar); })) << app.text(kMsn);
    ASSERT_TRUE(app.shown(kJogoPanel)) << app.text(kMsn);
    EXPECT_FALSE(app.log.containsPart("GetComPinning chamado antes"));

    app.manager->confirmaDownloadJOGO(42, true);
    // The list file marks the end of a successful install, so the media file must already be there
    // when it appears.
    ASSERT_TRUE(app.runUntil([&] { return fs::exists(app.folder / "data" / "listajogosprontos.json") || app.shown(kBtVoltar); }));
    EXPECT_TRUE(fs::exists(app.folder / "data" / "jogo" / "id42" / "intro.txt")) << app.text(kMsn);
    // Equal sizes show that the whole body reached the cache file and that the archive is kept
    // after installation.
    EXPECT_EQ(fs::file_size(app.folder / "cache" / "jogoid42.zip"), bytes.size());
}

TEST(ServidorHttps, ServerOutsideThePinnedRootIsRefused)
{
    const testtls::TestChain chain = testtls::makeChain(kNow);
    testtls::TlsServer server(chain.leaf, &chain.intermediate);
    server.serve("/api/getjogoslg_2/0", {200, lista({jogo(42)}), "application/json"});
    auto outraRaiz = testtls::rootOptions(kNow);
    outraRaiz.commonName = "Outra Raiz";

    // Only the pinned root differs from the server's chain. The intermediate still matches, so the
    // refusal comes from the root alone.
    HttpsApp app(testtls::TestCert::selfSigned(outraRaiz), chain.intermediate);
    ASSERT_NO_FATAL_FAILURE(app.launch(server));
    app.manager->changePanel("novojg");
    ASSERT_TRUE(app.runUntil([&] { return app.shown(kJogoPanel) || app.shown(kBtVoltar); }));
    EXPECT_FALSE(app.shown(kJogoPanel));
    EXPECT_EQ(app.text(kMsn).rfind("Erro a obter jogos: ", 0), 0u) << app.text(kMsn);
    // The message must go on past its fixed prefix, so the player is given a reason too.
    EXPECT_GT(app.text(kMsn).size(), std::string("Erro a obter jogos: ").size());
}

} // namespace
} // namespace servidortest
