/*
 * Drives CurlHttp against local servers and checks what a finished request reports. The suite
 * makes one certificate chain and writes its root to a PEM file, which the fixture's client is
 * given as an extra CA; each test gets a fresh TLS server and client. A request is created,
 * configured, sent and then pumped until it is done, and only after that are its status, body,
 * error text or failure kind compared. Certificate decisions, dropped requests, download files and
 * servers that break off or go on for ever are covered the same way.
 */
#include "platform/curl/curl_http.h"

#include "support/tls/test_certs.h"
#include "support/tls/tls_server.h"

#include "misbehaving_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using platform::curl::CurlHttp;
using platform::curl::CurlOptions;
using platform::curl::Reachability;
using testing::HasSubstr;

// Cuts the clock to whole seconds, which the sys_seconds return type needs: a finer time point
// does not convert to it implicitly.
std::chrono::sys_seconds now()
{
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

// Answers a fixed verdict and remembers what it was shown.
class RecordingHandler : public platform::CertificateHandler {
public:
    // Kept apart from the handler because the request takes ownership of the handler; the test
    // holds the other shared_ptr and reads the record after the transfer.
    struct Seen {
        int calls = 0;
        std::vector<std::uint8_t> leafDer;
        std::string host;
    };
    RecordingHandler(bool verdict, std::shared_ptr<Seen> seen) : m_verdict(verdict), m_seen(std::move(seen)) {}
    bool validateCertificate(std::span<const std::uint8_t> leafDer, std::string_view host) override
    {
        ++m_seen->calls;
        // Copies both values, since the span and the view own nothing and the test compares them
        // after the transfer has ended.
        m_seen->leafDer.assign(leafDer.begin(), leafDer.end());
        m_seen->host = host;
        return m_verdict;
    }

private:
    bool m_verdict;
    std::shared_ptr<Seen> m_seen;
};

// The chain and its PEM file are shared by the whole suite and treated as read-only; server and
// client are built anew for each test, so served paths and open connections do not carry over.
class CurlHttpTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_chain = new testtls::TestChain(testtls::makeChain(now()));
        // The process id in the name keeps test processes that run at the same time from
        // overwriting or removing each other's file.
        s_caFile = new std::filesystem::path(std::filesystem::temp_directory_path()
                                             / ("vilmora-curl-test-root-" + std::to_string(::getpid()) + ".pem"));
        // The unnamed stream closes at the end of the statement, so the PEM is complete before the
        // first client is built with its path.
        std::ofstream(*s_caFile) << s_chain->root.certPem();
    }
    static void TearDownTestSuite()
    {
        std::filesystem::remove(*s_caFile);
        delete s_caFile;
        delete s_chain;
    }

    // Options for a client that accepts the suite's chain. It needs s_caFile, so it must not be
    // called before SetUpTestSuite. The transfer timeout matters because run() has no limit of its
    // own.
    static CurlOptions trustingRoot()
    {
        CurlOptions options;
        options.extraCaFile = *s_caFile;
        options.reachability = Reachability::Always;
        options.transferTimeoutSeconds = 60;
        return options;
    }

    // Sends the request and turns the client's loop until the request is done. Progress is sampled
    // after each pump, the last one included, so the final value is in the list. The wait is
    // skipped once the request is done, so no time is lost waiting for activity that nobody needs.
    void run(CurlHttp& http, platform::HttpRequest& request, std::vector<double>* progress = nullptr)
    {
        request.send();
        while (!request.done()) {
            http.pump();
            if (progress)
                progress->push_back(request.downloadProgress());
            if (!request.done())
                http.waitForActivity(100);
        }
    }

    static testtls::TestChain* s_chain;
    static std::filesystem::path* s_caFile;
    // Declared before the client, so it is destroyed after it: members go in reverse order, and
    // the client lets go while the server still exists.
    testtls::TlsServer server{s_chain->leaf, &s_chain->intermediate};
    CurlHttp http{trustingRoot()};
};

// Null until SetUpTestSuite fills them, which googletest runs before it constructs the first
// fixture of the suite.
testtls::TestChain* CurlHttpTest::s_chain = nullptr;
std::filesystem::path* CurlHttpTest::s_caFile = nullptr;

TEST_F(CurlHttpTest, GetReturnsBodyAsTextAndBytes)
{
    // The length is given because the data starts with a NUL byte, where a string built from the
    // bare literal would end at once.
    const std::string binary("\x00\xff\x01 olá\r\n", 9);
    server.serve("/texto", {200, "Olá, Vilmora!"});
    server.serve("/binario", {200, binary, "application/octet-stream"});

    auto text = http.get(server.url("/texto"));
    run(http, *text);
    EXPECT_TRUE(text->succeeded()) << text->errorText();
    EXPECT_EQ(text->status(), 200);
    EXPECT_EQ(text->errorText(), "");
    EXPECT_EQ(text->text(), "Olá, Vilmora!");

    auto bytes = http.get(server.url("/binario"));
    run(http, *bytes);
    ASSERT_TRUE(bytes->succeeded()) << bytes->errorText();
    // Compared as a std::string with its own length, so bytes after the NUL count too.
    EXPECT_EQ(std::string(bytes->bytes().begin(), bytes->bytes().end()), binary);
    EXPECT_EQ(bytes->url(), server.url("/binario"));
}

TEST_F(CurlHttpTest, StatusFromFourHundredIsFailureWithText)
{
    // The rows sit on both sides of the border: 399 still succeeds with an empty error text, 400
    // is the first failure. The status stays readable in both outcomes.
    static const struct {
        int status;
        bool succeeded;
        const char* errorText;
    } cases[] = {
        {200, true, ""},        {302, true, ""},          {399, true, ""},
        {400, false, "HTTP 400"}, {404, false, "HTTP 404"}, {503, false, "HTTP 503"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Serves the same path anew in each round, with one client for all rows, so an earlier
        // failure must not affect the next request.
        server.serve("/estado", {c.status, "corpo"});
        auto request = http.get(server.url("/estado"));
        run(http, *request);
        EXPECT_TRUE(request->done());
        EXPECT_EQ(request->succeeded(), c.succeeded);
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(request->errorText(), c.errorText);
    }
}

TEST_F(CurlHttpTest, FormPostKeepsFieldOrderAndEncodesEachPart)
{
    // The fields are deliberately not in alphabetical order: a client that kept them in a sorted
    // map would send alfa first and fail the comparison.
    auto request = http.postForm(server.url("/saveEstatistica"),
                                 {{"zeta", "1"}, {"alfa", "b c&d=e+f"}, {"nome", "João/ç"}, {"vazio", ""}});
    run(http, *request);
    ASSERT_TRUE(request->succeeded()) << request->errorText();
    const auto post = server.lastPost();
    EXPECT_EQ(post.path, "/saveEstatistica");
    EXPECT_EQ(post.contentType, "application/x-www-form-urlencoded");
    // A space becomes %20 and not a plus sign; the &, = and + inside a value become %26, %3D and
    // %2B, so they cannot be taken for separators. ã is two UTF-8 bytes, hence %C3%A3, and an
    // empty value keeps its name and equals sign.
    EXPECT_EQ(post.body, "zeta=1&alfa=b%20c%26d%3De%2Bf&nome=Jo%C3%A3o%2F%C3%A7&vazio=");
}

TEST_F(CurlHttpTest, ProgressRisesToOne)
{
    server.serve("/grande", {200, std::string(4 * 1024 * 1024, 'x'), "application/octet-stream"});
    auto request = http.get(server.url("/grande"));
    // Not sent yet, so there is nothing to report but zero.
    EXPECT_EQ(request->downloadProgress(), 0.0);
    std::vector<double> progress;
    run(http, *request, &progress);
    ASSERT_TRUE(request->succeeded()) << request->errorText();
    // is_sorted accepts equal neighbours, so a pump that brought no new data is fine; a value that
    // falls back is not.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(request->downloadProgress(), 1.0);
    EXPECT_EQ(request->bytes().size(), 4u * 1024 * 1024);
}

TEST_F(CurlHttpTest, HandlerSeesLeafAndHostAndDecides)
{
    server.serve("/api", {200, "ok"});
    static const struct {
        bool verdict;
        // The first row writes the host in mixed case, yet the handler must be shown the
        // lower-case form in both.
        const char* host;
    } cases[] = {{true, "LocalHost"}, {false, "localhost"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        // No extra CA: with a handler the default verification is replaced, not added to.
        CurlHttp plain{CurlOptions{.reachability = Reachability::Always}};
        auto seen = std::make_shared<RecordingHandler::Seen>();
        auto request = plain.get(server.url("/api", c.host));
        // The handler moves into the request; what it saw stays reachable through the shared
        // record.
        request->setCertificateHandler(std::make_unique<RecordingHandler>(c.verdict, seen));
        run(plain, *request);
        // One question per request, even though the server also holds an intermediate: the handler
        // gets the leaf's DER bytes and is not called for the rest of the chain.
        EXPECT_EQ(seen->calls, 1);
        EXPECT_EQ(seen->leafDer, s_chain->leaf.der());
        EXPECT_EQ(seen->host, "localhost");
        EXPECT_EQ(request->succeeded(), c.verdict) << request->errorText();
        if (c.verdict) {
            EXPECT_EQ(request->text(), "ok");
        } else {
            // A refusal ends the connection before any HTTP answer is read, so there is neither a
            // status nor a body, just the TLS error.
            EXPECT_EQ(request->status(), 0);
            EXPECT_THAT(request->errorText(), HasSubstr("SSL"));
            EXPECT_EQ(request->text(), "");
        }
    }
}

TEST_F(CurlHttpTest, RefusingHandlerIsAskedAgainAfterAnAcceptedConnection)
{
    server.serve("/api", {200, "ok"});
    // No handler here: the default verification passes thanks to the extra CA, and the client may
    // keep the accepted connection for later.
    auto first = http.get(server.url("/api"));
    run(http, *first);
    ASSERT_TRUE(first->succeeded()) << first->errorText();

    auto seen = std::make_shared<RecordingHandler::Seen>();
    auto second = http.get(server.url("/api"));
    second->setCertificateHandler(std::make_unique<RecordingHandler>(false, seen));
    run(http, *second);
    // Had the second request ridden on the connection accepted for the first, the handler would
    // not have been asked, the count would be 0 and the request would have succeeded.
    EXPECT_EQ(seen->calls, 1);
    EXPECT_FALSE(second->succeeded());
}

TEST_F(CurlHttpTest, UntrustedServerWithoutHandlerFails)
{
    server.serve("/api", {200, "ok"});
    // Unlike the fixture's client this one is not given the test root, so the default verification
    // has no reason to accept the chain.
    CurlHttp plain{CurlOptions{.reachability = Reachability::Always}};
    auto request = plain.get(server.url("/api"));
    run(plain, *request);
    EXPECT_FALSE(request->succeeded());
    EXPECT_THAT(request->errorText(), HasSubstr("SSL"));
}

TEST_F(CurlHttpTest, ConnectionRefusedIsAnError)
{
    int closedPort = 0;
    {
        // Borrows a port number that was just in use: the server is gone at the closing brace, so
        // the connection below meets no listener.
        testtls::TlsServer gone(s_chain->leaf, nullptr);
        closedPort = gone.port();
    }
    auto request = http.get("https://127.0.0.1:" + std::to_string(closedPort) + "/");
    run(http, *request);
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->status(), 0);
    EXPECT_THAT(request->errorText(), HasSubstr("connect"));
}

TEST_F(CurlHttpTest, DroppedRequestIsCancelledAndOthersGoOn)
{
    server.serve("/grande", {200, std::string(4 * 1024 * 1024, 'x')});
    server.serve("/api", {200, "ok"});
    auto dropped = http.get(server.url("/grande"));
    // One pump gets the transfer under way without finishing the test's interest in it; destroying
    // the request then has to take it out of the client, which must go on working for the next
    // one.
    dropped->send();
    http.pump();
    dropped.reset();
    auto next = http.get(server.url("/api"));
    run(http, *next);
    EXPECT_TRUE(next->succeeded()) << next->errorText();
}

TEST_F(CurlHttpTest, DownloadFileAppearsOnlyOnSuccess)
{
    // A folder of its own, so the listing at the end shows what this test's downloads left and
    // nothing else.
    const auto folder = std::filesystem::temp_directory_path() / ("vilmora-curl-dl-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    server.serve("/pacote.zip", {200, std::string(300000, 'z'), "application/zip"});

    auto ok = http.get(server.url("/pacote.zip"));
    ok->setDownloadFile(folder / "pacote.zip");
    run(http, *ok);
    ASSERT_TRUE(ok->succeeded()) << ok->errorText();
    // With a download file set the body goes to disk, and bytes() stays empty although the request
    // succeeded.
    EXPECT_TRUE(ok->bytes().empty());
    std::ifstream in(folder / "pacote.zip", std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, std::string(300000, 'z'));

    // This path was not given to serve(), so the request fails and its target file must not
    // appear.
    auto missing = http.get(server.url("/nao-existe.zip"));
    missing->setDownloadFile(folder / "nao-existe.zip");
    run(http, *missing);
    EXPECT_FALSE(missing->succeeded());
    EXPECT_FALSE(std::filesystem::exists(folder / "nao-existe.zip"));

    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left.push_back(entry.path().filename());
    // An exact list of names, so a leftover temporary file would fail the test as surely as the
    // missing download.
    EXPECT_THAT(left, testing::ElementsAre("pacote.zip"));
    std::filesystem::remove_all(folder);
}

// Servers that answered and then misbehave: each transfer ends within its bounds, with the kind of
// failure the app answers, and leaves no download file or temporary file behind.
TEST_F(CurlHttpTest, MisbehavingServersEndWithinTheLimits)
{
    using curltest::Misbehaviour;
    // Limits that a row does not name keep their defaults. With lowSpeedSeconds at 0 the second
    // row leaves the stall to totalSeconds. 1u << 20 is 1 MiB. A server that sends no length gives
    // announcedLengthBounds nothing to go by, so maxBodyBytes still has to stop it; an announced 1
    // PB is TooLarge against a cap and NoSpace when the disk is the bound.
    static const struct {
        const char* label;
        Misbehaviour how;
        platform::TransferLimits limits;
        platform::Failure failure;
    } cases[] = {
        {"stall after headers", Misbehaviour::StallAfterHeaders, {.lowSpeedSeconds = 1}, platform::Failure::TimedOut},
        {"stall, total limit", Misbehaviour::StallAfterHeaders, {.lowSpeedSeconds = 0, .totalSeconds = 1},
         platform::Failure::TimedOut},
        {"endless body", Misbehaviour::EndlessBody, {.maxBodyBytes = 1u << 20}, platform::Failure::TooLarge},
        {"endless body bounded by no length", Misbehaviour::EndlessBody,
         {.maxBodyBytes = 1u << 20, .announcedLengthBounds = true}, platform::Failure::TooLarge},
        {"announces more than expected", Misbehaviour::HugeLength, {.maxBodyBytes = 1u << 20}, platform::Failure::TooLarge},
        {"announces more than the disk holds", Misbehaviour::HugeLength, {.announcedLengthBounds = true},
         platform::Failure::NoSpace},
        {"body shorter than announced", Misbehaviour::ShortBody, {}, platform::Failure::Other},
    };
    const auto folder = std::filesystem::temp_directory_path() / ("vilmora-curl-bad-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The behaviour is fixed at construction, so each row needs its own server. The request is
        // declared later and so is destroyed first, while the server is still running.
        curltest::MisbehavingServer bad(c.how);
        auto request = http.get(bad.url());
        request->setDownloadFile(folder / "pacote.zip");
        request->setLimits(c.limits);
        run(http, *request);
        EXPECT_FALSE(request->succeeded());
        EXPECT_EQ(request->failure(), c.failure) << request->errorText();
        // Checked after each row, which also lets all rows use the same file name without one
        // hiding another's leftovers.
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
    std::filesystem::remove_all(folder);
}

TEST(CurlFailures, NoConnectionIsUnreachable)
{
    int closedPort = 0;
    {
        curltest::MisbehavingServer gone(curltest::Misbehaviour::ShortBody);
        // url("") is the prefix followed by the port alone, so cutting the prefix leaves the
        // digits for stoi. The port is closed again once the block ends.
        closedPort = std::stoi(gone.url("").substr(std::string("http://127.0.0.1:").size()));
    }
    CurlHttp http{CurlOptions{.reachability = Reachability::Always}};
    auto request = http.get("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    request->send();
    // A plain TEST has no fixture and so no run(); this is the same send, pump and wait cycle.
    while (!request->done()) {
        http.pump();
        http.waitForActivity(50);
    }
    EXPECT_EQ(request->failure(), platform::Failure::Unreachable) << request->errorText();
}

TEST(CurlReachability, AlwaysAnswersTrue)
{
    CurlHttp http{CurlOptions{.reachability = Reachability::Always}};
    EXPECT_TRUE(http.networkReachable());
}

} // namespace
