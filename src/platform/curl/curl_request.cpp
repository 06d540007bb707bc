/*
 * Carries one HTTP exchange from prepared options to a stored result. send() loads the libcurl
 * handle and gives it to Multi, whose worker then drives the callbacks that check and store the
 * incoming bytes. Multi::deliver() brings the end back to the main thread through finish(), which
 * sets status, error and state. A request goes from Unsent to Running to Done once and cannot be
 * sent again. A download grows in a temp file that takes the target name only after success.
 */
#include "platform/curl/curl_request.h"

#include "platform/curl/curl_http.h"
#include "platform/curl/multi.h"
#include "platform/curl/tls_hook.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include <unistd.h>

namespace platform::curl {

namespace {

// The host of `url` in lower case, without IPv6 brackets; empty when the URL does not parse.
std::string hostOf(const std::string& url)
{
    std::string host;
    CURLU* parsed = curl_url();
    char* part = nullptr;
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK
        && curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = part;
        curl_free(part);
    }
    curl_url_cleanup(parsed);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return host;
}

// Builds an application/x-www-form-urlencoded body: the fields {"a b", "1&2"} and {"c", ""} become
// "a%20b=1%262&c=". Escaping names and values keeps their own '&' and '=' apart from the
// separators.
std::string encodeForm(CURL* easy, const std::vector<FormField>& fields)
{
    std::string body;
    const auto escape = [easy](const std::string& text) {
        char* escaped = curl_easy_escape(easy, text.c_str(), static_cast<int>(text.size()));
        std::string out = escaped ? escaped : "";
        curl_free(escaped);
        return out;
    };
    for (const auto& field : fields) {
        if (!body.empty())
            body += '&';
        body += escape(field.name) + '=' + escape(field.value);
    }
    return body;
}

// The kind of a transfer error. A timeout counts as unreachable while no connection was made.
Failure classify(CURL* easy, CURLcode result)
{
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return Failure::Unreachable;
    case CURLE_OPERATION_TIMEDOUT: {
        // The connect time stays 0 until the TCP connection stands, so a stall in the TLS
        // handshake after it already counts as TimedOut.
        curl_off_t connected = 0;
        curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
        return connected > 0 ? Failure::TimedOut : Failure::Unreachable;
    }
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
        return Failure::Certificate;
    default:
        return Failure::Other;
    }
}

} // namespace

CurlRequest::CurlRequest(std::shared_ptr<Multi> multi, const CurlOptions& options, Method method, std::string url,
                         std::vector<FormField> fields)
    : m_multi(std::move(multi))
    , m_easy(curl_easy_init())
    , m_method(method)
    , m_url(std::move(url))
    , m_extraCaFile(options.extraCaFile)
    , m_connectTimeout(options.connectTimeoutSeconds)
    , m_transferTimeout(options.transferTimeoutSeconds)
{
    // The fields are encoded here and not kept. A null handle is tolerated until send(), which
    // reports it as a failed request.
    if (m_easy != nullptr && method == Method::PostForm)
        m_formBody = encodeForm(m_easy, fields);
}

CurlRequest::~CurlRequest()
{
    // The transfer must leave Multi first: remove() returns once the worker no longer uses this
    // object, and only then may the file and the handle its callbacks work with go away.
    if (m_state == State::Running)
        m_multi->remove(m_easy);
    closeDownloadFile(false);
    if (m_easy != nullptr)
        curl_easy_cleanup(m_easy);
}

void CurlRequest::setCertificateHandler(std::unique_ptr<CertificateHandler> handler)
{
    // Like the other setters, this is ignored after send(), because the worker reads the settings
    // without a lock while the transfer runs.
    if (m_state == State::Unsent)
        m_handler = std::move(handler);
}

void CurlRequest::setDownloadFile(std::filesystem::path path)
{
    if (m_state == State::Unsent)
        m_downloadPath = std::move(path);
}

void CurlRequest::setLimits(const TransferLimits& limits)
{
    if (m_state == State::Unsent)
        m_limits = limits;
}

void CurlRequest::setUserAgent(std::string userAgent)
{
    if (m_state == State::Unsent)
        m_userAgent = std::move(userAgent);
}

void CurlRequest::send()
{
    if (m_state != State::Unsent)
        return;
    m_state = State::Running;
    if (m_easy == nullptr)
        return fail("cannot create a transfer", Failure::Other);
    m_host = hostOf(m_url);

    curl_easy_setopt(m_easy, CURLOPT_URL, m_url.c_str());
    if (!m_userAgent.empty())
        curl_easy_setopt(m_easy, CURLOPT_USERAGENT, m_userAgent.c_str());
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl keeps the pointer and writes to it during the transfer, so the buffer is a member
    // that lives as long as the handle.
    curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_errorBuffer);
    curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT, m_connectTimeout);
    // The request's own limit wins over the client's default; if both are 0, libcurl sets no time
    // limit.
    curl_easy_setopt(m_easy, CURLOPT_TIMEOUT, m_limits.totalSeconds > 0 ? long{m_limits.totalSeconds} : m_transferTimeout);
    if (m_limits.lowSpeedSeconds > 0) {
        // Less than one byte a second over that long: the server has stopped sending.
        curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, long{m_limits.lowSpeedSeconds});
    }
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &CurlRequest::onBody);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &CurlRequest::onHeader);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    // libcurl calls the progress function only when this option is switched off.
    curl_easy_setopt(m_easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_easy, CURLOPT_XFERINFOFUNCTION, &CurlRequest::onProgress);
    curl_easy_setopt(m_easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(m_easy, CURLOPT_SSL_CTX_FUNCTION, &configureSslContext);
    curl_easy_setopt(m_easy, CURLOPT_SSL_CTX_DATA, this);
    if (m_method == Method::PostForm) {
        // The size has to be set before COPYPOSTFIELDS, which copies that many bytes at once.
        // Setting the body also turns the request into a POST.
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(m_formBody.size()));
        curl_easy_setopt(m_easy, CURLOPT_COPYPOSTFIELDS, m_formBody.c_str());
    }
    if (m_handler) {
        // The handler takes over the whole decision, host name included. It must see every
        // handshake: no connection or TLS session made under other rules may be reused.
        curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(m_easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(m_easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(m_easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    }
    if (!m_downloadPath.empty()) {
        // The temp file lies beside the target, "pkg.zip.download" for "pkg.zip", so the final
        // rename stays within one directory. Opening with "wb" empties a leftover of the same
        // name.
        m_tempPath = m_downloadPath;
        m_tempPath += ".download";
        m_file = std::fopen(m_tempPath.c_str(), "wb");
        if (m_file == nullptr)
            return fail("cannot write " + m_tempPath.string(), Failure::Other);
    }
    // From here on the worker may run the callbacks, so everything they read has to be set above
    // this call.
    m_multi->add(m_easy, this);
}

// Runs on the worker inside the handshake. A verdict already given is repeated without a wait;
// otherwise the worker blocks until the main thread answers, or gets false when the request is
// dropped or Multi stops.
bool CurlRequest::verdictFromWorker(std::span<const std::uint8_t> leafDer)
{
    if (m_verdict)
        return *m_verdict;
    return m_multi->judgeOnMainThread(this, leafDer);
}

bool CurlRequest::judgeLeaf(std::span<const std::uint8_t> leafDer)
{
    // Storing the answer means the handler is asked once, and mayReceive() later relies on the
    // same value. Without a handler the stored verdict is false.
    if (!m_verdict)
        m_verdict = m_handler != nullptr && m_handler->validateCertificate(leafDer, m_host);
    return *m_verdict;
}

// Nothing from the server is taken unless the handler, when there is one, accepted its certificate
// (a guard against any handshake path that would skip the verification callback).
bool CurlRequest::mayReceive() const { return m_handler == nullptr || m_verdict.value_or(false); }

size_t CurlRequest::onHeader(char* /*data*/, size_t size, size_t count, void* self)
{
    // Returning fewer bytes than were offered makes libcurl abort the transfer with a write error.
    return static_cast<CurlRequest*>(self)->mayReceive() ? size * count : 0;
}

size_t CurlRequest::onBody(char* data, size_t size, size_t count, void* self)
{
    auto* request = static_cast<CurlRequest*>(self);
    const size_t length = size * count;
    // Bounds are checked before storing, so a chunk that breaks one is dropped whole. A short
    // fwrite(), as on a full disk, also ends the transfer.
    if (!request->mayReceive() || !request->withinBounds(length))
        return 0;
    if (request->m_file != nullptr)
        return std::fwrite(data, 1, length, request->m_file);
    request->m_body.insert(request->m_body.end(), data, data + length);
    return length;
}

bool CurlRequest::withinBounds(std::size_t length)
{
    // The bound is settled at the first body bytes, when the headers are in and the announced
    // length is known; -1 means none was announced. With announcedLengthBounds that length plus a
    // margin replaces maxBodyBytes. Otherwise, with maxBodyBytes at 1000, an announced 5000 is
    // refused before a byte is stored.
    if (!m_bound) {
        curl_off_t announced = -1;
        curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        m_bound = m_limits.maxBodyBytes;
        if (announced >= 0 && m_limits.announcedLengthBounds)
            m_bound = withMargin(static_cast<std::uint64_t>(announced));
        else if (announced >= 0 && *m_bound > 0 && static_cast<std::uint64_t>(announced) > *m_bound) {
            m_refused = Failure::TooLarge;
            m_refusedText = "the answer announces " + std::to_string(announced) + " bytes, more than the "
                            + std::to_string(*m_bound) + " expected";
            return false;
        }
        std::error_code error;
        // If the free space cannot be queried, this check is passed over and a full disk shows up
        // as a short write instead.
        const auto space = std::filesystem::space(m_tempPath.parent_path(), error);
        if (announced >= 0 && m_file != nullptr && !error && static_cast<std::uint64_t>(announced) > space.available) {
            m_refused = Failure::NoSpace;
            m_refusedText = "not enough free space for " + std::to_string(announced) + " bytes";
            return false;
        }
    }
    // This also bounds bodies of unannounced length: with a bound of 1000, a first chunk of 600
    // passes and a second one makes 1200 and is refused. A bound of 0 means no limit.
    m_received += length;
    if (*m_bound > 0 && m_received > *m_bound) {
        m_refused = Failure::TooLarge;
        m_refusedText = "the body passed " + std::to_string(*m_bound) + " bytes";
        return false;
    }
    return true;
}

int CurlRequest::onProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
{
    // The total is 0 while the length is unknown, and the progress then keeps its last value. 250
    // of 1000 bytes gives 0.25.
    if (total > 0)
        static_cast<CurlRequest*>(self)->m_progress.store(
            std::clamp(static_cast<double>(now) / static_cast<double>(total), 0.0, 1.0), std::memory_order_relaxed);
    return 0;
}

void CurlRequest::finish(CURLcode result)
{
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    m_status = static_cast<int>(status);
    // A refusal comes first: libcurl reports it as a mere write error, which would hide the
    // recorded reason.
    if (m_refused != Failure::None)
        return fail(m_refusedText, m_refused);
    if (result != CURLE_OK) {
        std::string text = curl_easy_strerror(result);
        if (m_errorBuffer[0] != '\0')
            text += std::string(": ") + m_errorBuffer;
        return fail(std::move(text), classify(m_easy, result));
    }
    // The body of an error answer may already be in the temp file; fail() deletes it, so the
    // target file stays as it was.
    if (m_status >= 400)
        return fail("HTTP " + std::to_string(m_status), Failure::Status);
    if (m_file != nullptr) {
        // The data must reach the disk before the rename, or a crash could leave the target name
        // on an incomplete file.
        const bool written = std::fflush(m_file) == 0 && ::fsync(fileno(m_file)) == 0;
        closeDownloadFile(written);
        if (!written)
            return fail("cannot write " + m_downloadPath.string(), Failure::Other);
        std::error_code error;
        std::filesystem::rename(m_tempPath, m_downloadPath, error);
        if (error) {
            std::filesystem::remove(m_tempPath, error);
            return fail("cannot write " + m_downloadPath.string(), Failure::Other);
        }
    }
    // Without an announced length the callback never moved the progress, so success sets it to
    // full.
    m_progress.store(1.0, std::memory_order_relaxed);
    m_state = State::Done;
}

void CurlRequest::fail(std::string text, Failure failure)
{
    closeDownloadFile(false);
    m_failure = failure;
    // succeeded() takes an empty error text as success, so a failure must never leave it empty.
    m_errorText = text.empty() ? "request failed" : std::move(text);
    m_state = State::Done;
}

// Closes the temp file; without `keep` it is removed as well.
void CurlRequest::closeDownloadFile(bool keep)
{
    if (m_file != nullptr) {
        std::fclose(m_file);
        // Clearing the pointer allows repeated calls: finish() closes the file and may then reach
        // fail(), which calls this again.
        m_file = nullptr;
    }
    if (!keep && !m_tempPath.empty()) {
        std::error_code ignored;
        std::filesystem::remove(m_tempPath, ignored);
    }
}

} // namespace platform::curl
