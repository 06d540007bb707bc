// The scripted HTTP double: it records what it was asked, steps through progress one pump at a time and
// ends requests the way the real client does, including the download file.
#include "fakes/fake_http.h"
#include "fakes/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using fakes::FakeHttp;
using Reply = fakes::FakeHttp::Reply;

// Scripts replies into FakeHttp, sends requests through the client's own calls, and compares the
// live request objects with the recorded list. A request makes progress after send() and then by
// pumping. Recorded entries stand in the order the requests were made and outlive the request
// objects, while queued replies are handed out in the order of sending. The table test gives each
// case its own client and folder, so no reply or file passes from one case to the next.
class AcceptAll : public platform::CertificateHandler {
public:
    bool validateCertificate(std::span<const std::uint8_t>, std::string_view) override { return true; }
};

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FakeHttp, RecordsTheRequestAndStepsThroughProgress)
{
    FakeHttp http;
    http.replies.push(Reply::text("ok").withProgress({0.25, 0.5}));
    auto request = http.postForm("https://localhost/api/login", {{"user", "ana"}, {"pass", "x y"}});
    request->setCertificateHandler(std::make_unique<AcceptAll>());
    http.pump(); // not sent yet: nothing moves
    EXPECT_EQ(request->downloadProgress(), 0.0);
    request->send();

    std::vector<double> seen;
    // The size limit ends the loop after ten pumps, so a request that never finishes shows as a
    // failed comparison and not as a hang. Two scripted steps and the end give 0.25, 0.5 and 1.0.
    while (!request->done() && seen.size() < 10) {
        http.pump();
        seen.push_back(request->downloadProgress());
    }
    EXPECT_EQ(seen, (std::vector<double>{0.25, 0.5, 1.0}));
    EXPECT_TRUE(request->succeeded());
    EXPECT_EQ(request->text(), "ok");

    ASSERT_EQ(http.requests.size(), 1u);
    const FakeHttp::Recorded& recorded = http.requests[0];
    EXPECT_EQ(recorded.url, "https://localhost/api/login");
    EXPECT_EQ(recorded.method, FakeHttp::Method::PostForm);
    EXPECT_EQ(recorded.field("pass"), "x y");
    EXPECT_EQ(recorded.field("missing"), std::nullopt);
    EXPECT_TRUE(recorded.certificateHandler);
    EXPECT_TRUE(recorded.sent);
    // The live request can be looked up here because the test still holds it.
    EXPECT_NE(http.request(0)->certificateHandler(), nullptr);
}

TEST(FakeHttp, EndsLikeTheRealClient)
{
    static const struct {
        const char* what;
        std::optional<Reply> reply; // none: nothing scripted
        bool toFile;
        bool succeeded;
        int status;
        std::string errorText;
        std::string text;     // text() once done
        bool fileWritten;
    } cases[] = {
        {"ok in memory", Reply::text("body"), false, true, 200, "", "body", false},
        {"ok to a file", Reply::text("zipdata"), true, true, 200, "", "", true},
        {"HTTP error keeps the body", Reply::text("missing", 404), false, false, 404, "HTTP 404", "missing", false},
        {"HTTP error writes no file", Reply::text("oops", 500), true, false, 500, "HTTP 500", "", false},
        {"transfer error", Reply::failure("Couldn't connect to server"), true, false, 0, "Couldn't connect to server",
         "", false},
        {"nothing scripted", std::nullopt, false, false, 0, "no reply scripted for https://h/p", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fakes::TempFolder temp;
        FakeHttp http;
        // With no reply the queue stays empty, and the request must still end, with an error that
        // names its URL.
        if (c.reply)
            http.replies.push(*c.reply);
        auto request = http.get("https://h/p");
        if (c.toFile)
            request->setDownloadFile(temp / "package.zip");
        request->send();
        http.pumpUntilIdle();
        ASSERT_TRUE(request->done());
        EXPECT_EQ(request->succeeded(), c.succeeded);
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(request->errorText(), c.errorText);
        // A successful download leaves text() empty because the body went to the file.
        EXPECT_EQ(request->text(), c.text);
        // A failed request reads 0.0 even when a body came with it, as in the 404 case.
        EXPECT_EQ(request->downloadProgress(), c.succeeded ? 1.0 : 0.0);
        EXPECT_EQ(std::filesystem::exists(temp / "package.zip"), c.fileWritten);
        if (c.fileWritten) {
            EXPECT_EQ(readFile(temp / "package.zip"), "zipdata");
        }
        // The name with the added suffix must be gone after success and failure alike.
        EXPECT_FALSE(std::filesystem::exists(temp / "package.zip.download"));
    }
}

TEST(FakeHttp, UrlRepliesComeFirstAndTheQueueGoesInSendOrder)
{
    FakeHttp http;
    http.repliesByUrl["https://h/fixed"] = Reply::text("fixed");
    http.replies.push(Reply::text("first"));
    http.replies.push(Reply::text("second"));
    auto early = http.get("https://h/a");
    auto late = http.get("https://h/b");
    auto fixed1 = http.get("https://h/fixed");
    auto fixed2 = http.get("https://h/fixed");
    late->send(); // sent first, so it takes the first queued reply
    early->send();
    // A reply set by URL is not used up, so both requests get it. The queue ends empty because its
    // two replies went to the other two.
    fixed1->send();
    fixed2->send();
    http.pumpUntilIdle();
    EXPECT_EQ(late->text(), "first");
    EXPECT_EQ(early->text(), "second");
    EXPECT_EQ(fixed1->text(), "fixed");
    EXPECT_EQ(fixed2->text(), "fixed");
    EXPECT_TRUE(http.replies.empty());
}

TEST(FakeHttp, StalledAndDroppedRequests)
{
    // Held by pointer so that the client can be destroyed before the requests.
    auto http = std::make_unique<FakeHttp>();
    http->replies.push(Reply::stalled());
    http->replies.push(Reply::text("late").withProgress({0.5}));
    auto stalled = http->get("https://h/stall");
    auto dropped = http->get("https://h/drop");
    auto unsent = http->get("https://h/unsent");
    stalled->send();
    dropped->send();
    http->pump();
    // Two and not three: the unsent request does not count as running.
    EXPECT_EQ(http->running(), 2u);
    dropped.reset();
    unsent.reset();
    // The stalled request never ends, so the client cannot become idle and the pumping has to stop
    // at a limit.
    http->pumpUntilIdle(50);
    EXPECT_FALSE(stalled->done());
    EXPECT_EQ(http->running(), 1u);
    EXPECT_FALSE(http->requests[0].cancelled);
    EXPECT_TRUE(http->requests[1].cancelled);
    EXPECT_FALSE(http->requests[2].cancelled); // never sent, so nothing was cancelled
    EXPECT_EQ(http->request(1), nullptr);

    // The client may go before a request someone still holds.
    http.reset();
    // Sending again after the client has gone must neither finish the request nor touch the
    // destroyed client.
    stalled->send();
    EXPECT_FALSE(stalled->done());
    stalled.reset();
}

} // namespace
