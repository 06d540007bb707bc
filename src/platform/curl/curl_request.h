#pragma once
// One libcurl transfer behind platform::HttpRequest.

#include "platform/http.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::curl {

class Multi;
struct CurlOptions;

class CurlRequest final : public HttpRequest {
public:
    enum class Method { Get, PostForm };

    CurlRequest(std::shared_ptr<Multi> multi, const CurlOptions& options, Method method, std::string url,
                std::vector<FormField> fields);
    ~CurlRequest() override;

    const std::string& url() const override { return m_url; }
    void setCertificateHandler(std::unique_ptr<CertificateHandler> handler) override;
    void setDownloadFile(std::filesystem::path path) override;
    void setLimits(const TransferLimits& limits) override;
    void setUserAgent(std::string userAgent) override;
    void send() override;
    bool done() const override { return m_state == State::Done; }
    bool succeeded() const override { return done() && m_errorText.empty(); }
    int status() const override { return m_status; }
    const std::string& errorText() const override { return m_errorText; }
    Failure failure() const override { return done() ? m_failure : Failure::None; }
    double downloadProgress() const override { return m_progress.load(std::memory_order_relaxed); }
    std::string text() const override { return {m_body.begin(), m_body.end()}; }
    std::span<const std::uint8_t> bytes() const override { return m_body; }

    // Main thread, from Multi::deliver(): the transfer has ended with `result`.
    void finish(CURLcode result);
    CURL* easyHandle() const { return m_easy; }

    // For the TLS hook on the worker thread: the handler's verdict on the server leaf, asked once per
    // request on the main thread.
    bool hasCertificateHandler() const { return m_handler != nullptr; }
    bool verdictFromWorker(std::span<const std::uint8_t> leafDer);
    // Main thread: asks the handler (once; later calls repeat its answer).
    bool judgeLeaf(std::span<const std::uint8_t> leafDer);
    const std::filesystem::path& extraCaFile() const { return m_extraCaFile; }

private:
    enum class State { Unsent, Running, Done };

    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);
    bool mayReceive() const;
    // Whether `length` more body bytes stay within the bounds; otherwise records why not.
    bool withinBounds(std::size_t length);
    void fail(std::string text, Failure failure);
    void closeDownloadFile(bool keep);

    std::shared_ptr<Multi> m_multi;
    CURL* m_easy = nullptr;
    Method m_method;
    std::string m_url;
    std::string m_host;
    std::string m_formBody;
    std::filesystem::path m_extraCaFile;
    long m_connectTimeout;
    long m_transferTimeout;
    TransferLimits m_limits;
    std::optional<std::uint64_t> m_bound; // the body's bound, fixed when the first bytes arrive
    std::uint64_t m_received = 0;
    Failure m_refused = Failure::None;    // set when the body broke a bound
    std::string m_refusedText;
    std::unique_ptr<CertificateHandler> m_handler;
    std::optional<bool> m_verdict;
    std::filesystem::path m_downloadPath;
    std::string m_userAgent;
    std::filesystem::path m_tempPath;
    std::FILE* m_file = nullptr;
    State m_state = State::Unsent;
    int m_status = 0;
    std::string m_errorText;
    Failure m_failure = Failure::None;
    std::atomic<double> m_progress{0.0}; // written by the worker, read by the app
    std::vector<std::uint8_t> m_body;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};

} // namespace platform::curl
