#pragma once
// The HTTP client on libcurl's multi interface, driven by a worker thread so that transfers move at
// the line's speed whatever the frame rate; pump() hands their outcomes to the main thread.

#include "platform/http.h"

#include <filesystem>
#include <memory>

namespace platform::curl {

class Multi;

enum class Reachability {
    AnyInterfaceUp, // reachable while some non-loopback network interface is up and running
    Always,         // desktop setups where a missing network should surface as request errors instead
};

struct CurlOptions {
    // A PEM file of CA certificates trusted in addition to the system store, for requests without a
    // certificate handler (tests point it at a generated root).
    std::filesystem::path extraCaFile;
    Reachability reachability = Reachability::AnyInterfaceUp;
    long connectTimeoutSeconds = 30;
    // Upper bound on a whole transfer; 0 means none (large packages may take long).
    long transferTimeoutSeconds = 0;
};

class CurlHttp final : public Http {
public:
    explicit CurlHttp(CurlOptions options = {});
    ~CurlHttp() override;

    std::shared_ptr<HttpRequest> get(std::string url) override;
    std::shared_ptr<HttpRequest> postForm(std::string url, std::vector<FormField> fields) override;
    void pump() override;
    bool networkReachable() const override;

    // Blocks for at most `maxMilliseconds` until pump() has something to hand over. For loops
    // without a frame clock (tools, tests) that would otherwise spin on pump().
    void waitForActivity(int maxMilliseconds);

private:
    CurlOptions m_options;
    std::shared_ptr<Multi> m_multi;
};

} // namespace platform::curl
