#pragma once
// The HTTP client: GET and URL-encoded form POST requests, made unsent by `Http` and sent. A client may
// move transfers on by itself (the real one does, on a worker thread); what the app sees — done, the
// outcome, certificate checks — changes only in `Http::pump()`, once per frame on the main thread,
// progress excepted. A request is done when it completed or failed; an engine task waits for it with
// `co_await engine::operation(*request)`.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Decides whether a server certificate is trusted. Set on a request, it replaces the client's own
// verification entirely (chain and host name), so it must check the host itself.
class CertificateHandler {
public:
    virtual ~CertificateHandler() = default;
    // Called during the TLS handshake with the server leaf's DER bytes and the request's host name
    // (lower case, without brackets or port). The connection goes on only when this answers true.
    virtual bool validateCertificate(std::span<const std::uint8_t> leafDer, std::string_view host) = 0;
};

// One name/value pair of a form; both are URL-encoded by the client.
struct FormField {
    std::string name;
    std::string value;
};

// How a finished request failed, for callers that answer kinds of failure differently (the texts shown
// to players, offline play when no server can be reached).
enum class Failure {
    None,
    Unreachable, // no connection was made: no network, no route, refused, name not resolved, connect timeout
    Certificate, // the server's certificate was refused
    TimedOut,    // connected, then no progress for too long or the whole transfer took too long
    TooLarge,    // the body passed its bound, or announced a length above it
    NoSpace,     // the announced length does not fit in the free space where the body is written
    Status,      // an answer with an HTTP status of 400 or more
    Other,       // anything else (connection dropped, malformed answer, local write error)
};

// Bounds on one transfer, set before send().
struct TransferLimits {
    int lowSpeedSeconds = 30; // no byte received for this long ends the transfer
    int totalSeconds = 0;     // the whole transfer, connection included; 0: the client's default
    // Largest body taken; 0: no bound. An answer announcing a longer Content-Length fails at once,
    // unless `announcedLengthBounds`: then the announced length plus the margin replaces the bound.
    std::uint64_t maxBodyBytes = 0;
    bool announcedLengthBounds = false;
};

// The most a download announced as `announced` bytes may bring: 10% and 1 MiB more.
inline std::uint64_t withMargin(std::uint64_t announced) { return announced + announced / 10 + (std::uint64_t{1} << 20); }

// One request. Held by shared_ptr; dropping the last reference before it is done cancels it.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    virtual const std::string& url() const = 0;

    // Before send(): the handler decides on the server certificate instead of the default checks.
    virtual void setCertificateHandler(std::unique_ptr<CertificateHandler> handler) = 0;
    // Before send(): stream the body into `path` instead of memory. The file appears whole (temp file
    // beside it, renamed on success) or not at all; text() and bytes() then stay empty.
    virtual void setDownloadFile(std::filesystem::path path) = 0;
    // Before send(): the transfer's bounds (by default only the low-speed limit).
    virtual void setLimits(const TransferLimits& limits) = 0;

    // Before send(): the User-Agent header to send (the client's default when never set).
    virtual void setUserAgent(std::string userAgent) = 0;

    // Starts the transfer; it advances in Http::pump(). Sending twice is a no-op.
    virtual void send() = 0;

    virtual bool done() const = 0;
    // Done, with an HTTP status below 400.
    virtual bool succeeded() const = 0;
    // The HTTP status of the answer; 0 when none arrived.
    virtual int status() const = 0;
    // Empty on success; otherwise the client's error text ("HTTP 404", or the transfer error, where a
    // refused server certificate reads as a TLS/SSL error).
    virtual const std::string& errorText() const = 0;
    // The kind of failure; None unless done and failed.
    virtual Failure failure() const = 0;
    // Received fraction of the body, 0..1; 1 once succeeded.
    virtual double downloadProgress() const = 0;

    virtual std::string text() const = 0;
    virtual std::span<const std::uint8_t> bytes() const = 0;
};

class Http {
public:
    virtual ~Http() = default;

    virtual std::shared_ptr<HttpRequest> get(std::string url) = 0;
    // POST of an application/x-www-form-urlencoded body with the fields in the given order.
    virtual std::shared_ptr<HttpRequest> postForm(std::string url, std::vector<FormField> fields) = 0;

    // Hands over what the sent requests did since the last call, without blocking; called once per
    // frame from the frame-start hook.
    virtual void pump() = 0;

    // Whether the device has a network to reach servers with (see the adapter for what it tests).
    virtual bool networkReachable() const = 0;
};

} // namespace platform
