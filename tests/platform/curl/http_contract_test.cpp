// The same cases over the scripted client double and the real libcurl client against a loopback
// HTTPS server, so that the double cannot drift from what the real client does.
#include "platform/curl/curl_http.h"

#include "fakes/fake_http.h"
#include "support/tls/test_certs.h"
#include "support/tls/tls_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

namespace fs = std::filesystem;

// A client and the server it talks to, seen the same way by every case.
class FakeWorld {
public:
    // Replies are keyed by the full URL, so a request has to use url(path) to meet the one stored
    // here. Serving the same path again replaces the earlier reply.
    void serve(const std::string& path, int status, std::string body)
    {
        m_http.repliesByUrl[url(path)] = fakes::FakeHttp::Reply::text(body, status);
    }
    std::string url(const std::string& path) const { return "https://localhost:4433" + path; }
    platform::Http& http() { return m_http; }
    // The cap of 100 pumps keeps a request that never finishes from hanging the run; the caller
    // then sees done() still false.
    void run(platform::HttpRequest& request)
    {
        request.send();
        for (int i = 0; i < 100 && !request.done(); ++i)
            m_http.pump();
    }
    // Joins the recorded fields as name=value pairs with "&" and no percent-encoding, so fields
    // a=1 and b=2 give "a=1&b=2". At least one request must have been recorded, because back() on
    // an empty container is undefined.
    std::string lastPostBody() const
    {
        std::string body;
        for (const auto& field : m_http.requests.back().fields)
            body += (body.empty() ? "" : "&") + field.name + "=" + field.value;
        return body;
    }

private:
    fakes::FakeHttp m_http;
};

class CurlWorld {
public:
    // Members are initialised in declaration order, so the chain exists before the server takes
    // its leaf and intermediate. The client is given just the root and has to build trust through
    // the intermediate that the server holds.
    CurlWorld() : m_chain(testtls::makeChain(now())), m_server(m_chain.leaf, &m_chain.intermediate)
    {
        // The unnamed stream closes at the end of this statement, so the certificate is fully on
        // disk before the client is built with its path. That is why the client is created in the
        // body and not in the initialiser list.
        std::ofstream(m_caFile) << m_chain.root.certPem();
        platform::curl::CurlOptions options;
        options.extraCaFile = m_caFile;
        options.reachability = platform::curl::Reachability::Always;
        // Longer than the 30 seconds run() waits, so a stalled transfer shows as a request that is
        // not done, not as a timeout failure.
        options.transferTimeoutSeconds = 60;
        m_http = std::make_unique<platform::curl::CurlHttp>(options);
    }
    ~CurlWorld() { fs::remove(m_caFile); }

    void serve(const std::string& path, int status, std::string body) { m_server.serve(path, {status, std::move(body)}); }
    std::string url(const std::string& path) const { return m_server.url(path); }
    platform::Http& http() { return *m_http; }
    void run(platform::HttpRequest& request)
    {
        request.send();
        // A steady clock keeps the deadline right even if the system time is changed during the
        // transfer.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!request.done() && std::chrono::steady_clock::now() < until) {
            m_http->pump();
            // The pump may just have finished the request; checking again avoids a pointless wait.
            if (!request.done())
                m_http->waitForActivity(50);
        }
    }
    // The fields as the server received them (the client encodes them; these cases use plain text).
    std::string lastPostBody() const { return m_server.lastPost().body; }

private:
    static std::chrono::sys_seconds now() { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

    testtls::TestChain m_chain;
    testtls::TlsServer m_server;
    // The process id keeps test processes running side by side from overwriting each other's
    // certificate.
    fs::path m_caFile = fs::temp_directory_path() / ("vilmora-contract-root-" + std::to_string(::getpid()) + ".pem");
    // Declared last and so destroyed first: the client is gone before the server it talks to shuts
    // down.
    std::unique_ptr<platform::curl::CurlHttp> m_http;
};

// Every case runs once per World. The base class depends on the template parameter, so the cases
// must reach its members through this->.
template <typename World>
class HttpContract : public testing::Test {
protected:
    World world;
    // Both worlds use the same path within one process; TearDown empties it, so each case starts
    // with no files from the one before.
    fs::path folder = fs::temp_directory_path() / ("vilmora-contract-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

using Worlds = testing::Types<FakeWorld, CurlWorld>;
TYPED_TEST_SUITE(HttpContract, Worlds);

TYPED_TEST(HttpContract, AnAnswerBelowFourHundredSucceedsWithItsBodyAndFullProgress)
{
    this->world.serve("/catalogo", 200, "[{\"id\":1}]");
    auto request = this->world.http().get(this->world.url("/catalogo"));
    EXPECT_FALSE(request->done());
    EXPECT_EQ(request->downloadProgress(), 0.0);
    this->world.run(*request);
    ASSERT_TRUE(request->done());
    EXPECT_TRUE(request->succeeded()) << request->errorText();
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->failure(), platform::Failure::None);
    EXPECT_EQ(request->errorText(), "");
    EXPECT_EQ(request->text(), "[{\"id\":1}]");
    EXPECT_EQ(request->bytes().size(), 10u);
    EXPECT_EQ(request->downloadProgress(), 1.0);
}

TYPED_TEST(HttpContract, AStatusOfFourHundredOrMoreFailsAsStatusWithItsNumber)
{
    // 400 is the exact boundary between success and failure.
    for (const int status : {400, 404, 503}) {
        SCOPED_TRACE(status);
        this->world.serve("/estado", status, "corpo");
        auto request = this->world.http().get(this->world.url("/estado"));
        this->world.run(*request);
        ASSERT_TRUE(request->done());
        EXPECT_FALSE(request->succeeded());
        EXPECT_EQ(request->status(), status);
        EXPECT_EQ(request->failure(), platform::Failure::Status);
        EXPECT_EQ(request->errorText(), "HTTP " + std::to_string(status));
    }
}

TYPED_TEST(HttpContract, ADownloadFileAppearsWholeOnSuccessAndNotAtAllOnFailure)
{
    this->world.serve("/pacote.zip", 200, std::string(50000, 'z'));
    auto ok = this->world.http().get(this->world.url("/pacote.zip"));
    ok->setDownloadFile(this->folder / "pacote.zip");
    this->world.run(*ok);
    ASSERT_TRUE(ok->succeeded()) << ok->errorText();
    // With a download file set, the body goes to disk and the in-memory views stay empty.
    EXPECT_TRUE(ok->bytes().empty());
    EXPECT_EQ(ok->text(), "");
    std::ifstream in(this->folder / "pacote.zip", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(50000, 'z'));

    this->world.serve("/em-falta.zip", 404, "nada");
    auto missing = this->world.http().get(this->world.url("/em-falta.zip"));
    missing->setDownloadFile(this->folder / "em-falta.zip");
    this->world.run(*missing);
    EXPECT_FALSE(missing->succeeded());
    EXPECT_FALSE(fs::exists(this->folder / "em-falta.zip"));
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(this->folder))
        left.push_back(entry.path().filename());
    // Directory order is unspecified, but with one expected name the match is exact: a leftover
    // under any other name adds an element and fails.
    EXPECT_THAT(left, testing::ElementsAre("pacote.zip")) << "no temporary file stays behind";
}

TYPED_TEST(HttpContract, ABodyOverItsBoundFailsAsTooLarge)
{
    this->world.serve("/grande", 200, std::string(20000, 'x'));
    auto request = this->world.http().get(this->world.url("/grande"));
    platform::TransferLimits limits;
    limits.maxBodyBytes = 1000;
    request->setLimits(limits);
    this->world.run(*request);
    ASSERT_TRUE(request->done());
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->failure(), platform::Failure::TooLarge);
    // Checks that a message exists without fixing its wording, which may differ between the two
    // clients.
    EXPECT_NE(request->errorText(), "");
}

TYPED_TEST(HttpContract, AFormKeepsItsFieldsInTheGivenOrder)
{
    this->world.serve("/saveEstatistica", 200, "OK");
    // The names are not in alphabetical order, so a client that sorted them would send aluno first
    // and fail.
    auto request = this->world.http().postForm(this->world.url("/saveEstatistica"),
                                               {{"jogo_id", "3"}, {"pontos", "17"}, {"aluno", "grupo1"}});
    this->world.run(*request);
    ASSERT_TRUE(request->succeeded()) << request->errorText();
    EXPECT_EQ(this->world.lastPostBody(), "jogo_id=3&pontos=17&aluno=grupo1");
}

} // namespace
