#pragma once
// An HTTP client that records every request it makes and answers from a script, one pump() at a time.
//
// A request takes its reply when it is sent: the one scripted for its exact URL in `repliesByUrl`
// (kept, so every request to that URL gets it), else the front of `replies` (used once). With neither,
// it fails with "no reply scripted for <url>", so a missing script shows up as an error rather than a
// hang. Each pump() moves every sent request one step: first through the reply's `progress` fractions
// (one per pump, not done yet), then to done. Outcomes follow the real client: a transfer error gives
// that text, a status of 400 or more gives "HTTP <status>", and only success sets progress to 1 and
// writes the download file (temp file beside it, then renamed), in which case text() and bytes()
// stay empty. A body longer than the request's maxBodyBytes fails as TooLarge, as the real client does.

#include "platform/http.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace fakes {

class FakeHttp : public platform::Http {
public:
    enum class Method { Get, PostForm };

    struct Reply {
        int status = 200;
        std::vector<std::uint8_t> body;
        std::string transferError;    // non-empty: the transfer fails with this text (status as given)
        platform::Failure failureKind = platform::Failure::Other; // the kind of that transfer error
        std::vector<double> progress; // downloadProgress after each pump before the request is done
        bool stalls = false;          // never done: a server that does not answer

        static Reply text(std::string_view body, int status = 200)
        {
            Reply reply;
            reply.status = status;
            reply.body.assign(body.begin(), body.end());
            return reply;
        }
        static Reply bytes(std::vector<std::uint8_t> body, int status = 200)
        {
            Reply reply;
            reply.status = status;
            reply.body = std::move(body);
            return reply;
        }
        static Reply failure(std::string transferError, platform::Failure kind = platform::Failure::Other)
        {
            Reply reply;
            reply.status = 0;
            reply.transferError = std::move(transferError);
            reply.failureKind = kind;
            return reply;
        }
        static Reply stalled()
        {
            Reply reply;
            reply.stalls = true;
            return reply;
        }
        // The same reply, reaching done only after one pump per fraction in `steps`.
        Reply withProgress(std::vector<double> steps) &&
        {
            progress = std::move(steps);
            return std::move(*this);
        }
    };

    // What one request was asked to do; updated while the request lives.
    struct Recorded {
        std::string url;
        Method method = Method::Get;
        std::vector<platform::FormField> fields; // postForm only, in the given order
        bool certificateHandler = false;         // a handler was set before send()
        std::string userAgent;                   // set before send(); empty: the default
        std::filesystem::path downloadFile;      // empty: body kept in memory
        platform::TransferLimits limits;         // as set before send()
        bool sent = false;
        bool cancelled = false; // dropped while sent and not done

        // The value of the first form field called `name`.
        std::optional<std::string> field(std::string_view name) const
        {
            for (const auto& f : fields)
                if (f.name == name)
                    return f.value;
            return std::nullopt;
        }
    };

    class Request : public platform::HttpRequest {
    public:
        Request(FakeHttp* http, std::size_t index, std::string url) : m_http(http), m_index(index), m_url(std::move(url))
        {
        }
        ~Request() override
        {
            if (m_state == State::Running && m_http != nullptr)
                record().cancelled = true;
        }

        const std::string& url() const override { return m_url; }
        void setCertificateHandler(std::unique_ptr<platform::CertificateHandler> handler) override
        {
            if (m_state != State::Unsent)
                return;
            m_handler = std::move(handler);
            if (m_http != nullptr)
                record().certificateHandler = m_handler != nullptr;
        }
        void setDownloadFile(std::filesystem::path path) override
        {
            if (m_state != State::Unsent)
                return;
            m_downloadFile = std::move(path);
            if (m_http != nullptr)
                record().downloadFile = m_downloadFile;
        }
        void setLimits(const platform::TransferLimits& limits) override
        {
            if (m_state != State::Unsent)
                return;
            m_limits = limits;
            if (m_http != nullptr)
                record().limits = limits;
        }
        void setUserAgent(std::string userAgent) override
        {
            if (m_state == State::Unsent && m_http != nullptr)
                record().userAgent = std::move(userAgent);
        }
        void send() override
        {
            if (m_state != State::Unsent || m_http == nullptr)
                return;
            m_state = State::Running;
            record().sent = true;
            m_reply = m_http->takeReply(m_url);
        }

        bool done() const override { return m_state == State::Done; }
        bool succeeded() const override { return done() && m_errorText.empty(); }
        int status() const override { return m_status; }
        const std::string& errorText() const override { return m_errorText; }
        platform::Failure failure() const override { return done() ? m_failure : platform::Failure::None; }
        double downloadProgress() const override { return m_progress; }
        std::string text() const override { return {m_body.begin(), m_body.end()}; }
        std::span<const std::uint8_t> bytes() const override { return m_body; }

        // The handler given before send(), so a test can put it to work; null when none.
        platform::CertificateHandler* certificateHandler() const { return m_handler.get(); }

        // One step of the transfer; called by FakeHttp::pump().
        void advance()
        {
            if (m_state != State::Running || !m_reply || m_reply->stalls)
                return;
            if (m_step < m_reply->progress.size()) {
                m_progress = m_reply->progress[m_step++];
                return;
            }
            finish();
        }
        bool inFlight() const { return m_state == State::Running; }
        void detach() { m_http = nullptr; }

    private:
        enum class State { Unsent, Running, Done };

        Recorded& record() { return m_http->requests[m_index]; }

        void finish()
        {
            m_state = State::Done;
            m_status = m_reply->status;
            if (m_downloadFile.empty())
                m_body = m_reply->body;
            if (!m_reply->transferError.empty()) {
                m_errorText = m_reply->transferError;
                m_failure = m_reply->failureKind;
                return;
            }
            if (m_limits.maxBodyBytes > 0 && m_reply->body.size() > m_limits.maxBodyBytes) {
                m_body.clear();
                m_errorText = "the body passed " + std::to_string(m_limits.maxBodyBytes) + " bytes";
                m_failure = platform::Failure::TooLarge;
                return;
            }
            if (m_status >= 400) {
                m_errorText = "HTTP " + std::to_string(m_status);
                m_failure = platform::Failure::Status;
                return;
            }
            if (!m_downloadFile.empty() && !writeDownloadFile()) {
                m_errorText = "cannot write " + m_downloadFile.string();
                m_failure = platform::Failure::Other;
                return;
            }
            m_progress = 1.0;
        }

        bool writeDownloadFile() const
        {
            std::filesystem::path temp = m_downloadFile;
            temp += ".download";
            {
                std::ofstream out(temp, std::ios::binary | std::ios::trunc);
                out.write(reinterpret_cast<const char*>(m_reply->body.data()),
                          static_cast<std::streamsize>(m_reply->body.size()));
                if (!out.flush()) {
                    std::error_code ignored;
                    std::filesystem::remove(temp, ignored);
                    return false;
                }
            }
            std::error_code error;
            std::filesystem::rename(temp, m_downloadFile, error);
            if (error)
                std::filesystem::remove(temp, error);
            return !error;
        }

        FakeHttp* m_http;
        std::size_t m_index;
        std::string m_url;
        std::unique_ptr<platform::CertificateHandler> m_handler;
        std::filesystem::path m_downloadFile;
        platform::TransferLimits m_limits;
        platform::Failure m_failure = platform::Failure::None;
        State m_state = State::Unsent;
        std::optional<Reply> m_reply;
        std::size_t m_step = 0;
        int m_status = 0;
        std::string m_errorText;
        double m_progress = 0.0;
        std::vector<std::uint8_t> m_body;
    };

    FakeHttp() = default;
    FakeHttp(const FakeHttp&) = delete;
    FakeHttp& operator=(const FakeHttp&) = delete;
    // Requests still held elsewhere stop recording and can no longer be sent.
    ~FakeHttp() override
    {
        for (const auto& weak : m_made)
            if (auto request = weak.lock())
                request->detach();
    }

    std::shared_ptr<platform::HttpRequest> get(std::string url) override { return make(Method::Get, std::move(url), {}); }
    std::shared_ptr<platform::HttpRequest> postForm(std::string url, std::vector<platform::FormField> fields) override
    {
        return make(Method::PostForm, std::move(url), std::move(fields));
    }

    void pump() override
    {
        ++pumps;
        // A snapshot, so requests made while advancing wait for the next pump.
        std::vector<std::shared_ptr<Request>> live;
        for (const auto& weak : m_made)
            if (auto request = weak.lock())
                live.push_back(std::move(request));
        for (const auto& request : live)
            request->advance();
    }

    bool networkReachable() const override { return reachable; }

    // Pumps until no sent request is still running, at most `maxPumps` times (stalled ones never end).
    void pumpUntilIdle(int maxPumps = 1000)
    {
        for (int i = 0; i < maxPumps && running() > 0; ++i)
            pump();
    }

    // Sent requests that are alive and not done.
    std::size_t running() const
    {
        std::size_t count = 0;
        for (const auto& weak : m_made)
            if (auto request = weak.lock(); request && request->inFlight())
                ++count;
        return count;
    }

    // The request recorded at `index` while something still holds it; null once it was dropped.
    std::shared_ptr<Request> request(std::size_t index) const { return index < m_made.size() ? m_made[index].lock() : nullptr; }

    std::vector<Recorded> requests;           // every request made, in order
    std::queue<Reply> replies;                // used once each, in the order requests are sent
    std::map<std::string, Reply> repliesByUrl; // by exact URL, before `replies`, for every request to it
    bool reachable = true;
    int pumps = 0;

private:
    std::shared_ptr<platform::HttpRequest> make(Method method, std::string url, std::vector<platform::FormField> fields)
    {
        requests.push_back(Recorded{url, method, std::move(fields)});
        auto request = std::make_shared<Request>(this, requests.size() - 1, std::move(url));
        m_made.push_back(request);
        return request;
    }

    Reply takeReply(const std::string& url)
    {
        if (const auto found = repliesByUrl.find(url); found != repliesByUrl.end())
            return found->second;
        if (!replies.empty()) {
            Reply reply = std::move(replies.front());
            replies.pop();
            return reply;
        }
        return Reply::failure("no reply scripted for " + url);
    }

    std::vector<std::weak_ptr<Request>> m_made; // index i is requests[i]
};

} // namespace fakes
