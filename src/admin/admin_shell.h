#pragma once
// AdminShell: what the administration console asks of the app shell — a form POST to the
// platform's API, pinned like every request to the server. Manager implements it.

#include "platform/http.h"

#include <memory>
#include <string>
#include <vector>

namespace vilmora {

class AdminShell {
public:
    virtual ~AdminShell() = default;

    // An unsent form POST to `caminho` after the API base address; null when there is no HTTP client.
    virtual std::shared_ptr<platform::HttpRequest> postApi(const std::string& caminho,
                                                           std::vector<platform::FormField> campos) = 0;
};

} // namespace vilmora
